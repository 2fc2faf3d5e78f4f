#pragma once

#include "platform/files.h"

#include <QString>

namespace vantrel::app {

// F/FirefoxPortable.ini for the Firefox folder text F, taken as it is.
QString portableIniPath(const QString& folderText);

// AllowMultiFirefox: lets several Firefox instances run at once. A missing
// file is created from the template when allowMultiple is set (and left
// missing otherwise); an existing one is completed whatever allowMultiple says:
// its non-blank lines in order, each ended by CR LF, plus what they lack of the
// section line "[FirefoxPortable]", "RunLocally=False" and
// "AllowMultipleInstances=True". A missing section line becomes the first line;
// missing keys go at the end of the [FirefoxPortable] section, where the
// launcher reads them; an added AllowMultipleInstances line that ends the file
// has no line end. Presence is tested as the launcher's own files are written:
// the section by its exact line, each key by its name anywhere in a line, with
// exact case. The file is written back in the encoding it was read in (UTF-16
// with its byte-order mark, UTF-8 or Windows-1252), so the bytes of its kept
// lines stay as they were, and replaced atomically; a UTF-16 file that does
// not decode whole is refused and left as it is.
platform::FileResult AllowMultiFirefox(const QString& folderText, bool allowMultiple);

} // namespace vantrel::app
