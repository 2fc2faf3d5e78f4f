#pragma once

#include "platform/files.h"

#include <QByteArray>
#include <QString>

namespace vantrel::app {

// F/FirefoxPortable.ini for the Firefox folder text F (trimmed).
QString portableIniPath(const QString& folderText);

// The completed content of an existing launcher settings file: its non-blank
// lines in order, each ended by CR LF, plus what it lacks of the section line
// "[FirefoxPortable]", "RunLocally=False" and "AllowMultipleInstances=True".
// A missing section line becomes the first line. Missing keys go at the end of
// the [FirefoxPortable] section, where the launcher reads them; an added
// AllowMultipleInstances line that ends the file has no line end. Presence is
// tested as the launcher's own files are written: the section by its exact
// line, each key by its name anywhere in a line, with exact case. The bytes of
// kept lines are not touched.
QByteArray completePortableIni(const QByteArray& existing);

// AllowMultiFirefox: lets several Firefox instances run at once. A missing
// file is created from the template when allowMultiple is set (and left
// missing otherwise); an existing one is completed whatever allowMultiple says.
// The file is replaced atomically.
platform::FileResult AllowMultiFirefox(const QString& folderText, bool allowMultiple);

} // namespace vantrel::app
