// The hotkey editor's window: its controls, how they show the core's editor, and a hotkey
// changed through the window as the user changes it.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "hotkeys/HotkeyEditor.h"
#include "i18n/AccessKeys.h"
#include "win32/HotkeyForm.h"

namespace vellora::win32 {
namespace {

using testing::ClassOf;
using testing::ClientBounds;
using testing::RecordingDialogs;
using testing::TextOf;

// Accepts every combination and keeps the latest modifiers and key code for each hotkey id, so
// tests can read what confirming registered.
class RecordingRegistrar final : public HotkeyRegistrar {
 public:
  bool Register(int id, unsigned modifiers, unsigned keyCode) override {
    registered[id] = {modifiers, keyCode};
    return true;
  }
  void Unregister(int id) override { registered.erase(id); }
  std::map<int, std::pair<unsigned, unsigned>> registered;
};

// Reads the text of the combo box entry at index entry into a 16-character buffer.
std::wstring EntryOf(HWND list, int entry) {
  wchar_t text[16] = {};
  SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(text));
  return text;
}

class HotkeyFormTest : public ::testing::Test {
 protected:
  // Binds before each test; the controls already exist without opening the editor, since
  // TheLongestModifierFitsItsList uses them directly.
  void SetUp() override { form.BindEditor(editor, dialogs); }

  // Finds the form's child shown with this text, through the shared test helper.
  HWND Child(const wchar_t* text) const {
    return testing::ChildShowing(form.Handle(), text);
  }
  // The first control, as in the tab order.
  HWND ActionName() const { return GetWindow(form.Handle(), GW_CHILD); }
  // The modifier list comes before the key list, as in the tab order.
  HWND ModifierList() const { return FindWindowExW(form.Handle(), nullptr, L"ComboBox", nullptr); }
  // The search starts after the modifier list, so it finds the second combo box.
  HWND KeyList() const {
    return FindWindowExW(form.Handle(), ModifierList(), L"ComboBox", nullptr);
  }
  // Picks an entry as a click in the list does.
  void Pick(HWND list, int entry) {
    // CB_SETCURSEL alone sends no CBN_SELCHANGE to the parent, so the notification a click would
    // produce is sent by hand.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    SendMessageW(form.Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(list), static_cast<WORD>(CBN_SELCHANGE)),
                 reinterpret_cast<LPARAM>(list));
  }
  bool Ticked() const { return SendMessageW(Child(L"Enable"), BM_GETCHECK, 0, 0) == BST_CHECKED; }
  // The settings entry for the action, which both the tests and the editor read and write.
  Hotkey& HotkeyOf(HotkeyAction action) { return settings.HotkeyFor(action); }
  void SetHotkey(HotkeyAction action, const char* modifier, const char* key, bool enabled) {
    Hotkey& hotkey = HotkeyOf(action);
    hotkey.ModifierName = modifier;
    hotkey.KeyName = key;
    hotkey.Enabled = enabled;
  }

  // Indices into kModifierNames; the tests confirm that kCtrl reads CTRL, kShift reads SHIFT, and
  // CTRL+ALT+WIN is the Glass default.
  static constexpr int kCtrl = 2, kShift = 3, kCtrlAltWin = 12;
  // Indices into kKeyNames, which starts at A: with A at 0, G is 6 and Q is 16.
  static constexpr int kKeyG = 6, kKeyQ = 16;

  ApplicationWindow application{L"Vellora hotkey editor test"};
  HotkeyForm form{application};
  Settings settings;
  RecordingRegistrar registrar;
  RecordingDialogs dialogs;
  // Declared last, so settings, form, registrar and dialogs are built before the editor that takes
  // them and destroyed after it.
  HotkeyEditor editor{settings, form, registrar, dialogs};
};

