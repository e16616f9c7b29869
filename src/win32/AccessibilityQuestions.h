#pragma once

#include <windows.h>

#include <optional>

#include "platform/Ports.h"
#include "win32/UiAutomationClient.h"

namespace vellora::win32 {

// The questions that cross into other programs: asked on the accessibility thread only, in its
// multithreaded apartment, and each limited in time.
class AccessibilityQuestions : public CaretQuestions {
 public:
  // Where the object of a focus event is: a control in that window, or a child element of one.
  virtual std::optional<Rect> FocusBounds(HWND window, LONG object, LONG child) = 0;
};

// The system's Active Accessibility and, where the system has it, UI Automation. Windows of this
// program are never asked: its interface thread may be the one waiting for an answer. A window
// whose thread does not answer a plain message in a tenth of a second is not asked either.
class SystemAccessibilityQuestions final : public AccessibilityQuestions {
 public:
  // The limit of the plain message that tells whether a window's thread answers at all.
  static constexpr UINT kLimitMs = 100;
  // UI Automation's limits: browsers, office programs and terminals build their trees on the
  // first question and need longer than a hung window's probe. Only this worker waits for them;
  // the motion tick reads the latest answers and never uses one older than half a second.
  static constexpr UINT kConnectionTimeoutMs = 2000;
  static constexpr UINT kTransactionTimeoutMs = 1000;

  SystemAccessibilityQuestions();
  ~SystemAccessibilityQuestions() override;
  SystemAccessibilityQuestions(const SystemAccessibilityQuestions&) = delete;
  SystemAccessibilityQuestions& operator=(const SystemAccessibilityQuestions&) = delete;

  std::optional<Rect> MsaaCaret() override;
  std::optional<Rect> UiAutomationCaret() override;
  std::optional<Rect> FocusBounds(HWND window, LONG object, LONG child) override;

 private:
  // The focused element of another program, or nothing; the caller releases it.
  uia::IUIAutomationElement* FocusedElement() const;

  // Nothing where the system has no UI Automation client.
  uia::IUIAutomation* automation_ = nullptr;
};

bool OfThisProgram(HWND window);

// Whether the window's thread answers a plain message within the limit, as a window must before
// it is asked anything that could wait on it for ever.
bool AnswersInTime(HWND window);

// Where the caret object of the window stands (Active Accessibility), when the window answers in
// time and has a caret.
std::optional<Rect> CaretObjectLocation(HWND window);

}  // namespace vellora::win32
