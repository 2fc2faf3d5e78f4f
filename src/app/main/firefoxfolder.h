#pragma once

#include <QString>
#include <QStringList>

namespace vantrel::app {

// Where each edition keeps firefox.exe below the Firefox folder text F, taken
// exactly as it is: a blank at either end is part of a Linux name, and
// trimming it would find the folder beside the chosen one. The names below F
// are matched to the disk ignoring case. The empty text when F is empty or not
// a path from the root.
QString standardFirefoxExe(const QString& folderText);    // F/firefox.exe
QString portableFirefoxExe(const QString& folderText);    // F/App/firefox/firefox.exe
QString portableFirefox64Exe(const QString& folderText);  // F/App/firefox64/firefox.exe

// A Windows program file "X.exe" also counts as present as "X" (Linux builds
// carry no extension); firefox.exe also as firefox-bin, the name Debian's
// firefox-esr package uses. exePath is a path as the functions above build
// it: its folder is taken as it stands, and the program's name is matched
// ignoring case inside it. A path that is not from the root names no program.
bool programFileExists(const QString& exePath);

// The names under which one Windows program file may stand on disk, the
// Windows name first.
QStringList programFileNames(const QString& exeName);

// The four fixed lines of a failed folder check.
QStringList folderCheckErrorLines(const QString& editionName, const QString& folderText);

} // namespace vantrel::app
