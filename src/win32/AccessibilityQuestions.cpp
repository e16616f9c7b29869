/*
 * Answers where another program's caret or focused control stands, through Active Accessibility
 * and UI Automation. Before anything is asked, the target must belong to another process and its
 * thread must answer a plain message within kLimitMs. The UI Automation client is made once per
 * object with its time limits set. The caret comes from the foreign window's caret object or from
 * the focused element's caret range, and focus bounds fall back from the event's object to the
 * focused element.
 */
#include "win32/AccessibilityQuestions.h"

#include <oleacc.h>

#include <cmath>
#include <vector>

#include "glass/AccessibleCaret.h"
#include "win32/ComPointer.h"

namespace vellora::win32 {
namespace {

// The window with the keyboard focus in the foreground, when it is another program's.
HWND ForeignFocusWindow() {
  const HWND foreground = GetForegroundWindow();
  if (foreground == nullptr) return nullptr;
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  // hwndFocus is the focus of that thread's input; when it has none, the foreground window itself
  // stands for it.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info)) return nullptr;
  const HWND focus = info.hwndFocus != nullptr ? info.hwndFocus : foreground;
  return OfThisProgram(focus) ? nullptr : focus;
}

std::optional<Rect> LocationOf(IAccessible& object, LONG child) {
  VARIANT id;
  VariantInit(&id);
  id.vt = VT_I4;
  id.lVal = child;
  long left = 0, top = 0, width = 0, height = 0;
  if (object.accLocation(&left, &top, &width, &height, id) != S_OK) return std::nullopt;
  // A caret object without a caret stands nowhere.
  if (width <= 0 && height <= 0) return std::nullopt;
  return Rect::FromSize(left, top, width, height);
}

// The rectangles of a text range: UI Automation gives left, top, width and height in doubles.
std::vector<Rect> RectanglesOf(uia::IUIAutomationTextRange& range) {
  std::vector<Rect> rectangles;
  SAFEARRAY* numbers = nullptr;
  if (FAILED(range.GetBoundingRectangles(&numbers)) || numbers == nullptr) return rectangles;
  double* values = nullptr;
  LONG first = 0, last = -1;
  if (SafeArrayGetLBound(numbers, 1, &first) == S_OK &&
      SafeArrayGetUBound(numbers, 1, &last) == S_OK &&
      SafeArrayAccessData(numbers, reinterpret_cast<void**>(&values)) == S_OK) {
    const auto pixel = [](double value) { return static_cast<int>(std::lround(value)); };
    // Four doubles make one rectangle, and a trailing group of fewer than four is skipped, so
    // bounds 0 to 7 give two rectangles. Each edge is rounded on its own: left 10.4 and width 2.3
    // give left 10 and right 13.
    for (LONG i = 0; i + 3 < last - first + 1; i += 4) {
      const double left = values[i], top = values[i + 1];
      rectangles.push_back(
          {pixel(left), pixel(top), pixel(left + values[i + 2]), pixel(top + values[i + 3])});
    }
    SafeArrayUnaccessData(numbers);
  }
  // Destroyed whether or not its data could be reached, since GetBoundingRectangles handed the
  // array to this caller.
  SafeArrayDestroy(numbers);
  return rectangles;
}

// The caret range with one of its ends moved by a character: nothing where it cannot move.
std::vector<Rect> RectanglesOfStep(uia::IUIAutomationTextRange& caret,
                                   uia::TextPatternRangeEndpoint end, int characters) {
  ComPointer<uia::IUIAutomationTextRange> step;
  int moved = 0;
  // Only the clone is moved, never the caret range itself; moved being zero means that end already
  // stood at the edge of the text.
  if (FAILED(caret.Clone(step.Out())) || !step ||
      FAILED(step->MoveEndpointByUnit(end, uia::TextUnit_Character, characters, &moved)) ||
      moved == 0) {
    return {};
  }
  return RectanglesOf(*step.Get());
}

}  // namespace

bool OfThisProgram(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

bool AnswersInTime(HWND window) {
  DWORD_PTR result = 0;
  return window != nullptr &&
         SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                             SystemAccessibilityQuestions::kLimitMs, &result) != 0;
}

SystemAccessibilityQuestions::SystemAccessibilityQuestions() {
  // Tries the newer client class first and falls back to the older one; automation_ is cleared
  // after a failure, so the next attempt and the null check below start from nothing.
  for (const GUID& kind : {uia::CLSID_CUIAutomation8, uia::CLSID_CUIAutomation}) {
    if (SUCCEEDED(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, uia::IID_IUIAutomation,
                                   reinterpret_cast<void**>(&automation_)))) {
      break;
    }
    automation_ = nullptr;
  }
  ComPointer<uia::IUIAutomation2> limits;
  // The time limits exist only on IUIAutomation2, so an older client keeps its own defaults.
  if (automation_ != nullptr &&
      SUCCEEDED(automation_->QueryInterface(uia::IID_IUIAutomation2, limits.OutVoid())) && limits) {
    limits->put_ConnectionTimeout(kConnectionTimeoutMs);
    limits->put_TransactionTimeout(kTransactionTimeoutMs);
  }
}

