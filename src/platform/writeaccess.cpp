/*
 * Asks the system whether a path is writable without opening it; a path that does not exist gives
 * false.
 */
#include "platform/writeaccess.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel::platform {

bool mayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace vantrel::platform
