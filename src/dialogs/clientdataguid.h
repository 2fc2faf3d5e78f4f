#pragma once

#include <QString>

namespace vantrel::dialogs {

// The identifier under which a dialog's kept state (last folder, view, size)
// is stored per client, application and dialog. The same three texts give
// the same identifier on every run and machine: {9F9A6617-...}, 38 characters,
// upper-case. The three texts are hashed as UTF-16LE with the reflected
// CRC-32 table, starting at all ones and without the final complement.
QString clientDataGuid(const QString& dialogId, const QString& appId, const QString& clientId);

// The uncomplemented CRC-32 of a text's UTF-16LE bytes (all ones for an empty text).
quint32 clientDataHash(const QString& text);

} // namespace vantrel::dialogs
