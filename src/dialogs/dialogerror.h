#pragma once

#include "platform/runtimeerror.h"

#include <QString>
#include <QtGlobal>

namespace vantrel::dialogs {

// The kind of dialog that failed; it names the error's source.
enum class DialogKind { Open = 0, Save = 1, BrowseForFolder = 2, None = 3 };

// The codes the dialogs report. The user's cancel is the system's
// "operation cancelled by the user" code.
namespace dlgerr {
inline constexpr qint32 Cancelled = qint32(0x800704C7u);
inline constexpr qint32 InvalidFileName = 0x3002;
inline constexpr qint32 BufferTooSmall = 0x3003;
inline constexpr qint32 CannotCreate = 0xFFFF;
} // namespace dlgerr

// A dialog failure raised to the caller: a runtime error whose source is
// "Common Dialog " and the dialog's kind.
class DialogError : public platform::RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// The error that a failure code turns into (0 is the user's cancel).
DialogError dialogErrorFor(qint32 code, DialogKind kind);

} // namespace vantrel::dialogs
