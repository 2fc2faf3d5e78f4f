#pragma once

#include <QString>

class QFileDialog;

namespace vantrel::dialogs {

// True when `path` is `root` or lies below it, where each really is: a link
// on the way is followed (also one whose target does not exist yet, which a
// write there would create), so a link inside the root that leads out of it
// leads outside. An empty path is nowhere.
bool isInside(const QString& path, const QString& root);

// Qt keeps the side bar's places for every later dialog: the places a dialog
// adds for itself go again when it closes.
void restoreSidebarWhenDone(QFileDialog& dialog);

// The side bar of a dialog kept within `root` offers the root as its one
// place. Returns the folder to open on: `start` when it lies within the root,
// else the root.
QString startWithin(QFileDialog& dialog, const QString& root, const QString& start);

} // namespace vantrel::dialogs
