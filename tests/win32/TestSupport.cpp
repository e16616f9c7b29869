#include "TestSupport.h"

namespace vellora::win32::testing {
namespace {

constexpr ULONGLONG kGiveUpAfterMs = 10000;

}  // namespace

bool PumpUntil(const std::function<bool()>& done) {
  const ULONGLONG end = GetTickCount64() + kGiveUpAfterMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return done();
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void ForgetQuit() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

}  // namespace vellora::win32::testing
