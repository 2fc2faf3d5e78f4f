#include "platform/runtimeerror.h"

namespace vantrel::platform {

namespace {
QString standardDescription(int number)
{
    switch (number) {
    case rterr::Overflow: return QStringLiteral("Overflow");
    case rterr::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case rterr::TypeMismatch: return QStringLiteral("Type mismatch");
    case rterr::FileNotFound: return QStringLiteral("File not found");
    case rterr::PermissionDenied: return QStringLiteral("Permission denied");
    case rterr::PathFileAccessError: return QStringLiteral("Path/File access error");
    case rterr::PathNotFound: return QStringLiteral("Path not found");
    case rterr::ControlArrayElementMissing: return QStringLiteral("Control array element does not exist");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}
} // namespace

void raiseRuntimeError(int number, const QString& description)
{
    throw RuntimeError(number, QStringLiteral("Vantrel"),
                       description.isEmpty() ? standardDescription(number) : description);
}

} // namespace vantrel::platform
