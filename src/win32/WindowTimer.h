#pragma once

#include <windows.h>

#include "platform/Ports.h"

namespace vellora::win32 {

// A timer whose ticks arrive as WM_TIMER messages with its id at the window it is attached
// to; that window's procedure passes them to OnTick.
class WindowTimer final : public Timer {
 public:
  WindowTimer(UINT_PTR id, int interval) : id_(id), interval_(interval) {}
  ~WindowTimer() override;
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;

  // Set once, while the owning window is being created; the timer never starts before.
  void Attach(HWND owner) { owner_ = owner; }
  UINT_PTR Id() const { return id_; }

  void Start() override;
  void Stop() override;
  bool Running() const override { return running_; }
  void SetInterval(int milliseconds) override;
  int Interval() const override { return interval_; }

 private:
  void Arm();

  HWND owner_ = nullptr;
  UINT_PTR id_;
  int interval_;
  bool running_ = false;
};

}  // namespace vellora::win32
