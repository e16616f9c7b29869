#pragma once

#include <windows.h>

#include <atomic>
#include <future>
#include <thread>

#include "glass/WheelZoom.h"
#include "platform/Ports.h"

namespace vellora::win32 {

// The message the hook posts to the glass window for notches turned with the modifier held:
// wParam is their number, up positive.
inline constexpr UINT kWheelNotchesMessage = WM_APP + 20;

// A low-level mouse hook on a thread of its own, which only runs the hook's message loop: the
// system calls the hook on that thread, so a busy interface thread never delays the wheel, and
// the hook decides from what the interface thread published last, in microseconds, as the
// system removes a hook that is too slow without telling.
class WheelZoomHook final : public WheelWatch {
 public:
  explicit WheelZoomHook(HWND notified) : notified_(notified) {}
  ~WheelZoomHook() override { Stop(); }
  WheelZoomHook(const WheelZoomHook&) = delete;
  WheelZoomHook& operator=(const WheelZoomHook&) = delete;

  void Watch(const WheelZoomState& state) override;
  void Stop() override;

 private:
  static LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM data);
  // The hook's thread: installs the hook, tells whether it could, and runs its message loop.
  void Run(std::promise<bool>& hooked);
  // Whether a wheel event of that delta zooms, which keeps it from the windows; whole notches
  // are posted.
  bool Takes(int delta);

  HWND notified_;
  std::thread thread_;
  std::atomic<DWORD> threadId_{0};
  std::atomic<int> modifier_{0};
  std::atomic<bool> canZoomIn_{false};
  std::atomic<bool> canZoomOut_{false};
  // Used on the hook's thread only.
  WheelTurns turns_;
};

}  // namespace vellora::win32
