#pragma once

#include "platform/Ports.h"

namespace vellora {

// The mouse position, or (0, 0) while the input desktop cannot be read.
inline Point ReadCursorPos(const Desktop& desktop) {
  return desktop.InputDesktopReadable() ? desktop.CursorPosition() : Point{0, 0};
}

}  // namespace vellora
