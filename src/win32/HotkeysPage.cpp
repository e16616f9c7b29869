#include "win32/HotkeysPage.h"

#include <algorithm>
#include <string>

#include "app/Program.h"
#include "hotkeys/HotkeyTable.h"
#include "win32/AccessibleNames.h"
#include "win32/ContrastTheme.h"
#include "win32/Text.h"
#include "win32/TokenWidth.h"

namespace vellora::win32 {
namespace {

// The framed box that holds the rows, across the page.
constexpr Box kRowsBox{8, 32, 473, 441};
constexpr int kInset = 4;
// Every row fits in the box: 26 rows of 16 pixels, a little more than the font's line.
constexpr int kRowHeight = 16;
// The columns from left to right: action name, modifier, "+", key, edit link. The names take the
// width of the longest in the present language, the modifiers and keys that of the longest
// token, the links what is left.
constexpr int kColumnGap = 5;
constexpr int kTokenGap = 3;
constexpr int kPlusWidth = 11;
// The gap between a link and the word that tells its hotkey is disabled.
constexpr int kStateGap = 3;

constexpr COLORREF kEnabledBlue = RGB(0, 0, 255);
constexpr COLORREF kDisabledRed = RGB(255, 0, 0);

// What a screen reader reads for a row's link: the action, its combination and its state, as in
// "Toggle glass, CTRL+ALT+WIN+G, enabled".
std::wstring RowName(HotkeyAction action, const Hotkey& hotkey) {
  return TranslatedText(DescribeHotkey(action).PageName) + L", " +
         ToUtf16(hotkey.ModifierName + "+" + hotkey.KeyName) + L", " +
         TranslatedText(hotkey.Enabled ? "enabled" : "disabled");
}

// The width of the control's text drawn in the font, in pixels.
int TextWidth(HWND control, HFONT font) {
  wchar_t text[128];
  GetWindowTextW(control, text, 128);
  const HDC dc = GetDC(control);
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT bounds{};
  DrawTextW(dc, text, -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return bounds.right;
}

}  // namespace

HotkeysPage::HotkeysPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Hotkeys", OptionsPicture::Hotkeys) {
  // Below every row, so that its frame never paints over them.
  const HWND frame =
      CreateControl(L"STATIC", {}, SS_LEFT | WS_CLIPSIBLINGS, kRowsBox, nullptr, WS_EX_CLIENTEDGE);
  SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Before the rows' own: the links are placed in the columns laid out for the language.
  OnRefresh(frame, [this](bool force) {
    if (force) LayOutColumns();
  });

  const int left = kRowsBox.Left + kInset;
  const int width = kRowsBox.Width - 2 * kInset;
  int top = kRowsBox.Top + kInset;
  for (const HotkeyPageRow& row : kHotkeyPageRows) {
    const Hotkey& hotkey = program.Options.HotkeyFor(row.Action);
    const Box box{left, top, width, kRowHeight};
    Row& shown = rows_.emplace_back();
    shown.Name = AddLabel(DescribeHotkey(row.Action).PageName, box);
    shown.Modifier = AddText(box, [&hotkey] { return ToUtf16(hotkey.ModifierName); });
    shown.Plus = AddLabel("+", box, SS_LEFT, context.BoldFont);
    shown.Key = AddText(box, [&hotkey] { return ToUtf16(hotkey.KeyName); });
    for (const HWND bold : {shown.Modifier, shown.Key}) {
      SendMessageW(bold, WM_SETFONT, reinterpret_cast<WPARAM>(context.BoldFont), FALSE);
    }

    const HWND link = shown.Link = AddLinkButton(row.EditCaption, box);
    SetTextColour(link, [&hotkey] {
      return hotkey.Enabled ? ThemeColour(kEnabledBlue, COLOR_HOTLIGHT)
                            : ThemeColour(kDisabledRed, COLOR_GRAYTEXT);
    });
    // A disabled hotkey says so in a word right after its link, not by the link's colour alone.
    const HWND state = shown.State = AddLabel("(disabled)", box);
    SetTextColour(state, [] { return GetSysColor(COLOR_GRAYTEXT); });
    OnRefresh(link, [this, link, state, &hotkey, row,
                     shown = Shown<bool, std::string, std::string>()](bool force) mutable {
      if (!shown.Differs(force, hotkey.Enabled, hotkey.ModifierName, hotkey.KeyName)) return;
      InvalidateRect(link, nullptr, TRUE);
      PlaceState(link, state);
      ShowWindow(state, hotkey.Enabled ? SW_HIDE : SW_SHOWNA);
      NameForScreenReaders(link, RowName(row.Action, hotkey), TranslatedText(row.EditCaption));
    });
    OnCommand(link, [this, link, &program, action = row.Action](WORD code) {
      if (code == BN_CLICKED) {
        Change(link, [&program, action] { program.HotkeyEditor.OpenHotkeyEditor(action); });
      }
    });
    top += kRowHeight;
  }
  LayOutColumns();
}

void HotkeysPage::LayOutColumns() const {
  int nameWidth = 0;
  for (const Row& row : rows_) nameWidth = std::max(nameWidth, TextWidth(row.Name, context_.Font));
  const int nameLeft = Scaled(kRowsBox.Left + kInset);
  const int modifierLeft = nameLeft + nameWidth + Scaled(kColumnGap);
  const int plusLeft = modifierLeft + Scaled(WidestBoldToken(kModifierNames) + kTokenGap);
  const int keyLeft = plusLeft + Scaled(kPlusWidth);
  const int linkLeft = keyLeft + Scaled(WidestBoldToken(kKeyNames) + kTokenGap);
  const int rowsRight = Scaled(kRowsBox.Left + kRowsBox.Width - kInset);
  const auto place = [this](HWND control, int x, int right) {
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    SetWindowPos(control, nullptr, x, bounds.top, std::max(right - x, 0),
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  };
  for (const Row& row : rows_) {
    place(row.Name, nameLeft, modifierLeft);
    place(row.Modifier, modifierLeft, plusLeft);
    place(row.Plus, plusLeft, keyLeft);
    place(row.Key, keyLeft, linkLeft);
    place(row.Link, linkLeft, rowsRight);
    PlaceState(row.Link, row.State);
  }
}

// The link as wide as its caption, and the word after it up to the rows' right edge.
void HotkeysPage::PlaceState(HWND link, HWND state) const {
  RECT bounds{};
  GetWindowRect(link, &bounds);
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&bounds), 2);
  const int rowsRight = Scaled(kRowsBox.Left + kRowsBox.Width - kInset);
  const int linkWidth = std::min<int>(TextWidth(link, context_.LinkFont) + Scaled(2),
                                      rowsRight - bounds.left);
  const int height = bounds.bottom - bounds.top;
  SetWindowPos(link, nullptr, bounds.left, bounds.top, linkWidth, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  const int stateLeft = bounds.left + linkWidth + Scaled(kStateGap);
  SetWindowPos(state, nullptr, stateLeft, bounds.top, std::max(rowsRight - stateLeft, 0), height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vellora::win32
