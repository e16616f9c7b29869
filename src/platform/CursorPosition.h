#pragma once

#include <optional>

#include "platform/Ports.h"

namespace vellora {

// The mouse position; nothing while the input desktop cannot be read or the system cannot tell
// where the mouse is.
inline std::optional<Point> ReadPointer(const Desktop& desktop) {
  return desktop.InputDesktopReadable() ? desktop.CursorPosition() : std::nullopt;
}

// The mouse position, or (0, 0) while it cannot be read.
inline Point ReadCursorPos(const Desktop& desktop) {
  return ReadPointer(desktop).value_or(Point{0, 0});
}

}  // namespace vellora
