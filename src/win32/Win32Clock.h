#pragma once

#include <functional>

#include "platform/Ports.h"

namespace vellora::win32 {

class Win32Clock final : public Clock {
 public:
  Win32Clock() = default;
  ~Win32Clock() override;
  Win32Clock(const Win32Clock&) = delete;
  Win32Clock& operator=(const Win32Clock&) = delete;

  LocalDateTime Now() const override;
  std::int64_t MonotonicMs() const override;
  void Wait(int milliseconds) override;
  // Dispatches every message waiting in the thread's queue, then returns.
  void ProcessPendingMessages() override;
  // A timer period of 1 ms; from Windows 10 version 2004 on it concerns this process alone.
  void KeepTimersPrecise(bool precise) override;

  // Runs before the waiting messages are dispatched: what changed so far gets painted in them.
  std::function<void()> OnPendingMessages;

 private:
  bool precise_ = false;
};

}  // namespace vellora::win32
