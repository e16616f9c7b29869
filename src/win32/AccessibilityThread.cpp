/*
 * Runs the watch of other programs' caret and focus on a detached thread that owns two
 * out-of-context event hooks and the questions. The hooks and the interface thread set atomic
 * request flags and signal the wake event. The thread pumps its messages and reads what was asked
 * outside the lock, then stores the answers and their read times under the mutex, where Latest
 * copies them as ages. The state is shared, so a thread that Stop leaves behind still owns it
 * until it ends.
 */
#include "win32/AccessibilityThread.h"

#include <objbase.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "glass/AccessibleCaret.h"
#include "i18n/Translation.h"

namespace vellora::win32 {

struct AccessibilityThreadState {
  // wake resets itself when the thread's wait returns; done stays set once the thread ends, for
  // any later wait.
  AccessibilityThreadState()
      : wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
        done(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~AccessibilityThreadState() {
    CloseHandle(wake);
    CloseHandle(done);
  }
  AccessibilityThreadState(const AccessibilityThreadState&) = delete;
  AccessibilityThreadState& operator=(const AccessibilityThreadState&) = delete;

  // The thread waits for this: a question asked, or the end.
  const HANDLE wake;
  // Set by the thread as it ends.
  const HANDLE done;
  std::atomic<bool> watchCaret{false};
  std::atomic<bool> watchFocus{false};
  std::atomic<bool> caretAsked{false};
  std::atomic<bool> focusAsked{false};
  std::atomic<bool> stopping{false};

  struct FocusEvent {
    HWND Window = nullptr;
    LONG Object = 0;
    LONG Child = 0;
    std::uint64_t Change = 0;
  };
  // The last focus event and the answers.
  mutable std::mutex mutex;
  FocusEvent focusEvent;
  std::optional<AccessibleCaret> caret;
  std::optional<ULONGLONG> caretReadAt;
  std::optional<FocusedControl> focus;
  std::optional<ULONGLONG> focusReadAt;

  // Asks for the caret again, where it is watched.
  void AskCaret() {
    // Asking clears the flag when the caret is not watched, so a part that is not watched is never
    // read.
    caretAsked = watchCaret.load();
    SetEvent(wake);
  }
  // Asks for all that is watched again.
  void AskAll() {
    focusAsked = watchFocus.load();
    AskCaret();
  }

  void FocusChanged(HWND window, LONG object, LONG child) {
    {
      const std::lock_guard lock(mutex);
      // Change counts the events, so two focus events on the same window still read as different.
      focusEvent = {window, object, child, focusEvent.Change + 1};
    }
    // The caret goes with the focus.
    AskAll();
  }
};

namespace {

// The state of the thread whose hooks are called; a hook procedure has no parameter of its own.
thread_local AccessibilityThreadState* hooked = nullptr;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
  // Events that arrive after the thread has cleared hooked, or that have no window, are dropped.
  if (hooked == nullptr || window == nullptr) return;
  if (event == EVENT_OBJECT_FOCUS) {
    hooked->FocusChanged(window, object, child);
  } else if (event == EVENT_OBJECT_LOCATIONCHANGE && object == OBJID_CARET) {
    hooked->AskCaret();
  }
}

int AgeMs(const std::optional<ULONGLONG>& readAt, ULONGLONG now) {
  // kNever stands for an answer not yet read; larger ages are clamped to the largest int rather
  // than wrapping negative.
  if (!readAt) return AccessibleAnswers::kNever;
  const ULONGLONG age = now - *readAt;
  return age > static_cast<ULONGLONG>(std::numeric_limits<int>::max())
             ? std::numeric_limits<int>::max()
             : static_cast<int>(age);
}

// Where the control of a focus event is: the window itself, or what accessibility tells of a
// child element. This program's windows are never asked.
std::optional<Rect> FocusBounds(const AccessibilityThreadState::FocusEvent& event,
                                AccessibilityQuestions& questions) {
  const bool wholeWindow =
      event.Child == CHILDID_SELF && (event.Object == OBJID_CLIENT || event.Object == OBJID_WINDOW);
  // A whole window, or one of this program, needs no accessibility: its window rectangle is the
  // answer.
  if (wholeWindow || OfThisProgram(event.Window)) {
    RECT bounds{};
    if (!GetWindowRect(event.Window, &bounds)) return std::nullopt;
    return Rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
  }
  return questions.FocusBounds(event.Window, event.Object, event.Child);
}

void ReadFocus(AccessibilityThreadState& state, AccessibilityQuestions& questions) {
  AccessibilityThreadState::FocusEvent event;
  {
    const std::lock_guard lock(state.mutex);
    // Copied under the lock and asked outside it, so Latest never waits on another program's
    // answer.
    event = state.focusEvent;
  }
  std::optional<FocusedControl> focus;
  if (event.Window != nullptr) {
    if (const std::optional<Rect> bounds = FocusBounds(event, questions)) {
      focus = FocusedControl{*bounds, event.Change, OfThisProgram(event.Window)};
    }
  }
  const std::lock_guard lock(state.mutex);
  state.focus = focus;
  // The time is stamped even when no bounds were found, so an empty answer has an age like any
  // other.
  state.focusReadAt = GetTickCount64();
}

void ReadCaret(AccessibilityThreadState& state, AccessibilityQuestions& questions) {
  const std::optional<AccessibleCaret> caret = FindAccessibleCaret(questions);
  const std::lock_guard lock(state.mutex);
  state.caret = caret;
  state.caretReadAt = GetTickCount64();
}

// Hands the hooks the events waiting in the queue.
void HandleMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

void Run(const std::shared_ptr<AccessibilityThreadState>& state,
         const AccessibilityThread::QuestionsFactory& makeQuestions, std::promise<bool> hookedUp) {
  // CoUninitialize is paired only with a successful initialisation.
  const bool apartment = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
  hooked = state.get();
  // The program's own focus and caret changes are never followed, so they are not even sent.
  const DWORD flags = WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS;
  const HWINEVENTHOOK focusHook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, OnEvent, 0, 0, flags);
  const HWINEVENTHOOK caretHook = SetWinEventHook(
      EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE, nullptr, OnEvent, 0, 0, flags);
  // Reported before the questions are made, so Watch waits on the hooks only.
  hookedUp.set_value(focusHook != nullptr && caretHook != nullptr);
  if (focusHook != nullptr && caretHook != nullptr) {
    const std::unique_ptr<AccessibilityQuestions> questions = makeQuestions();
    while (!state->stopping) {
      HandleMessages();
      // exchange clears each flag before the read, so a request set during the read runs once
      // more.
      if (state->focusAsked.exchange(false)) ReadFocus(*state, *questions);
      if (state->caretAsked.exchange(false)) ReadCaret(*state, *questions);
      // Checked again before sleeping; the wait also returns for input already queued, which the
      // next pass dispatches to the hooks.
      if (state->focusAsked || state->caretAsked || state->stopping) continue;
      MsgWaitForMultipleObjectsEx(1, &state->wake, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  if (focusHook != nullptr) UnhookWinEvent(focusHook);
  if (caretHook != nullptr) UnhookWinEvent(caretHook);
  hooked = nullptr;
  if (apartment) CoUninitialize();
  // done is set last, after the hooks and the apartment are released.
  SetEvent(state->done);
}

}  // namespace

std::unique_ptr<AccessibilityQuestions> AccessibilityThread::DefaultQuestions() {
  return std::make_unique<SystemAccessibilityQuestions>();
}

void AccessibilityThread::Watch(bool caret, bool focus) {
  if (!state_) {
    auto state = std::make_shared<AccessibilityThreadState>();
    std::promise<bool> hookedUp;
    std::future<bool> answer = hookedUp.get_future();
    // The lambda holds its own copies of the shared state and of the factory, so the thread does
    // not depend on this object.
    std::thread thread([state, questions = questions_, hookedUp = std::move(hookedUp)]() mutable {
      Run(state, questions, std::move(hookedUp));
    });
    const bool hooks = answer.get();
    // On failure the thread has already skipped its loop, so joining is short; state_ stays empty
    // and a later Watch tries again.
    if (!hooks) {
      thread.join();
      throw std::runtime_error(
          Tr("The glass cannot follow other programs: the system refused its event hooks."));
    }
    thread.detach();
    state_ = std::move(state);
  }
  // Each call updates what is watched and asks again, so a part newly watched is read at once.
  state_->watchCaret = caret;
  state_->watchFocus = focus;
  Ask();
}

void AccessibilityThread::Stop() {
  if (!state_) return;
  // state_ is emptied first, so Ask, Latest and FocusChanged see no thread; the thread keeps its
  // own share of the state if it does not end within kStopWaitMs.
  const std::shared_ptr<AccessibilityThreadState> state = std::move(state_);
  state->stopping = true;
  SetEvent(state->wake);
  WaitForSingleObject(state->done, kStopWaitMs);
}

void AccessibilityThread::Ask() {
  if (state_) state_->AskAll();
}

AccessibleAnswers AccessibilityThread::Latest() const {
  AccessibleAnswers answers;
  if (!state_) return answers;
  // One reading of the clock serves both ages.
  const ULONGLONG now = GetTickCount64();
  const std::lock_guard lock(state_->mutex);
  answers.Caret = state_->caret;
  answers.CaretAgeMs = AgeMs(state_->caretReadAt, now);
  answers.Focus = state_->focus;
  answers.FocusAgeMs = AgeMs(state_->focusReadAt, now);
  return answers;
}

void AccessibilityThread::FocusChanged(HWND window, LONG object, LONG child) {
  if (state_) state_->FocusChanged(window, object, child);
}

}  // namespace vellora::win32
