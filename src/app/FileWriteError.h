#pragma once

// The error report of a file the program could not write.

#include <string>

#include "platform/Ports.h"

namespace vellora {

// The message box's text: the file's path and the system's reason.
std::string CannotCreateFileText(const std::string& path, const FileWrite& failure);

}  // namespace vellora
