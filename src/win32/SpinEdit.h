#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/Editors.h"

namespace vellora::win32 {

// The whole number a spin edit shows for a value: truncated toward zero.
std::wstring WholeNumberText(Real value);
// A value with one decimal, rounded to the nearest tenth, with the user's decimal separator:
// "2.0", "-0.5"; "2,0" in French.
std::wstring OneDecimalText(Real value);

// The whole number the user typed: an optional minus sign and digits, nothing else.
std::optional<std::int64_t> ParseWholeNumber(std::wstring_view text);

// The decimal number the user typed: digits with at most one decimal separator, the user's or a
// point, no sign.
std::optional<Real> ParseDecimalNumber(std::wstring_view text);

// An edit box with up-down arrows beside it, showing a numeric editor's value as a whole
// number or with one decimal. Typing a number or clicking an arrow sets the editor's value;
// the parent passes the controls' notifications on and refreshes the boxes afterwards.
class SpinEdit {
 public:
  explicit SpinEdit(bool allowsNegative, bool oneDecimal = false)
      : allowsNegative_(allowsNegative), oneDecimal_(oneDecimal) {}
  ~SpinEdit();
  SpinEdit(const SpinEdit&) = delete;
  SpinEdit& operator=(const SpinEdit&) = delete;

  // The edit box and then its arrows, as children of the parent that come next in its tab
  // order. Needs the up-down class loaded; throws when a control cannot be made.
  void Create(HWND parent, int editId, HFONT font);
  void Bind(NumericEditor& editor);
  // The box and the arrows together fill the rectangle, in the parent's client coordinates.
  void Place(const RECT& bounds) const;

  HWND Edit() const { return edit_; }
  HWND Arrows() const { return arrows_; }

  // EN_CHANGE: the text, when it is a whole number the user typed, becomes the editor's value.
  void TextChanged();
  // UDN_DELTAPOS: the value moves by the editor's step, within its bounds.
  void Step(int delta);
  // EN_KILLFOCUS: the box shows the editor's value again, whatever was typed.
  void FinishEditing();
  // Shows the editor's value; leaves alone a box the user is typing in.
  void Refresh();

 private:
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
  bool Accepts(wchar_t character) const;
  std::wstring Text() const;

  bool allowsNegative_;
  bool oneDecimal_;
  NumericEditor* editor_ = nullptr;
  HWND edit_ = nullptr;
  HWND arrows_ = nullptr;
  WNDPROC editProc_ = nullptr;
  // The box's text is being set from the editor: its change notification is no input.
  bool refreshing_ = false;
  // The user typed into the box since it last showed the editor's value.
  bool typing_ = false;
};

}  // namespace vellora::win32
