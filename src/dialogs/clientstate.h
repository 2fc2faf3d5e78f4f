#pragma once

#include <QString>

class QFileDialog;

namespace vantrel::dialogs {

// What a file dialog keeps per client between runs: its layout and the folder
// it last showed, under the client's braced identifier (any letter case).
// Any other text names no client: nothing is read or kept.
void restoreClientState(QFileDialog& dialog, const QString& clientGuid);
void keepClientState(const QFileDialog& dialog, const QString& clientGuid);
// Forgets a client's state; for an empty identifier, the state that Qt's
// dialog keeps for itself, which the dialogs shown without a client share.
void forgetClientState(const QString& clientGuid);

} // namespace vantrel::dialogs