SystemAccessibilityQuestions::~SystemAccessibilityQuestions() {
  if (automation_ != nullptr) automation_->Release();
}

std::optional<Rect> CaretObjectLocation(HWND window) {
  // Checked first, so no accessibility call reaches a window whose thread does not answer.
  if (!AnswersInTime(window)) return std::nullopt;
  ComPointer<IAccessible> caret;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CARET), IID_IAccessible,
                                        caret.OutVoid())) ||
      !caret) {
    return std::nullopt;
  }
  return LocationOf(*caret.Get(), CHILDID_SELF);
}

std::optional<Rect> SystemAccessibilityQuestions::MsaaCaret() {
  return CaretObjectLocation(ForeignFocusWindow());
}

uia::IUIAutomationElement* SystemAccessibilityQuestions::FocusedElement() const {
  // The foreign focus window is probed before GetFocusedElement, and the element is dropped when
  // its process is this one or cannot be read; otherwise its reference goes to the caller.
  if (automation_ == nullptr || !AnswersInTime(ForeignFocusWindow())) return nullptr;
  uia::IUIAutomationElement* element = nullptr;
  if (FAILED(automation_->GetFocusedElement(&element))) return nullptr;
  int process = 0;
  if (element != nullptr && (FAILED(element->get_CurrentProcessId(&process)) ||
                             static_cast<DWORD>(process) == GetCurrentProcessId())) {
    element->Release();
    return nullptr;
  }
  return element;
}

std::optional<Rect> SystemAccessibilityQuestions::UiAutomationCaret() {
  const ComPointer<uia::IUIAutomationElement> element(FocusedElement());
  ComPointer<uia::IUIAutomationTextPattern2> text;
  if (!element ||
      FAILED(element->GetCurrentPatternAs(uia::UIA_TextPattern2Id,
                                          uia::IID_IUIAutomationTextPattern2, text.OutVoid())) ||
      !text) {
    return std::nullopt;
  }
  BOOL active = FALSE;
  ComPointer<uia::IUIAutomationTextRange> caret;
  if (FAILED(text->GetCaretRange(&active, caret.Out())) || !caret) return std::nullopt;
  uia::IUIAutomationTextRange& range = *caret.Get();
  // The lambdas hold a reference to the range that caret keeps alive, so they are valid only
  // during this call: the range itself, then the range widened by one character at its end, then
  // at its start.
  return CaretOfRange(
      [&range] { return RectanglesOf(range); },
      [&range] { return RectanglesOfStep(range, uia::TextPatternRangeEndpoint_End, 1); },
      [&range] { return RectanglesOfStep(range, uia::TextPatternRangeEndpoint_Start, -1); });
}

std::optional<Rect> SystemAccessibilityQuestions::FocusBounds(HWND window, LONG object,
                                                              LONG child) {
  // The event's accessible object is asked first; VariantClear runs only when that call filled id.
  if (OfThisProgram(window) || !AnswersInTime(window)) return std::nullopt;
  ComPointer<IAccessible> accessible;
  VARIANT id;
  VariantInit(&id);
  if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                          static_cast<DWORD>(child), accessible.Out(), &id)) &&
      accessible) {
    const std::optional<Rect> bounds =
        LocationOf(*accessible.Get(), id.vt == VT_I4 ? id.lVal : CHILDID_SELF);
    VariantClear(&id);
    if (bounds) return bounds;
  }
  // Otherwise the focused element of whichever foreign window has the focus gives its rectangle; a
  // zero or negative width counts as none.
  const ComPointer<uia::IUIAutomationElement> element(FocusedElement());
  RECT bounds{};
  if (!element || FAILED(element->get_CurrentBoundingRectangle(&bounds)) ||
      bounds.right <= bounds.left) {
    return std::nullopt;
  }
  return Rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
}

}  // namespace vellora::win32
