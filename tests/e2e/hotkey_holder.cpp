// hotkey_holder.exe: another program that holds Ctrl+Alt+Win+G, the glass's default hotkey, for as long
// as it runs. It has no window: the hotkey belongs to its thread. It prints "held" once the
// system has given it the hotkey, then "pressed" each time the hotkey is pressed, until it is
// killed; it ends with code 1 at once when the hotkey was already taken.
#include <windows.h>

#include <cstdio>

namespace {

constexpr int kHotkeyId = 1;

}  // namespace

int wmain() {
  MSG message;
  // The hotkey's messages go to this thread's queue, made here.
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
  if (!RegisterHotKey(nullptr, kHotkeyId, MOD_CONTROL | MOD_ALT | MOD_WIN, 'G')) return 1;
  std::puts("held");
  std::fflush(stdout);
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_HOTKEY && message.wParam == kHotkeyId) {
      std::puts("pressed");
      std::fflush(stdout);
    }
  }
  return 0;
}
