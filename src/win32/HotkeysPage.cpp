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
constexpr int kInset = 8;
constexpr int kRowHeight = 19;
// The columns from left to right: action name, modifier, "+", key, edit link. The modifier
// column is as wide as the longest modifier name, the links take what is left.
constexpr int kNameWidth = 182;
constexpr int kTokenGap = 4;
constexpr int kPlusWidth = 14;
constexpr int kKeyWidth = 28;
// The gap between a link and the word that tells its hotkey is disabled.
constexpr int kStateGap = 4;

constexpr COLORREF kEnabledBlue = RGB(0, 0, 255);
constexpr COLORREF kDisabledRed = RGB(255, 0, 0);

// What a screen reader reads for a row's link: the action, its combination and its state, as in
// "Toggle glass, SHIFT+G, enabled".
std::wstring RowName(HotkeyAction action, const Hotkey& hotkey) {
  return TranslatedText(DescribeHotkey(action).PageName) + L", " +
         ToUtf16(hotkey.ModifierName + "+" + hotkey.KeyName) + L", " +
         TranslatedText(hotkey.Enabled ? "enabled" : "disabled");
}

}  // namespace

HotkeysPage::HotkeysPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Hotkeys", OptionsPicture::Hotkeys) {
  // Below every row, so that its frame never paints over them.
  const HWND frame =
      CreateControl(L"STATIC", {}, SS_LEFT | WS_CLIPSIBLINGS, kRowsBox, nullptr, WS_EX_CLIENTEDGE);
  SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  const int modifierWidth = WidestBoldToken(kModifierNames) + kTokenGap;
  const int modifierLeft = kRowsBox.Left + kInset + kNameWidth;
  const int plusLeft = modifierLeft + modifierWidth;
  const int keyLeft = plusLeft + kPlusWidth;
  const int linkLeft = keyLeft + kKeyWidth;
  const int linkWidth = kRowsBox.Left + kRowsBox.Width - kInset - linkLeft;
  int top = kRowsBox.Top + kInset;
  for (const HotkeyPageRow& row : kHotkeyPageRows) {
    const Hotkey& hotkey = program.Options.HotkeyFor(row.Action);
    AddLabel(DescribeHotkey(row.Action).PageName,
             {kRowsBox.Left + kInset, top, kNameWidth, kRowHeight});
    const HWND modifier = AddText({modifierLeft, top, modifierWidth, kRowHeight},
                                  [&hotkey] { return ToUtf16(hotkey.ModifierName); });
    AddLabel("+", {plusLeft, top, kPlusWidth, kRowHeight}, SS_LEFT, context.BoldFont);
    const HWND key = AddText({keyLeft, top, kKeyWidth, kRowHeight},
                             [&hotkey] { return ToUtf16(hotkey.KeyName); });
    for (const HWND bold : {modifier, key}) {
      SendMessageW(bold, WM_SETFONT, reinterpret_cast<WPARAM>(context.BoldFont), FALSE);
    }

    const HWND link = AddLinkButton(row.EditCaption, {linkLeft, top, linkWidth, kRowHeight});
    SetTextColour(link, [&hotkey] {
      return hotkey.Enabled ? ThemeColour(kEnabledBlue, COLOR_HOTLIGHT)
                            : ThemeColour(kDisabledRed, COLOR_GRAYTEXT);
    });
    // A disabled hotkey says so in a word right after its link, not by the link's colour alone.
    const HWND state = AddLabel("(disabled)", {linkLeft, top, linkWidth, kRowHeight});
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
}

// The link as wide as its caption, and the word after it up to the rows' right edge.
void HotkeysPage::PlaceState(HWND link, HWND state) const {
  RECT bounds{};
  GetWindowRect(link, &bounds);
  MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&bounds), 2);
  wchar_t caption[128];
  GetWindowTextW(link, caption, 128);
  const HDC dc = GetDC(link);
  const HGDIOBJ previous = SelectObject(dc, context_.LinkFont);
  RECT text{};
  DrawTextW(dc, caption, -1, &text, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(link, dc);
  const int rowsRight = Scaled(kRowsBox.Left + kRowsBox.Width - kInset);
  const int linkWidth = std::min<int>(text.right + Scaled(2), rowsRight - bounds.left);
  const int height = bounds.bottom - bounds.top;
  SetWindowPos(link, nullptr, bounds.left, bounds.top, linkWidth, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  const int stateLeft = bounds.left + linkWidth + Scaled(kStateGap);
  SetWindowPos(state, nullptr, stateLeft, bounds.top, std::max(rowsRight - stateLeft, 0), height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vellora::win32
