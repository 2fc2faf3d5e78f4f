#pragma once

#include <QString>
#include <QtGlobal>
#include <stdexcept>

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

// A dialog failure raised to the caller: number, source ("Common Dialog "
// and the dialog's kind) and description.
class DialogError : public std::runtime_error {
public:
    DialogError(qint32 number, QString source, QString description)
        : std::runtime_error(description.toStdString()),
          m_number(number), m_source(std::move(source)), m_description(std::move(description)) {}

    qint32 number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
};

// The error that a failure code turns into (0 is the user's cancel).
DialogError dialogErrorFor(qint32 code, DialogKind kind);

} // namespace vantrel::dialogs
