#include <gtest/gtest.h>
#include <windows.h>

// Its declarations build on those of windows.h.
#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ProgramForms.h"
#include "hotkeys/HotkeyTable.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"
#include "win32/PixelDensity.h"
#include "win32/TahomaFont.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

using testing::ClassOf;
using testing::TextOf;

// Room a control leaves its text, at 96 pixels per inch: a check box's box and gap, a push
// button's edges, a group box's caption indent, a drop-down list's arrow and edges, and an
// owner-drawn entry's picture or swatch.
constexpr int kCheckRoom = 16;
constexpr int kButtonEdges = 8;
constexpr int kPictureGap = 4;
constexpr int kGroupIndent = 10;
constexpr int kArrowRoom = 24;
constexpr int kEntryPictureRoom = 30;

struct Room {
  int Width = 0;
  int Height = 0;
  bool Wraps = false;
  bool Prefix = true;
};

SIZE Measure(HWND control, const std::wstring& text, const Room& room) {
  const HDC dc = GetDC(control);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, room.Wraps ? room.Width : 0, 0};
  const UINT format = DT_CALCRECT | DT_EXPANDTABS | (room.Wraps ? DT_WORDBREAK : DT_SINGLELINE) |
                      (room.Prefix ? 0 : DT_NOPREFIX);
  DrawTextW(dc, text.c_str(), -1, &bounds, format);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

BOOL CALLBACK AddDescendant(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> DescendantsOf(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, AddDescendant, reinterpret_cast<LPARAM>(&found));
  return found;
}

RECT BoundsIn(HWND parent, HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

// A group box's caption ends where a picture on its frame begins.
int GroupCaptionRoom(HWND group, int client, int density) {
  const HWND parent = GetParent(group);
  const RECT frame = BoundsIn(parent, group);
  int right = client;
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (ClassOf(sibling) != L"Static" || (GetWindowLongPtrW(sibling, GWL_STYLE) & SS_ICON) == 0) {
      continue;
    }
    const RECT picture = BoundsIn(parent, sibling);
    if (picture.top <= frame.top + Scaled(4, density) && picture.bottom > frame.top &&
        picture.left > frame.left && picture.left < frame.right) {
      right = std::min<int>(right, picture.left - frame.left);
    }
  }
  return right - Scaled(kGroupIndent, density);
}

// The room the control gives its text, or nothing for a control that shows no text of its own.
std::optional<Room> RoomOf(HWND control, int density) {
  RECT client{};
  GetClientRect(control, &client);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
  const std::wstring name = ClassOf(control);
  Room room{client.right, client.bottom};
  if (name == L"Static") {
    const DWORD type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP &&
        type != SS_SIMPLE) {
      return std::nullopt;
    }
    room.Wraps = type <= SS_RIGHT && (style & SS_CENTERIMAGE) == 0;
    room.Prefix = (style & SS_NOPREFIX) == 0;
    return room;
  }
  if (name == L"Button") {
    const DWORD type = style & BS_TYPEMASK;
    room.Wraps = (style & BS_MULTILINE) != 0;
    switch (type) {
      case BS_GROUPBOX:
        room.Width = GroupCaptionRoom(control, client.right, density);
        room.Height = client.bottom;
        return room;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
      case BS_3STATE:
      case BS_AUTO3STATE:
        room.Width -= Scaled(kCheckRoom, density);
        return room;
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON: {
        // A button of a picture alone shows no text; its caption is its name.
        if ((style & (BS_ICON | BS_BITMAP)) != 0) return std::nullopt;
        room.Width -= Scaled(kButtonEdges, density);
        const int picture = testing::ButtonPictureSize(control).cx;
        if (picture > 0) room.Width -= picture + Scaled(kPictureGap, density);
        return room;
      }
      case BS_OWNERDRAW:
        // A link: its caption on one line.
        return room;
      default:
        return std::nullopt;
    }
  }
  if (name == L"ComboBox") {
    room.Width -= Scaled(kArrowRoom, density);
    if ((style & CBS_OWNERDRAWFIXED) != 0) room.Width -= Scaled(kEntryPictureRoom, density);
    room.Height = static_cast<int>(SendMessageW(control, CB_GETITEMHEIGHT, 0, 0));
    return room;
  }
  return std::nullopt;
}

