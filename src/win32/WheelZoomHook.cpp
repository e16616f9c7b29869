#include "win32/WheelZoomHook.h"

#include <future>
#include <stdexcept>

#include "i18n/Translation.h"

namespace vellora::win32 {
namespace {

// The hook being run; a low-level hook procedure has no parameter of its own.
std::atomic<WheelZoomHook*> runningHook{nullptr};

bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// Exactly the modifier's keys are held, so that a wheel turned with more of them still scrolls.
bool ModifierHeld(WheelZoomModifier modifier) {
  const bool ctrl = Held(VK_CONTROL);
  const bool alt = Held(VK_MENU);
  const bool shift = Held(VK_SHIFT);
  const bool win = Held(VK_LWIN) || Held(VK_RWIN);
  switch (modifier) {
    case WheelZoomModifier::CtrlAlt:
      return ctrl && alt && !shift && !win;
    case WheelZoomModifier::Ctrl:
      return ctrl && !alt && !shift && !win;
    case WheelZoomModifier::Alt:
      return alt && !ctrl && !shift && !win;
    case WheelZoomModifier::Shift:
      return shift && !ctrl && !alt && !win;
    case WheelZoomModifier::Win:
      return win && !ctrl && !alt && !shift;
  }
  return false;
}

}  // namespace

void WheelZoomHook::Watch(const WheelZoomState& state) {
  modifier_ = static_cast<int>(state.Modifier);
  canZoomIn_ = state.CanZoomIn;
  canZoomOut_ = state.CanZoomOut;
  if (thread_.joinable()) return;
  std::promise<bool> hooked;
  std::future<bool> answer = hooked.get_future();
  thread_ = std::thread([this, &hooked] { Run(hooked); });
  if (!answer.get()) {
    thread_.join();
    throw std::runtime_error(Tr("The mouse wheel cannot zoom: the system refused its hook."));
  }
}

void WheelZoomHook::Stop() {
  if (!thread_.joinable()) return;
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void WheelZoomHook::Run(std::promise<bool>& hooked) {
  MSG message;
  // The thread's message queue, before anyone can post to it.
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  threadId_ = GetCurrentThreadId();
  pendingDelta_ = 0;
  runningHook = this;
  HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, GetModuleHandleW(nullptr), 0);
  if (hook == nullptr) {
    runningHook = nullptr;
    hooked.set_value(false);
    return;
  }
  hooked.set_value(true);
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
  }
  UnhookWindowsHookEx(hook);
  runningHook = nullptr;
}

bool WheelZoomHook::Takes(int delta) {
  if (!ModifierHeld(static_cast<WheelZoomModifier>(modifier_.load())) ||
      !(delta > 0 ? canZoomIn_.load() : canZoomOut_.load())) {
    pendingDelta_ = 0;
    return false;
  }
  if ((pendingDelta_ > 0) != (delta > 0)) pendingDelta_ = 0;
  pendingDelta_ += delta;
  const int notches = pendingDelta_ / WHEEL_DELTA;
  pendingDelta_ -= notches * WHEEL_DELTA;
  if (notches != 0) PostMessageW(notified_, kWheelNotchesMessage, static_cast<WPARAM>(notches), 0);
  return true;
}

LRESULT CALLBACK WheelZoomHook::MouseProc(int code, WPARAM message, LPARAM data) {
  WheelZoomHook* hook = runningHook;
  if (code == HC_ACTION && message == WM_MOUSEWHEEL && hook != nullptr) {
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    const int delta = static_cast<short>(HIWORD(event->mouseData));
    if (delta != 0 && hook->Takes(delta)) return 1;
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace vellora::win32
