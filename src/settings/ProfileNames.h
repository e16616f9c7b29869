#pragma once

#include <string>
#include <string_view>

namespace vellora {

// A profile name becomes a file name in the Profiles folder. Only names that stay a plain file
// there are accepted: no path separators or "..", none of the characters or device names that
// Windows refuses in file names, no control characters, no trailing blank or dot (which Windows
// would silently drop).
bool IsSafeProfileName(std::string_view name);

// "Profiles/" + name + ".ini", relative to the executable's folder.
std::string ProfileFileName(std::string_view name);

}  // namespace vellora
