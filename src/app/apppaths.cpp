/*
 * Turns the program folder into the full paths of the program's files. The constructor normalises
 * the folder once, and every path is then built on demand through file().
 */
#include "app/apppaths.h"

#include "platform/files.h"

#include <QCoreApplication>

namespace vantrel::app {

QString rulesFileName(RulesSet set)
{
    switch (set) {
    case RulesSet::D1: return QStringLiteral("VTL-user-D1.txt");
    case RulesSet::D2: return QStringLiteral("VTL-user-D2.txt");
    case RulesSet::C1: return QStringLiteral("VTL-user-C1.txt");
    case RulesSet::C2: return QStringLiteral("VTL-user-C2.txt");
    }
    return {};
}

AppPaths::AppPaths(QString programFolder)
    : m_folder(std::move(programFolder))
{
    // An empty folder stays empty when no application object exists yet.
    if (m_folder.isEmpty() && QCoreApplication::instance())
        m_folder = QCoreApplication::applicationDirPath();
    // "/opt/vtl//" becomes "/opt/vtl", while the root "/" keeps its only slash.
    while (m_folder.size() > 1 && m_folder.endsWith(QLatin1Char('/')))
        m_folder.chop(1);
}

QString AppPaths::file(const QString& relative) const
{
    return platform::resolvePath(m_folder, relative);
}

QString AppPaths::rulesFile(const QString& language, RulesSet set) const
{
    return file(QStringLiteral("data/VTL-user/") + language + QLatin1Char('/') + rulesFileName(set));
}

QString AppPaths::rulesTemplate(const QString& language, RulesSet set) const
{
    // Differs from rulesFile only in the "$" before the folder name.
    return file(QStringLiteral("data/$VTL-user/") + language + QLatin1Char('/') + rulesFileName(set));
}

} // namespace vantrel::app
