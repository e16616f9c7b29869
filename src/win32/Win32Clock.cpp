#include "win32/Win32Clock.h"

#include <windows.h>
#include <timeapi.h>

namespace vellora::win32 {
namespace {

constexpr UINT kPreciseTimerMs = 1;

}  // namespace

Win32Clock::~Win32Clock() { KeepTimersPrecise(false); }

LocalDateTime Win32Clock::Now() const {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

// The tick count goes on through sleep and never wraps in 64 bits.
std::int64_t Win32Clock::MonotonicMs() const { return static_cast<std::int64_t>(GetTickCount64()); }

void Win32Clock::Wait(int milliseconds) {
  if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}

// The system refuses only a period outside its timer's range, which 1 ms never is; refused, the
// timers keep the usual tick, which costs time, not function.
void Win32Clock::KeepTimersPrecise(bool precise) {
  if (precise == precise_) return;
  if (precise) {
    precise_ = timeBeginPeriod(kPreciseTimerMs) == TIMERR_NOERROR;
  } else {
    timeEndPeriod(kPreciseTimerMs);
    precise_ = false;
  }
}

void Win32Clock::ProcessPendingMessages() {
  if (OnPendingMessages) OnPendingMessages();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The message loop must still see it to end the program.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace vellora::win32
