/*
 * Runs a low-level mouse hook on a thread of its own, swallows wheel events that zoom, and posts
 * whole notches to the notified window. Watch stores the latest zoom settings in atomics, starts
 * the thread once, and waits for it to report whether the hook was installed. Stop posts WM_QUIT
 * to that thread and joins it. The hook procedure finds this object through a file-level atomic
 * pointer, so only one hook can be served at a time.
 */
#include "win32/WheelZoomHook.h"

#include <future>
#include <stdexcept>

#include "i18n/Translation.h"

namespace vellora::win32 {
namespace {

// Notch counts in WheelTurns are only correct if its notch equals the system's delta per notch.
static_assert(WheelTurns::kNotch == WHEEL_DELTA);

// The hook being run; a low-level hook procedure has no parameter of its own.
std::atomic<WheelZoomHook*> runningHook{nullptr};

// The high bit reports whether the key is down at this moment, not its state in a message queue.
bool Held(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

HeldModifiers HeldNow() {
  return {.Ctrl = Held(VK_CONTROL),
          .Alt = Held(VK_MENU),
          .Shift = Held(VK_SHIFT),
          .Win = Held(VK_LWIN) || Held(VK_RWIN)};
}

}  // namespace

void WheelZoomHook::Watch(const WheelZoomState& state) {
  modifier_ = static_cast<int>(state.Modifier);
  canZoomIn_ = state.CanZoomIn;
  canZoomOut_ = state.CanZoomOut;
  // Later calls only update the atomics, which the running hook reads at its next wheel event.
  if (thread_.joinable()) return;
  std::promise<bool> hooked;
  std::future<bool> answer = hooked.get_future();
  // hooked lives on this stack, so Run must set its value before Watch can return, which
  // answer.get() waits for.
  thread_ = std::thread([this, &hooked] { Run(hooked); });
  if (!answer.get()) {
    // The thread is joined before throwing, so thread_ is not left joinable.
    thread_.join();
    throw std::runtime_error(Tr("The mouse wheel cannot zoom: the system refused its hook."));
  }
}

void WheelZoomHook::Stop() {
  if (!thread_.joinable()) return;
  // Run sets threadId_ before reporting success, so it holds the hook thread's id by the time Stop
  // can run.
  PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
  thread_.join();
}

void WheelZoomHook::Run(std::promise<bool>& hooked) {
  MSG message;
  // The thread's message queue, before anyone can post to it.
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
  threadId_ = GetCurrentThreadId();
  // Partial notches left from an earlier run are dropped.
  turns_ = {};
  runningHook = this;
  HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, GetModuleHandleW(nullptr), 0);
  if (hook == nullptr) {
    runningHook = nullptr;
    hooked.set_value(false);
    return;
  }
  hooked.set_value(true);
  // The loop only keeps the thread pumping; the system calls MouseProc from within GetMessageW.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
  }
  UnhookWindowsHookEx(hook);
  runningHook = nullptr;
}

bool WheelZoomHook::Takes(int delta) {
  const WheelTurns::Turn turn =
      turns_.Add(delta, HeldNow(),
                 {.Modifier = static_cast<WheelZoomModifier>(modifier_.load()),
                  .CanZoomIn = canZoomIn_.load(),
                  .CanZoomOut = canZoomOut_.load()});
  if (turn.Notches != 0) {
    // A downward turn gives a negative count, which arrives as a wrapped WPARAM and must be cast
    // back to a signed value.
    PostMessageW(notified_, kWheelNotchesMessage, static_cast<WPARAM>(turn.Notches), 0);
  }
  return turn.Zooms;
}

LRESULT CALLBACK WheelZoomHook::MouseProc(int code, WPARAM message, LPARAM data) {
  WheelZoomHook* hook = runningHook;
  if (code == HC_ACTION && message == WM_MOUSEWHEEL && hook != nullptr) {
    const auto* event = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    // The high word of mouseData is the signed wheel delta; returning 1 keeps the event from
    // reaching the windows.
    if (hook->Takes(static_cast<short>(HIWORD(event->mouseData)))) return 1;
  }
  return CallNextHookEx(nullptr, code, message, data);
}

}  // namespace vellora::win32
