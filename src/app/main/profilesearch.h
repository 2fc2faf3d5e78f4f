#pragma once

#include <QSet>
#include <QString>

#include <vector>

namespace vantrel::app {

class EventLog;

// What one search of the Firefox profiles leaves behind.
struct ProfileSearch {
    std::vector<QString> dirs;  // ProfileDirs: the folder of every ".js" file found, in order
    QString lastFile;           // ProfileFile: the last file found (kept when none is found)
    int foldersLogged = 0;      // ProfileCount: folders reported in the event log
    QSet<QString> entered;      // the real folders searched (links resolved), each searched once
};

// The user's Firefox profiles folders, each with a final separator, from the
// environment: $HOME/.mozilla/firefox/, where older installations keep them,
// then $XDG_CONFIG_HOME/mozilla/firefox/ ($HOME/.config/mozilla/firefox/ when
// that variable holds no path from the root), where new ones make them; on
// Windows %APPDATA%\Mozilla\Firefox\Profiles\. A folder whose variable holds
// no path from the root is left out.
std::vector<QString> profilesRoots();

// Searches root and every folder below it, in name order, for files ending in
// ".js". Files of a folder come before its sub-folders; folders whose name
// begins with "." are not entered. The root, or a folder in it (a profile),
// that is a link is searched as the folder it points to; links below a
// profile are not followed. No real folder is searched twice in one search,
// whichever root or link leads to it again. Every file adds its folder to
// dirs; a folder that differs from the one before it is reported with two log
// lines, " 0" & number between the texts before and after the number.
// A root that is not a path from the root (the empty one included) is not
// searched.
void findProfileFiles(const QString& root, ProfileSearch& search, EventLog& log,
                      const QString& textBeforeNumber, const QString& textAfterNumber);

// The path up to and including its last separator ("/", "\" or ":"), or the
// empty text when it has none.
QString Trova_Directory(const QString& fullPath);

} // namespace vantrel::app
