#include "app/mymod.h"

#include "app/errorbox.h"
#include "app/windowregistry.h"
#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/runtimeerror.h"
#include "platform/specialfolders.h"
#include "platform/textcodec.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel::app {

namespace pf = vantrel::platform;

QString MyModState::T(int n) const
{
    return n >= 0 && static_cast<std::size_t>(n) < LangText.size() ? LangText[static_cast<std::size_t>(n)] : QString();
}

void MyModState::setT(int n, const QString& text)
{
    if (n < 0)
        return;
    if (static_cast<std::size_t>(n) >= LangText.size())
        LangText.resize(static_cast<std::size_t>(n) + 1);
    LangText[static_cast<std::size_t>(n)] = text;
}

MyModState& MyMod()
{
    static MyModState state;
    return state;
}

void resetMyMod(const AppPaths& paths)
{
    MyMod() = MyModState{};
    MyMod().paths = paths;
    resetProgramEnding();
}

void CenterForm(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

pf::FileResult CopyFileBinary(const QString& source, const QString& target)
{
    return pf::copyFile(source, target);
}

void UpdateAllowConfigEdit(int chkCustom6Value)
{
    MyMod().AllowConfigEdit = chkCustom6Value != 0;
}

QString CaricaBinario(const QString& path)
{
    if (!pf::FileExists(path) && !pf::DirExists(path))
        return {};
    const pf::ReadResult read = pf::readWhole(path);
    if (!read) {
        ShowRoutineError(QStringLiteral(" CaricaBinario()"), pf::rterr::PathFileAccessError,
                         path + QStringLiteral(": ") + read.error);
        CloseAll(QString());
        return {};
    }
    return pf::decodeText(read.bytes);
}

QString GetSpecialFolder(int csidl)
{
    // The platform gives folders without a final "/"; a Windows drive root
    // such as "C:\" loses its backslash here.
    QString folder = pf::specialFolderPath(csidl);
    if (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    return folder;
}

QString GetField(const QString& text, int n, const QString& delimiter)
{
    if (n < 1 || delimiter.isEmpty())
        return n == 1 && delimiter.isEmpty() ? text : QString();
    const QStringList fields = text.split(delimiter, Qt::KeepEmptyParts);
    return n <= fields.size() ? fields[n - 1] : QString();
}

bool DirExists(const QString& path) { return pf::DirExists(path); }

QString GetFolderPart(const QString& path)
{
    // Windows paths end their folder at ":" or "\"; the program's own paths
    // on Linux use "/".
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == QLatin1Char(':') || c == QLatin1Char('\\') || c == QLatin1Char('/'))
            return path.left(i + 1);
    }
    return {};
}

void SplitRuleLine(const QString& line)
{
    auto& fields = MyMod().RuleFields;
    fields.assign(5, QString());
    if (line.isEmpty())
        return;
    const QStringList parts = line.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    if (static_cast<std::size_t>(parts.size()) > fields.size())
        fields.resize(static_cast<std::size_t>(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
        fields[static_cast<std::size_t>(i)] = parts[i];
}

bool ReadIniLines(const QString& path, QString* error)
{
    MyModState& mod = MyMod();
    mod.IniLines.clear();
    mod.IniLineCount = 0;
    const pf::LinesResult read = pf::readLines(path);
    if (!read) {
        if (error)
            *error = read.error;
        return false;
    }
    for (const QString& line : read.lines) {
        if (pf::Trim(line).isEmpty())
            continue;
        mod.IniLines.push_back(line);
    }
    mod.IniLineCount = static_cast<int>(mod.IniLines.size());
    mod.IniEncoding = read.encoding;
    return true;
}

} // namespace vantrel::app
