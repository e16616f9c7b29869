// The watch of other programs' caret and focus on its thread: the focus events it is told, the
// caret object a window answers, and a target that does not answer, which never holds the
// motion tick and is left behind at the end.

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "fakes/FakePlatform.h"
#include "glass/MotionLoop.h"
#include "win32/AccessibilityQuestions.h"
#include "win32/AccessibilityThread.h"
#include "win32/FormWindow.h"

namespace vellora::win32 {
namespace {

// Whether the condition, which another thread makes true, holds within a generous deadline.
bool Eventually(const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(5);
  }
  return true;
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               start)
      .count();
}

Rect WindowBounds(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

// A caret object that tells where the test put it, as a program that draws its own caret does.
class TestCaret final : public IAccessible {
 public:
  explicit TestCaret(RECT location) : location_(location) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return E_INVALIDARG;
    *left = location_.left;
    *top = location_.top;
    *width = location_.right - location_.left;
    *height = location_.bottom - location_.top;
    return S_OK;
  }

  // Nothing else is asked of a caret.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  RECT location_;
  ULONG references_ = 1;
};

// A window that hands out its own caret object.
class CaretWindow final : public FormWindow {
 public:
  explicit CaretWindow(TestCaret& caret) : caret_(caret) {
    CreateForm({.ClassName = L"VelloraTestCaretWindow", .Style = WS_POPUP});
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CARET) {
      return LresultFromObject(IID_IAccessible, wParam, &caret_);
    }
    return DefaultHandler(message, wParam, lParam);
  }

 private:
  TestCaret& caret_;
};

TEST(AccessibilityQuestionsTest, ACaretObjectTellsWhereTheCaretIs) {
  // Handing out an object goes through COM, in this thread's apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  TestCaret caret({412, 306, 414, 324});
  CaretWindow window(caret);
  const std::optional<Rect> location = CaretObjectLocation(window.Handle());
  if (!location) GTEST_SKIP() << "the system hands out no caret object of a window";
  EXPECT_EQ(*location, (Rect{412, 306, 414, 324}));
}

// A window whose thread stops answering until it is let go.
class HungWindow {
 public:
  HungWindow() : letGo_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    std::atomic<HWND> made{nullptr};
    thread_ = std::thread([this, &made] {
      made = CreateWindowExW(0, L"STATIC", L"busy", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
      window_ = made;
      WaitForSingleObject(letGo_, INFINITE);
      DestroyWindow(window_);
    });
    while (made == nullptr) Sleep(1);
  }
  ~HungWindow() {
    SetEvent(letGo_);
    thread_.join();
    CloseHandle(letGo_);
  }
  HungWindow(const HungWindow&) = delete;
  HungWindow& operator=(const HungWindow&) = delete;
  HWND Handle() const { return window_; }

 private:
  HANDLE letGo_;
  HWND window_ = nullptr;
  std::thread thread_;
};

TEST(AccessibilityQuestionsTest, AWindowThatDoesNotAnswerIsNotAskedAnything) {
  const HungWindow hung;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(AnswersInTime(hung.Handle()));
  EXPECT_FALSE(CaretObjectLocation(hung.Handle()));
  const long long waited = MillisecondsSince(start);
  RecordProperty("waited_ms", static_cast<int>(waited));
  EXPECT_LT(waited, 5000) << "each probe gives up after its limit";
}

// A window with two buttons, the focus of a test.
class FocusWindow final : public FormWindow {
 public:
  FocusWindow() {
    CreateForm({.ClassName = L"VelloraTestFocusWindow",
                .Style = WS_POPUP | WS_VISIBLE,
                .Bounds = {100, 100, 500, 300}});
    for (int i = 0; i < 2; ++i) {
      buttons[i] = CreateWindowExW(0, L"BUTTON", L"button", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                   20 + 200 * i, 50, 120, 30, Handle(), nullptr, nullptr, nullptr);
    }
  }
  HWND buttons[2] = {};
};

