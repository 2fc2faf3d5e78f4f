#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel::platform {

// A run-time error of the BASIC-style runtime: its number, the source that
// raised it and its description, as the routine error box shows them.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, QString source, QString description)
        : std::runtime_error(description.toStdString()),
          m_number(number), m_source(std::move(source)), m_description(std::move(description)) {}

    int number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_source;
    QString m_description;
};

// The runtime's own error numbers that callers test for.
namespace rterr {
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ControlArrayElementMissing = 340;
} // namespace rterr

[[noreturn]] void raiseRuntimeError(int number, const QString& description = {});

} // namespace vantrel::platform
