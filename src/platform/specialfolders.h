#pragma once

#include <QString>

namespace vantrel::platform {

// The shell's special-folder numbers the program asks for.
inline constexpr int CSIDL_DESKTOP = 0x00;
inline constexpr int CSIDL_PERSONAL = 0x05;
inline constexpr int CSIDL_DESKTOPDIRECTORY = 0x10;
inline constexpr int CSIDL_APPDATA = 0x1A;
inline constexpr int CSIDL_LOCAL_APPDATA = 0x1C;
inline constexpr int CSIDL_PROGRAM_FILES = 0x26;
inline constexpr int CSIDL_PROFILE = 0x28;

// The folder for a special-folder number, without a final separator, or the
// empty text when there is none on this system. The program-files folder has
// no Linux counterpart and is empty there.
QString specialFolderPath(int csidl);

QString desktopFolder();
QString applicationDataFolder();   // where Firefox keeps its profiles' parent folder
QString homeFolder();

} // namespace vantrel::platform
