#pragma once

#include <string>
#include <string_view>

namespace vellora {

// A profile name becomes a file name in the Profiles folder. Only names that stay a plain file
// there are accepted: no path separators or "..", none of the characters or device names that
// Windows refuses in file names, no control characters, no trailing blank or dot (which Windows
// would silently drop).
bool IsSafeProfileName(std::string_view name);

// Whether Windows takes the file name for a device ("CON.ini", "nul .x", "COM¹"): the part
// before its first dot, without trailing blanks, is a device's name.
bool NamesReservedDevice(std::string_view fileName);

// "Profiles/" + name + ".ini", relative to the executable's folder.
std::string ProfileFileName(std::string_view name);

}  // namespace vellora