// The texts a control shows: its own, or each entry of a list.
std::vector<std::wstring> TextsOf(HWND control) {
  if (ClassOf(control) != L"ComboBox") return {TextOf(control)};
  std::vector<std::wstring> entries;
  const auto count = static_cast<int>(SendMessageW(control, CB_GETCOUNT, 0, 0));
  for (int entry = 0; entry < count; ++entry) {
    const auto length = static_cast<int>(SendMessageW(control, CB_GETLBTEXTLEN, entry, 0));
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    SendMessageW(control, CB_GETLBTEXT, entry, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    entries.push_back(text);
  }
  return entries;
}

// Each text of the window's shown controls, and of its tree's nodes, that needs more room than
// its control gives it.
std::vector<std::string> TextsThatDoNotFit(HWND window, int density) {
  std::vector<std::string> misfits;
  // A text that wraps tells also the width it takes on one line.
  const auto report = [&](HWND control, const std::wstring& text, SIZE needed, const Room& room) {
    std::string misfit = ToUtf8(ClassOf(control)) + " \"" + ToUtf8(text) + "\" needs " +
                         std::to_string(needed.cx) + "x" + std::to_string(needed.cy) + ", has " +
                         std::to_string(room.Width) + "x" + std::to_string(room.Height);
    if (room.Wraps) {
      const SIZE line =
          Measure(control, text, {.Width = 0, .Height = 0, .Wraps = false, .Prefix = room.Prefix});
      misfit += ", one line " + std::to_string(line.cx);
    }
    misfits.push_back(misfit);
  };
  for (const HWND control : DescendantsOf(window)) {
    if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_VISIBLE) == 0) continue;
    if (ClassOf(control) == WC_TREEVIEWW) {
      RECT client{};
      GetClientRect(control, &client);
      for (HTREEITEM item = TreeView_GetRoot(control); item != nullptr;
           item = TreeView_GetNextVisible(control, item)) {
        RECT text{};
        TreeView_GetItemRect(control, item, &text, TRUE);
        if (text.right > client.right) misfits.push_back("tree node too wide");
      }
      continue;
    }
    const std::optional<Room> room = RoomOf(control, density);
    if (!room) continue;
    for (const std::wstring& text : TextsOf(control)) {
      if (text.empty()) continue;
      const SIZE needed = Measure(control, text, *room);
      if (needed.cx > room->Width || needed.cy > room->Height) report(control, text, needed, *room);
    }
  }
  return misfits;
}

class TextFitTest : public testing::FormsInEveryLanguage {};

// Every text of every window and page, in every language, at the usual density and at 150%,
// shows whole in its control.
TEST_F(TextFitTest, EveryTextFitsItsControlInEveryLanguageAndDensity) {
  // Every hotkey disabled, so that each row shows the word that says so.
  for (Hotkey& hotkey : forms.program->Options.Hotkeys) hotkey.Enabled = false;
  // And the Glass page's note that the glass is not kept out of its own picture.
  forms.program->Glass.ShowsItself = true;
  forms.options.Show();
  forms.options.RefreshControls();
  const HWND options = forms.options.Handle();
  const HWND zone = forms.zone.Handle();
  const HWND hotkeys = forms.hotkeys.Handle();
  int from = ScreenPixelsPerInch();
  for (const int density : {96, 144}) {
    for (const HWND window : {options, zone, hotkeys})
      testing::ChangeDensity(window, from, density);
    from = density;
    for (const std::string_view language : kLanguageCodes) {
      testing::UseLanguage(language);
      forms.options.Retranslate();
      forms.zone.Retranslate();
      std::vector<std::string> misfits;
      for (const HWND window : {options, zone}) {
        const std::vector<std::string> found = TextsThatDoNotFit(window, density);
        misfits.insert(misfits.end(), found.begin(), found.end());
      }
      // The hotkey editor shows one action's name at a time.
      for (const HotkeyDescription& hotkey : kHotkeyTable) {
        forms.program->HotkeyEditor.ActionName = hotkey.PageName;
        forms.hotkeys.Retranslate();
        const std::vector<std::string> found = TextsThatDoNotFit(hotkeys, density);
        misfits.insert(misfits.end(), found.begin(), found.end());
      }
      std::sort(misfits.begin(), misfits.end());
      misfits.erase(std::unique(misfits.begin(), misfits.end()), misfits.end());
      for (const std::string& misfit : misfits) {
        ADD_FAILURE() << language << " at " << density << " pixels per inch: " << misfit;
      }
    }
  }
}

}  // namespace
}  // namespace vellora::win32