// The hook hands on what the system tells of each focus change; under Wine the system tells an
// out-of-context hook of focus changes in other processes only, which the end-to-end tests show,
// so this test hands the events on itself.
TEST(AccessibilityThreadTest, FocusEventsGiveTheFocusedControl) {
  FocusWindow window;
  AccessibilityThread watch;
  watch.Watch(false, true);
  const struct {
    HWND window;
    LONG child;
  } events[] = {
      {window.buttons[0], CHILDID_SELF},
      {window.buttons[1], CHILDID_SELF},
      // A child element of one of this program's windows: the window, which is never asked.
      {window.Handle(), 2},
  };
  std::uint64_t change = 0;
  for (const auto& event : events) {
    watch.FocusChanged(event.window, OBJID_CLIENT, event.child);
    ASSERT_TRUE(Eventually([&] {
      const AccessibleAnswers answers = watch.Latest();
      return answers.Focus && answers.Focus->Change > change;
    }));
    const AccessibleAnswers answers = watch.Latest();
    EXPECT_EQ(answers.Focus->Bounds, WindowBounds(event.window));
    EXPECT_TRUE(answers.Focus->OwnWindow) << "the test's window is of this program";
    EXPECT_GE(answers.FocusAgeMs, 0);
    change = answers.Focus->Change;
  }
  watch.Stop();
  EXPECT_FALSE(watch.Latest().Focus) << "stopped, it answers nothing";
}

// Questions held in a program that never answers, until the test lets them go.
class HangingQuestions final : public AccessibilityQuestions {
 public:
  struct Signals {
    HANDLE asked = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE letGo = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE gone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Signals() {
      for (const HANDLE event : {asked, letGo, gone}) CloseHandle(event);
    }
  };
  explicit HangingQuestions(std::shared_ptr<Signals> signals) : signals_(std::move(signals)) {}
  ~HangingQuestions() override { SetEvent(signals_->gone); }
  HangingQuestions(const HangingQuestions&) = delete;
  HangingQuestions& operator=(const HangingQuestions&) = delete;

  std::optional<Rect> MsaaCaret() override { return Hang(); }
  std::optional<Rect> UiAutomationCaret() override { return Hang(); }
  std::optional<Rect> FocusBounds(HWND, LONG, LONG) override { return Hang(); }

 private:
  std::optional<Rect> Hang() {
    SetEvent(signals_->asked);
    WaitForSingleObject(signals_->letGo, INFINITE);
    return Rect{1, 2, 3, 4};
  }
  std::shared_ptr<Signals> signals_;
};

TEST(AccessibilityThreadTest, ATargetThatNeverAnswersHoldsNeitherTheTickNorTheEnd) {
  const auto signals = std::make_shared<HangingQuestions::Signals>();
  auto watch = std::make_unique<AccessibilityThread>(
      [signals] { return std::make_unique<HangingQuestions>(signals); });
  watch->Watch(true, false);
  ASSERT_EQ(WaitForSingleObject(signals->asked, 10000), WAIT_OBJECT_0);

  // The motion tick while the thread is held: it reads what there is and goes on.
  Settings settings;
  settings.FollowCaret.SetChecked(true);
  GlassState state;
  state.ActiveZoneRect = {0, 0, 1280, 1024};
  fakes::FakeWindow glass;
  fakes::FakeOptionsWindow options;
  fakes::FakeDesktop desktop;
  desktop.cursor = {640, 512};
  fakes::FakeClock clock;
  MotionLoop motion(settings, state, glass, options, desktop, *watch, clock);
  const auto start = std::chrono::steady_clock::now();
  for (int tick = 0; tick < 20; ++tick) motion.MotionTick();
  const long long ticking = MillisecondsSince(start);
  RecordProperty("twenty_ticks_ms", static_cast<int>(ticking));
  EXPECT_EQ(state.TrackPoint, (Point{640, 512})) << "no answer: the mouse is followed";
  EXPECT_LT(ticking, 5000) << "the ticks returned while the target never answered";
  EXPECT_EQ(watch->Latest().CaretAgeMs, AccessibleAnswers::kNever);

  const auto stopping = std::chrono::steady_clock::now();
  watch.reset();
  const long long stopped = MillisecondsSince(stopping);
  RecordProperty("stop_ms", static_cast<int>(stopped));
  EXPECT_LT(stopped, 5000) << "the end waits a moment at most";
  EXPECT_EQ(WaitForSingleObject(signals->gone, 0), WAIT_TIMEOUT) << "the thread is still held";

  // Once the target answers, the thread left behind ends by itself.
  SetEvent(signals->letGo);
  EXPECT_EQ(WaitForSingleObject(signals->gone, 10000), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace vellora::win32
