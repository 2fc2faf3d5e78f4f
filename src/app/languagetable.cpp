#include "app/languagetable.h"

#include "app/mymod.h"
#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <QFile>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

constexpr int LinesRead = 101;
// 101 lines of interface text fit many times over in this; a larger file is
// not read past it.
constexpr qint64 MaxBytesRead = 1 << 20;

} // namespace

LanguageChoice chooseLanguage(const QString& langName)
{
    if (langName == QLatin1String("ITALIANO") || langName == QLatin1String("ITALIAN"))
        return {QStringLiteral("italiano.lng"), QStringLiteral("italiano")};
    if (langName == QLatin1String("FRANCESE") || langName == QLatin1String("FRENCH"))
        return {QStringLiteral("french.lng"), QStringLiteral("french")};
    if (langName == QLatin1String("ESPANOL") || langName == QLatin1String("SPANISH"))
        return {QStringLiteral("espanol.lng"), QStringLiteral("espanol")};
    return {QStringLiteral("English.lng"), QStringLiteral("english")};
}

void SetRulesPaths(const AppPaths& paths, const QString& rulesFolder)
{
    MyModState& mod = MyMod();
    mod.RulesFileD1 = paths.rulesFile(rulesFolder, RulesSet::D1);
    mod.RulesFileD2 = paths.rulesFile(rulesFolder, RulesSet::D2);
    mod.RulesFileC1 = paths.rulesFile(rulesFolder, RulesSet::C1);
    mod.RulesFileC2 = paths.rulesFile(rulesFolder, RulesSet::C2);
    mod.RulesTemplateD1 = paths.rulesTemplate(rulesFolder, RulesSet::D1);
    mod.RulesTemplateD2 = paths.rulesTemplate(rulesFolder, RulesSet::D2);
    mod.RulesTemplateC1 = paths.rulesTemplate(rulesFolder, RulesSet::C1);
    mod.RulesTemplateC2 = paths.rulesTemplate(rulesFolder, RulesSet::C2);
}

void SetLanguagePaths(const QString& langName)
{
    MyModState& mod = MyMod();
    const LanguageChoice choice = chooseLanguage(langName);
    mod.LangFile = mod.paths.languageFile(choice.languageFile);
    SetRulesPaths(mod.paths, choice.rulesFolder);
}

QString RepairAccents(QString text)
{
    text.replace(QStringLiteral("\u00C3\u00B3"), QStringLiteral("\u00F3"));
    text.replace(QChar(0x00C3), QChar(0x00ED));
    text.replace(QStringLiteral("\u00ED\u00A9"), QStringLiteral("\u00E9"));
    text.replace(QStringLiteral("\u00ED\u201C"), QStringLiteral("O"));
    return text;
}

QString RepairText(QString text)
{
    text = RepairAccents(std::move(text));
    text.replace(QStringLiteral("\u00ED\u00BA"), QStringLiteral("u"));
    text.replace(QStringLiteral("\u00ED\u00A1"), QStringLiteral("\u00E1"));
    text.replace(QStringLiteral("\u00C2\u00BF"), QStringLiteral("\u00BF"));
    return text;
}

QString decodeInterfaceText(const QByteArray& bytes)
{
    // The repairs mend UTF-8 texts read through the code page; a file that
    // decodes as UTF-8 or UTF-16 needs none.
    const QString text = pf::decodeText(bytes);
    return pf::encodingOf(bytes) == pf::TextEncoding::Windows1252 ? RepairText(text) : text;
}

QString languageEntry(const QString& line)
{
    return pf::Trim(GetField(pf::Trim(line), 2, QStringLiteral("|")));
}

bool LoadLanguageFile(const QString& path)
{
    if (!pf::FileExists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.read(MaxBytesRead);
    if (file.error() != QFileDevice::NoError)
        return false;
    // Only whole lines count when the file was cut at the limit.
    if (!file.atEnd())
        bytes.truncate(pf::wholeLinesLength(bytes));
    const QStringList lines = pf::splitLines(decodeInterfaceText(bytes));

    MyModState& mod = MyMod();
    int entry = 0;
    for (qsizetype i = 0; i < lines.size() && i < LinesRead; ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('#')))
            continue;
        mod.setT(entry++, languageEntry(line));
    }
    return true;
}

bool LoadLanguageTexts()
{
    MyModState& mod = MyMod();
    SetLanguagePaths(mod.LangName);
    bool loaded = LoadLanguageFile(mod.LangFile);
    if (!loaded) {
        mod.LangFile = mod.paths.englishLanguageFile();
        loaded = LoadLanguageFile(mod.LangFile);
    }
    mod.DefaultSetName = mod.T(47);
    mod.CustomSetName = mod.T(48);
    return loaded;
}

} // namespace vantrel::app
