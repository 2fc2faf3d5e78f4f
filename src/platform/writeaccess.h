#pragma once

#include <QString>

namespace vantrel::platform {

// Whether this process may write the file at `path`, or change what is in
// the folder at `path`: asked for its effective user, the one its writes go
// out as (a read-only file system refuses everyone).
bool mayWrite(const QString& path);

} // namespace vantrel::platform
