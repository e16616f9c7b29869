// The caret of a program on another thread, as the desktop reads it for the motion tick: its
// place on the screen, read at the tick's pace also while that program's thread hangs, and
// read without taking the activation from it.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>

#include "TestSupport.h"
#include "fakes/FakePlatform.h"
#include "glass/MotionLoop.h"
#include "win32/SystemDesktop.h"

namespace vellora::win32 {
namespace {

using testing::ForgetQuit;
using testing::RecordingDialogs;

// How long a reading may take before the test takes it for one that waits on the hung thread.
constexpr DWORD kReadingLimitMs = 5000;

class Event {
 public:
  Event() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Event() { CloseHandle(handle_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  void Set() { SetEvent(handle_); }
  bool WaitFor(DWORD milliseconds) const {
    return WaitForSingleObject(handle_, milliseconds) == WAIT_OBJECT_0;
  }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// Waits for the event while handling this thread's messages, as an interface thread waits: the
// other thread's activation changes send messages to this thread's windows. False when the
// event was not set within a generous bound.
bool WaitHandlingMessages(const Event& event) {
  const ULONGLONG end = GetTickCount64() + 20000;
  const HANDLE handle = event.Handle();
  for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
    const DWORD woken =
        MsgWaitForMultipleObjects(1, &handle, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0) return true;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  return false;
}

// Another program's window on a thread of its own: the foreground window, with a caret 2 by 16
// pixels at a place of its client area, and the Shift key held as the thread's keyboard state
// tells. Its thread handles messages until told to hang, and then none until the test lets it
// go.
class CaretProgram {
 public:
  CaretProgram(const RECT& bounds, POINT caret) {
    thread_ = std::thread([this, bounds, caret] { Run(bounds, caret); });
    WaitHandlingMessages(ready_);
  }
  ~CaretProgram() {
    hang_.Set();
    LetGo();
    WaitHandlingMessages(ended_);
    thread_.join();
  }
  CaretProgram(const CaretProgram&) = delete;
  CaretProgram& operator=(const CaretProgram&) = delete;

  HWND Handle() const { return window_; }
  DWORD Thread() const { return threadId_; }
  // Whether the thread's keyboard state still held Shift when it began to hang.
  bool HeldShiftUntilItHung() const { return heldShift_; }
  // Returns once the thread no longer handles messages.
  void Hang() {
    hang_.Set();
    WaitHandlingMessages(hanging_);
  }
  void LetGo() { letGo_.Set(); }

 private:
  void Run(const RECT& bounds, POINT caret) {
    threadId_ = GetCurrentThreadId();
    window_ = CreateWindowExW(0, L"STATIC", L"caret program", WS_POPUP | WS_VISIBLE, bounds.left,
                              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                              nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(window_);
    SetFocus(window_);
    CreateCaret(window_, nullptr, 2, 16);
    SetCaretPos(caret.x, caret.y);
    ShowCaret(window_);
    BYTE keys[256] = {};
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    ready_.Set();
    WaitHandlingMessages(hang_);
    heldShift_ = GetKeyState(VK_SHIFT) < 0;
    hanging_.Set();
    letGo_.WaitFor(INFINITE);
    // What was sent meanwhile is answered before the window goes.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    DestroyCaret();
    DestroyWindow(window_);
    ended_.Set();
  }

  Event ready_;
  Event hang_;
  Event hanging_;
  Event letGo_;
  Event ended_;
  HWND window_ = nullptr;
  DWORD threadId_ = 0;
  bool heldShift_ = false;
  std::thread thread_;
};

// Lets the program go once the limit has passed, so that a reading waiting on its thread ends,
// late, rather than holding the tests for ever.
class Watchdog {
 public:
  explicit Watchdog(CaretProgram& program)
      : thread_([this, &program] {
          if (!done_.WaitFor(kReadingLimitMs)) program.LetGo();
        }) {}
  ~Watchdog() {
    done_.Set();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  Event done_;
  std::thread thread_;
};

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

HWND ActiveWindowOf(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  return GetGUIThreadInfo(thread, &info) ? info.hwndActive : nullptr;
}

class CaretTest : public ::testing::Test {
 protected:
  // The previous test's glass, destroyed with its fixture, asked to quit the message loop.
  void SetUp() override { ForgetQuit(); }

  ApplicationWindow application{L"Vellora caret test"};
  RecordingDialogs dialogs;
  GlassForm glass{application, dialogs};
  SystemDesktop desktop{glass};
};

// Read without joining the program's input, which would reset its keyboard state: a Shift the
// user holds to select text would let go at every tick.
TEST_F(CaretTest, TheCaretOfTheForegroundProgramOnTheScreenAndItsKeysLeftAlone) {
  CaretProgram program({300, 200, 700, 500}, {40, 30});
  ASSERT_EQ(GetForegroundWindow(), program.Handle());
  Rect caret;
  ASSERT_TRUE(desktop.FindCaret(caret));
  EXPECT_EQ(caret, (Rect{340, 230, 342, 246}));
  Point corner;
  ASSERT_TRUE(desktop.FindCaret(corner));
  EXPECT_EQ(corner, (Point{340, 230}));
  program.Hang();
  EXPECT_TRUE(program.HeldShiftUntilItHung());
}

// The motion tick follows the caret of a program whose thread hangs, at its own pace, and the
// program keeps the activation.
TEST_F(CaretTest, TheTicksFollowTheCaretOfAProgramThatHangs) {
  CaretProgram program({300, 200, 700, 500}, {40, 30});
  ASSERT_EQ(GetForegroundWindow(), program.Handle());
  program.Hang();

  Settings settings;
  settings.FollowCaret.SetChecked(true);
  GlassState state;
  state.ActiveZoneRect = {0, 0, 1280, 1024};
  fakes::FakeWindow glassWindow;
  fakes::FakeOptionsWindow options;
  fakes::FakeAccessibilityWatch accessibility;
  fakes::FakeClock clock;
  MotionLoop motion(settings, state, glassWindow, options, desktop, accessibility, clock);
  const auto start = std::chrono::steady_clock::now();
  {
    const Watchdog watchdog(program);
    for (int tick = 0; tick < 20; ++tick) motion.MotionTick();
  }
  const long long ticking = MillisecondsSince(start);
  RecordProperty("twenty_ticks_ms", static_cast<int>(ticking));
  EXPECT_LT(ticking, kReadingLimitMs) << "the ticks kept their pace while the program hung";
  EXPECT_EQ(state.TrackPoint, (Point{340, 230}));
  EXPECT_EQ(GetForegroundWindow(), program.Handle());
  EXPECT_EQ(ActiveWindowOf(program.Thread()), program.Handle());
}

}  // namespace
}  // namespace vellora::win32