TEST_F(HotkeyFormTest, HoldsItsControlsAtTheirPlacesInTahoma) {
  editor.OpenHotkeyEditor(HotkeyAction::FlipHor);
  // Each list is as wide as its longest name needs, the key list 50 pixels at least; what follows
  // a list moves with it.
  const int modifierRight = ClientBounds(ModifierList()).right;
  const int keyRight = ClientBounds(KeyList()).right;
  // The key list starts 31 pixels past the modifier list's right edge, so its width is keyRight
  // minus that start.
  EXPECT_GE(keyRight - (modifierRight + 31), 50);
  // An 11-pixel margin after the key list sets the client's right edge, and Abort is placed
  // relative to it.
  const int right = keyRight + 11;
  RECT client{};
  GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, right);
  const struct {
    HWND control;
    const wchar_t* className;
    const wchar_t* text;
    RECT bounds;  // the height of a list is its font's
  } controls[] = {
      {ActionName(), L"Static", L"Toggle horizontal flip", {8, 26, 170, 53}},
      {Child(L"Enable"), L"Button", L"Enable", {26, 4, 123, 21}},
      {ModifierList(), L"ComboBox", L"CTRL+ALT+WIN", {176, 22, modifierRight, 0}},
      {Child(L"+"), L"Static", L"+", {modifierRight + 10, 25, modifierRight + 24, 42}},
      {KeyList(), L"ComboBox", L"H", {modifierRight + 31, 22, keyRight, 0}},
      {Child(L"Confirm"), L"Button", L"Confirm", {8, 80, 148, 105}},
      {Child(L"Abort"), L"Button", L"Abort", {right - 151, 80, right - 11, 105}},
  };
  for (const auto& control : controls) {
    SCOPED_TRACE(::testing::PrintToString(control.text));
    ASSERT_NE(control.control, nullptr);
    EXPECT_EQ(ClassOf(control.control), control.className);
    EXPECT_EQ(ShownCaption(TextOf(control.control)), control.text);
    const RECT bounds = ClientBounds(control.control);
    EXPECT_EQ(bounds.left, control.bounds.left);
    EXPECT_EQ(bounds.top, control.bounds.top);
    EXPECT_EQ(bounds.right, control.bounds.right);
    // A bottom of 0 in the table marks a list, whose height is not checked.
    if (control.bounds.bottom != 0) {
      EXPECT_EQ(bounds.bottom, control.bounds.bottom);
    }
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    GetObjectW(font, sizeof(description), &description);
    EXPECT_STREQ(description.lfFaceName, L"Tahoma");
  }
  // Confirm is the default push button, the one Enter triggers in
  // EnterConfirmsAndEscapeAbortsAsInADialog.
  EXPECT_TRUE(GetWindowLongPtrW(Child(L"Confirm"), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(HotkeyFormTest, TheLongestActionNameFitsItsText) {
  editor.OpenHotkeyEditor(HotkeyAction::FlipHor);
  const HWND name = ActionName();
  const std::wstring text = TextOf(name);
  ASSERT_EQ(text, L"Toggle horizontal flip");
  const HDC dc = GetDC(name);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(name, WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(name, dc);
  RECT client{};
  GetClientRect(name, &client);
  // The name's measured width in its own font must fit within the label's client width.
  EXPECT_LE(extent.cx, client.right);
}

// A drop-down list's arrow and edges beside its text.
constexpr int kListRoom = 24;

TEST_F(HotkeyFormTest, TheLongestModifierFitsItsList) {
  const HWND list = ModifierList();
  const HDC dc = GetDC(list);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (const std::string_view name : kModifierNames) {
    const std::wstring text(name.begin(), name.end());
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    widest = std::max<int>(widest, extent.cx);
  }
  SelectObject(dc, previous);
  ReleaseDC(list, dc);
  RECT client{};
  GetClientRect(list, &client);
  // The widest modifier name, plus the list's arrow and edges, must fit inside the list.
  EXPECT_LE(widest + kListRoom, client.right);
}

// A combination that takes typing from other programs is warned of below the lists, and it is
// the lists' description for screen readers; confirming it is still allowed.
TEST_F(HotkeyFormTest, WarnsOfACombinationThatTakesTyping) {
  // Widens each byte of the text into one wide character so it can be compared with window text.
  const std::wstring text(kCombinationTakesTyping.begin(), kCombinationTakesTyping.end());
  editor.OpenHotkeyEditor(HotkeyAction::Glass);
  Pick(ModifierList(), kShift);
  const HWND warning = Child(text.c_str());
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(IsWindowVisible(warning));
  Pick(ModifierList(), kCtrlAltWin);
  EXPECT_FALSE(IsWindowVisible(warning)) << "the default takes no typing";
  Pick(ModifierList(), kShift);
  RECT client{};
  GetClientRect(form.Handle(), &client);
  // The warning must stay within the window and end above the buttons.
  EXPECT_LE(ClientBounds(warning).right, client.right);
  EXPECT_LE(ClientBounds(warning).bottom, ClientBounds(Child(L"Confirm")).top);
  // Confirming while the warning shows still saves SHIFT.
  SendMessageW(Child(L"Confirm"), BM_CLICK, 0, 0);
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).ModifierName, "SHIFT");
}

TEST_F(HotkeyFormTest, TheListsOfferTheModifiersAndKeysWithoutTyping) {
  const struct {
    HWND list;
    std::span<const std::string_view> entries;
  } lists[] = {{ModifierList(), kModifierNames}, {KeyList(), kKeyNames}};
  for (const auto& list : lists) {
    // The low two style bits select the combo kind: CBS_DROPDOWNLIST, value 3, allows picking
    // only, unlike the editable field of CBS_DROPDOWN.
    EXPECT_EQ(GetWindowLongPtrW(list.list, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    // An ASSERT, since a count mismatch would make the entry reads below run past the list.
    ASSERT_EQ(SendMessageW(list.list, CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(list.entries.size()));
    for (std::size_t entry = 0; entry < list.entries.size(); ++entry) {
      const std::string_view name = list.entries[entry];
      EXPECT_EQ(EntryOf(list.list, static_cast<int>(entry)),
                std::wstring(name.begin(), name.end()));
    }
  }
  EXPECT_EQ(EntryOf(KeyList(), 0), L"A");
  EXPECT_EQ(EntryOf(KeyList(), 37), L"F12");
}

TEST_F(HotkeyFormTest, ShowsTheEditedHotkeyEachTimeItOpensAndTheListsFollowEnable) {
  SetHotkey(HotkeyAction::Negative, "CTRL", "N", false);
  editor.OpenHotkeyEditor(HotkeyAction::Negative);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
  EXPECT_EQ(TextOf(ActionName()), L"Toggle negative");
  EXPECT_EQ(TextOf(ModifierList()), L"CTRL");
  EXPECT_EQ(TextOf(KeyList()), L"N");
  EXPECT_FALSE(Ticked());
  // With the hotkey disabled, both lists are disabled too.
  EXPECT_FALSE(IsWindowEnabled(ModifierList()));
  EXPECT_FALSE(IsWindowEnabled(KeyList()));

  // BM_CLICK ticks the box as a user click does, and the editor's Enable and both lists follow it.
  SendMessageW(Child(L"Enable"), BM_CLICK, 0, 0);
  EXPECT_TRUE(editor.Enable);
  EXPECT_TRUE(Ticked());
  EXPECT_TRUE(IsWindowEnabled(ModifierList()));
  EXPECT_TRUE(IsWindowEnabled(KeyList()));

  // Opened for another action while it shows.
  editor.OpenHotkeyEditor(HotkeyAction::Glass);
  EXPECT_EQ(TextOf(ActionName()), L"Toggle glass");
  EXPECT_EQ(TextOf(ModifierList()), L"CTRL+ALT+WIN");
  EXPECT_EQ(TextOf(KeyList()), L"G");
  // The box stays ticked for Glass, whose hotkey in the untouched settings is enabled.
  EXPECT_TRUE(Ticked());
}

TEST_F(HotkeyFormTest, ConfirmTakesTheListsCombinationAndRefusesAnAssignedOne) {
  editor.OpenHotkeyEditor(HotkeyAction::Glass);
  Pick(ModifierList(), kCtrl);
  Pick(KeyList(), kKeyQ);
  SendMessageW(Child(L"Confirm"), BM_CLICK, 0, 0);
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).ModifierName, "CTRL");
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).KeyName, "Q");
  // Windows virtual-key codes for letters equal their uppercase ASCII, so Q registers as 'Q', with
  // MOD_NOREPEAT added to CTRL.
  EXPECT_EQ(registrar.registered.at(HotkeyId(HotkeyAction::Glass)),
            (std::pair<unsigned, unsigned>{MOD_CONTROL | MOD_NOREPEAT, 'Q'}));
  EXPECT_FALSE(IsWindowVisible(form.Handle()));
  EXPECT_TRUE(dialogs.messages.empty());

  // Glass now holds SHIFT+G, so offering the same combination to Cursor must be refused.
  SetHotkey(HotkeyAction::Glass, "SHIFT", "G", true);
  editor.OpenHotkeyEditor(HotkeyAction::Cursor);
  Pick(ModifierList(), kShift);
  Pick(KeyList(), kKeyG);
  SendMessageW(Child(L"Confirm"), BM_CLICK, 0, 0);
  // When refused, one message is shown, the form stays open and Cursor keeps its previous key C.
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string(kCombinationAssigned)});
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
  EXPECT_EQ(HotkeyOf(HotkeyAction::Cursor).KeyName, "C");
  EXPECT_EQ(TextOf(KeyList()), L"G") << "the window keeps the refused choice";
}

