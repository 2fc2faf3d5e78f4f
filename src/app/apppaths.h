#pragma once

#include <QString>

namespace vantrel::app {

// The four rules files of a language: default and custom sets, each as a
// list of switches (1) and of free values (2).
enum class RulesSet { D1, D2, C1, C2 };
QString rulesFileName(RulesSet set); // "VTL-user-D1.txt" ...

// Every path the program derives from its own folder P (the folder of the
// program file). Tests point the whole program at a temporary folder.
class AppPaths {
public:
    AppPaths() : AppPaths(QString()) {}
    explicit AppPaths(QString programFolder);

    const QString& programFolder() const { return m_folder; }
    // P, exactly as it is, and below it the program's own relative name,
    // matched to the disk as resolvePath does.
    QString file(const QString& relative) const;

    QString eulaFile() const { return file(QStringLiteral("eula.txt")); }
    QString optionsFile() const { return file(QStringLiteral("options.xml")); }
    QString languageFile(const QString& fileName) const { return file(QStringLiteral("data/language/") + fileName); }
    QString englishLanguageFile() const { return languageFile(QStringLiteral("English.lng")); }
    QString eulaText(const QString& code) const { return file(QStringLiteral("data/eula/") + code + QStringLiteral(".txt")); }
    QString rulesFolder(const QString& language) const { return file(QStringLiteral("data/VTL-user/") + language); }
    QString rulesFile(const QString& language, RulesSet set) const;
    QString rulesTemplate(const QString& language, RulesSet set) const;

private:
    QString m_folder;
};

} // namespace vantrel::app
