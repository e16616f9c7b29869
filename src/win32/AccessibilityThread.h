#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "platform/Ports.h"
#include "win32/AccessibilityQuestions.h"

namespace vellora::win32 {

// What the thread and the interface thread share.
struct AccessibilityThreadState;

// The watch of other programs' caret and keyboard focus, on one thread of its own in a
// multithreaded apartment. Out-of-context event hooks tell it of focus changes and caret moves
// and the interface thread's asking wakes it; it then asks its questions and keeps the answers,
// which the interface thread reads without waiting. Stopping waits a moment at most: a thread
// still held in another program's call is left to end with the process.
class AccessibilityThread final : public AccessibilityWatch {
 public:
  // How long Stop waits for the thread.
  static constexpr DWORD kStopWaitMs = 200;

  using QuestionsFactory = std::function<std::unique_ptr<AccessibilityQuestions>()>;
  // The questions are made on the thread, in its apartment.
  explicit AccessibilityThread(QuestionsFactory questions = DefaultQuestions)
      : questions_(std::move(questions)) {}
  ~AccessibilityThread() override { Stop(); }
  AccessibilityThread(const AccessibilityThread&) = delete;
  AccessibilityThread& operator=(const AccessibilityThread&) = delete;

  void Watch(bool caret, bool focus) override;
  void Stop() override;
  void Ask() override;
  AccessibleAnswers Latest() const override;

  // What the focus hook hands on; tests give it events the system would.
  void FocusChanged(HWND window, LONG object, LONG child);

  static std::unique_ptr<AccessibilityQuestions> DefaultQuestions();

 private:
  QuestionsFactory questions_;
  // Shared with the thread, which may outlive this object when it is left behind.
  std::shared_ptr<AccessibilityThreadState> state_;
};

}  // namespace vellora::win32
