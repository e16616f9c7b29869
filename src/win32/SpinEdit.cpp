#include "win32/SpinEdit.h"

#include <commctrl.h>

#include <algorithm>
#include <limits>

#include "i18n/DecimalSeparator.h"
#include "settings/DecimalReal.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// The arrows never move their own position: each click is vetoed and applied to the editor,
// so the range only has to leave room on both sides.
constexpr int kArrowRange = 1 << 30;
// Longer than any whole number a window coordinate needs, with its sign.
constexpr WPARAM kMaxTextLength = 12;

HWND CreateChild(DWORD exStyle, const wchar_t* className, DWORD style, HWND parent, int id) {
  const HWND child = CreateWindowExW(
      exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) ThrowLastError("CreateWindowExW(spin edit)");
  return child;
}

}  // namespace

std::wstring WholeNumberText(Real value) { return std::to_wstring(Trunc(value)); }

std::wstring OneDecimalText(Real value) {
  const std::int64_t tenths = Round(value * 10);
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  return (tenths < 0 ? L"-" : L"") + std::to_wstring(magnitude / 10) + ToUtf16(DecimalSeparator()) +
         std::to_wstring(magnitude % 10);
}

std::optional<Real> ParseDecimalNumber(std::wstring_view text) {
  const std::string number = WithDecimalPoint(ToUtf8(text));
  if (!std::ranges::all_of(number, [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
    return std::nullopt;
  }
  return ParseDecimalReal(number);
}

std::optional<std::int64_t> ParseWholeNumber(std::wstring_view text) {
  const bool negative = !text.empty() && text.front() == L'-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const wchar_t character : text) {
    if (character < L'0' || character > L'9') return std::nullopt;
    const int digit = character - L'0';
    if (magnitude > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

SpinEdit::~SpinEdit() {
  // The controls outlive this object by a little: they go with their parent.
  if (editProc_ == nullptr || !IsWindow(edit_)) return;
  SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
  SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
}

void SpinEdit::Create(HWND parent, int editId, HFONT font) {
  edit_ = CreateChild(WS_EX_CLIENTEDGE, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, parent, editId);
  arrows_ = CreateChild(0, UPDOWN_CLASSW, UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_HOTTRACK, parent, 0);
  SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(edit_, EM_SETLIMITTEXT, kMaxTextLength, 0);
  // As the buddy, the box has its arrow keys click the arrows, and the arrows, aligned to it,
  // take their width and draw its border around them.
  SendMessageW(arrows_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
  SendMessageW(arrows_, UDM_SETRANGE32, static_cast<WPARAM>(-kArrowRange), kArrowRange);
  SendMessageW(arrows_, UDM_SETPOS32, 0, 0);
  // One step per click, however long an arrow is held.
  UDACCEL step{0, 1};
  SendMessageW(arrows_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));

  // Subclassed after the arrows took the box as their buddy, so that restoring the procedure
  // leaves theirs in place.
  SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  editProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpinEdit::EditProc)));
  if (editProc_ == nullptr) ThrowLastError("SetWindowLongPtrW(GWLP_WNDPROC)");
}

void SpinEdit::Bind(NumericEditor& editor) {
  editor_ = &editor;
  typing_ = false;
  Refresh();
}

// Where the arrows would align themselves to the box's right edge, overlapping its border and
// narrowing it; done here because taking the box as buddy again would undo its subclassing.
void SpinEdit::Place(const RECT& bounds) const {
  RECT arrows{};
  GetWindowRect(arrows_, &arrows);
  const int arrowsWidth = static_cast<int>(arrows.right - arrows.left);
  const int border = GetSystemMetrics(SM_CXEDGE);
  const int height = bounds.bottom - bounds.top;
  SetWindowPos(edit_, nullptr, bounds.left, bounds.top,
               std::max<int>(bounds.right - bounds.left - arrowsWidth + border, 0), height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(arrows_, nullptr, bounds.right - arrowsWidth, bounds.top, arrowsWidth, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SpinEdit::TextChanged() {
  if (refreshing_ || editor_ == nullptr) return;
  typing_ = true;
  const std::wstring text = WindowText(edit_);
  if (oneDecimal_) {
    if (const auto number = ParseDecimalNumber(text)) editor_->SetValue(*number);
  } else if (const auto number = ParseWholeNumber(text)) {
    editor_->SetValue(static_cast<Real>(*number));
  }
}

void SpinEdit::Step(int delta) {
  if (editor_ == nullptr) return;
  typing_ = false;
  Real next = oneDecimal_ ? static_cast<Real>(Round(editor_->Value() * 10)) / 10 +
                                delta * editor_->Increment
                          : static_cast<Real>(Trunc(editor_->Value()) + delta);
  if (const auto min = editor_->Min()) next = std::max(next, *min);
  if (const auto max = editor_->Max()) next = std::min(next, *max);
  editor_->SetValue(next);
}

void SpinEdit::FinishEditing() {
  typing_ = false;
  Refresh();
}

void SpinEdit::Refresh() {
  if (editor_ == nullptr || (typing_ && GetFocus() == edit_)) return;
  typing_ = false;
  const std::wstring text = Text();
  if (text == WindowText(edit_)) return;
  refreshing_ = true;
  SetWindowTextW(edit_, text.c_str());
  refreshing_ = false;
}

std::wstring SpinEdit::Text() const {
  return oneDecimal_ ? OneDecimalText(editor_->Value()) : WholeNumberText(editor_->Value());
}

// Keys that type a character other than a digit, a minus sign where negative numbers are
// allowed or a decimal separator (a point or the user's) where decimals are, type nothing;
// control characters (backspace, copy and paste) pass.
bool SpinEdit::Accepts(wchar_t character) const {
  const bool separator =
      character == L'.' || ToUtf16(DecimalSeparator()).find(character) != std::wstring::npos;
  return character < L' ' || (character >= L'0' && character <= L'9') ||
         (character == L'-' && allowsNegative_) || (separator && oneDecimal_);
}

LRESULT CALLBACK SpinEdit::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* spin = reinterpret_cast<SpinEdit*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
  if (message == WM_CHAR && !spin->Accepts(static_cast<wchar_t>(wParam))) {
    MessageBeep(MB_OK);
    return 0;
  }
  return CallWindowProcW(spin->editProc_, edit, message, wParam, lParam);
}

}  // namespace vellora::win32
