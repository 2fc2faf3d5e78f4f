#pragma once

#include "app/apppaths.h"
#include "platform/files.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace vantrel::app {

// The module-level state that several windows share, each variable under its
// own name. Tables grow as needed instead of having fixed sizes.
struct MyModState {
    AppPaths paths;

    // Interface text table, filled in file order from the language file.
    // Entries the file does not reach keep their earlier text.
    std::vector<QString> LangText;
    QString T(int n) const;                    // entry n, or the empty text
    void setT(int n, const QString& text);

    QString AppTitle;
    QString LangName;
    QString EulaFile;
    QString OptionsFile;
    QString RulesFileD1, RulesFileD2, RulesFileC1, RulesFileC2;
    QString RulesTemplateD1, RulesTemplateD2, RulesTemplateC1, RulesTemplateC2;
    QString DefaultSetName;
    QString CustomSetName;
    QString EulaText;
    QString UserJsPath;
    std::vector<QString> ProfileDirs;
    int ProfilePos = 0;
    bool AllowConfigEdit = false;
    bool GridZoom = false;
    int SplashTime = 0;
    std::vector<QString> IniLines;
    int IniLineCount = 0;
    platform::TextEncoding IniEncoding = platform::TextEncoding::Utf8;   // what IniLines were read in
    std::vector<QString> RuleFields = std::vector<QString>(5);

    QString LangFile;
    QString EditionCaption;
    bool IsPortable = false;
    bool PathValid = false;
    bool BrowseOk = false;
    bool MsgAnswer = false;
    QString MaintUninstaller;
    QString ProfileFile;
    int ProfileCount = 0;
};

// The program's one module state.
MyModState& MyMod();
// Starts the state afresh on a program folder (the start of the process, and
// every test that needs a clean module); the program has not ended.
void resetMyMod(const AppPaths& paths = AppPaths());

// Shared procedures.
void CenterForm(QWidget& window);
// Copies source over target, replacing it whole.
platform::FileResult CopyFileBinary(const QString& source, const QString& target);
void UpdateAllowConfigEdit(int chkCustom6Value);
// The whole file as text; a missing file gives the empty text and is not
// created. An unreadable one shows the routine error box and ends the program.
QString CaricaBinario(const QString& path);
QString GetSpecialFolder(int csidl);
QString GetField(const QString& text, int n, const QString& delimiter);
bool DirExists(const QString& path);
QString GetFolderPart(const QString& path);
// Fills RuleFields with the "|" fields of line; fields the line lacks are
// empty (at least five slots are always there).
void SplitRuleLine(const QString& line);
// Fills IniLines with the lines of the file that are not blank (spaces only)
// and IniEncoding with the encoding they were read in; false when it cannot
// be read (the lines are then empty).
bool ReadIniLines(const QString& path, QString* error = nullptr);

} // namespace vantrel::app