// The message loop hands the window's keys to IsDialogMessageW.
TEST_F(HotkeyFormTest, EnterConfirmsAndEscapeAbortsAsInADialog) {
  const struct {
    const char* name;
    WPARAM key;
    const char* keyName;
  } keys[] = {{"Enter", VK_RETURN, "Q"}, {"Escape", VK_ESCAPE, "G"}};
  // Each round starts from Glass as SHIFT+G and picks Q; Enter saves Q, while Escape leaves G.
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    SetHotkey(HotkeyAction::Glass, "SHIFT", "G", true);
    editor.OpenHotkeyEditor(HotkeyAction::Glass);
    Pick(KeyList(), kKeyQ);
    SetFocus(KeyList());
    // A key-down message built by hand and passed straight to IsDialogMessageW, as the loop would,
    // without posting it.
    MSG message{};
    message.hwnd = KeyList();
    message.message = WM_KEYDOWN;
    message.wParam = key.key;
    // IsDialogMessageW turns Enter into a click on the default button and Escape into IDCANCEL,
    // which the form handles as Abort, and returns nonzero once it has handled the message.
    EXPECT_TRUE(IsDialogMessageW(form.Handle(), &message));
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).KeyName, key.keyName);
  }
}

}  // namespace
}  // namespace vellora::win32
