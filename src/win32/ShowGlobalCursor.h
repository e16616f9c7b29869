#pragma once

#include <windows.h>

#include <array>
#include <cstddef>

#include "platform/Ports.h"

namespace vellora::win32 {

// The system's cursors as the glass draws and hides them. Cursors hidden here are a state of the
// user's whole desktop, so every way out of the program that it controls restores them:
// RestoreHiddenCursors is safe to call from anywhere, at any time, any number of times. The
// cursor guard (CursorGuardProcess) covers the ways out that the program does not control.
class ShowGlobalCursor final : public SystemCursors {
 public:
  // The system cursors it recognises, hides and restores.
  static constexpr std::size_t kShapeCount = 14;

  CursorLook Look() const override;
  Rect DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) override;
  // Hiding gives each system cursor a fresh blank copy, which the system takes over; showing
  // has the system reload the user's cursor settings.
  void SetSystemCursorsVisible(bool visible) override;

  // Reloads the user's cursors when this process hid them and has not restored them.
  static void RestoreHiddenCursors();

 private:
  struct SetCursor {
    HCURSOR Cursor = nullptr;
    POINT Hotspot{};
    SIZE Size{};
  };
  const SetCursor& SetCursorFor(CursorImage image, std::size_t shape);

  // The white, yellow and black sets, by shape.
  std::array<std::array<SetCursor, kShapeCount>, 3> setCursors_{};
};

}  // namespace vellora::win32
