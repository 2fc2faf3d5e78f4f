#pragma once

#include <QString>

class QFileDialog;

namespace vantrel::dialogs {

// What a file dialog keeps per client between runs, in this program's own
// settings area: its layout and the folder it last showed, under the client's
// braced identifier (any letter case). The dialogs shown without a client (an
// empty identifier) keep theirs as one more client; any other text names no
// client: nothing is read or kept. A client without a state of its own opens
// as the dialogs without a client do, and they, with nothing kept, on the
// working folder. `folder` is the last folder the dialog was in as it closes;
// an empty one (it was in none) leaves the one kept before.
void restoreClientState(QFileDialog& dialog, const QString& clientGuid);
void keepClientState(const QFileDialog& dialog, const QString& folder, const QString& clientGuid);
void forgetClientState(const QString& clientGuid);

} // namespace vantrel::dialogs
