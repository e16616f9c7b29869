#include "win32/WindowTimer.h"

#include "win32/Win32Error.h"

namespace vellora::win32 {

WindowTimer::~WindowTimer() {
  if (running_ && IsWindow(owner_)) KillTimer(owner_, id_);
}

void WindowTimer::Start() {
  if (!running_) Arm();
}

void WindowTimer::Stop() {
  if (!running_) return;
  running_ = false;
  Check(KillTimer(owner_, id_), "KillTimer");
}

void WindowTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  if (running_) Arm();
}

// Setting a timer again under its id restarts its count with the new interval.
void WindowTimer::Arm() {
  if (SetTimer(owner_, id_, static_cast<UINT>(interval_), nullptr) == 0) {
    running_ = false;
    ThrowLastError("SetTimer");
  }
  running_ = true;
}

}  // namespace vellora::win32
