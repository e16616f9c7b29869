// The hotkey editor: opening it on an action, Confirm's rules for a combination, disabling,
// Abort, and the warning for a combination that takes typing from other programs.

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "hotkeys/HotkeyEditor.h"
#include "hotkeys/HotkeyRegistration.h"

namespace vellora {
namespace {

// Drives the program's HotkeyEditor as its window would: open it on an action, set the list
// indexes, tick Enable, then call Confirm or Abort, with the standing hotkeys already registered
// on the fake system.
class HotkeyEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    program = system.Start();
    system.Advance(1000);
  }
  // HotkeyOf returns the stored hotkey by reference, so a test can change a name or Enabled before
  // it opens the editor.
  Hotkey& HotkeyOf(HotkeyAction action) { return program->Options.HotkeyFor(action); }
  // Opens the editor on the action and picks the combination in its lists.
  void Edit(HotkeyAction action, int modifier, int key) {
    editor().OpenHotkeyEditor(action);
    editor().ModifierIndex = modifier;
    editor().KeyIndex = key;
  }
  HotkeyEditor& editor() { return program->HotkeyEditor; }
  // at() throws when the id is not registered, which fails the test; tests that expect absence use
  // contains() instead.
  std::pair<unsigned, unsigned> Registered(HotkeyAction action) {
    return system.hotkeys.registered.at(HotkeyId(action));
  }

  // These are indexes into the editor's modifier and key lists, as ModifierIndex and KeyIndex take
  // them; -1 means no key chosen.
  static constexpr int kNone = 0, kCtrl = 2, kShift = 3, kWin = 4, kCtrlAltWin = 12;
  static constexpr int kKeyG = 6, kKeyQ = 16, kKeyF1 = 26;

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(HotkeyEditorTest, OpeningFillsTheEditorFromTheActionAndSwitchesActions) {
  // The lower-case "shift" must still select the list's SHIFT entry at index 3.
  HotkeyOf(HotkeyAction::Grayscale).ModifierName = "shift";  // names match without case
  editor().OpenHotkeyEditor(HotkeyAction::Grayscale);
  EXPECT_TRUE(system.hotkeyEditorWindow.visible);
  EXPECT_EQ(editor().ActionName, "Toggle grayscale");
  EXPECT_EQ(editor().ModifierIndex, kShift);
  EXPECT_EQ(editor().KeyIndex, 1);
  EXPECT_TRUE(editor().Enable);

  HotkeyOf(HotkeyAction::ZoomInc).Enabled = false;
  // A key name outside the key list leaves KeyIndex at -1, while the modifier index still comes
  // from the stored modifier.
  HotkeyOf(HotkeyAction::ZoomInc).KeyName = "F13";  // only an edited file holds such a name
  editor().OpenHotkeyEditor(HotkeyAction::ZoomInc);
  EXPECT_EQ(editor().EditedAction, HotkeyAction::ZoomInc);
  EXPECT_EQ(editor().ActionName, "Zoom increase");
  EXPECT_EQ(editor().ModifierIndex, kCtrlAltWin);
  EXPECT_EQ(editor().KeyIndex, -1);
  EXPECT_FALSE(editor().Enable);
}

TEST_F(HotkeyEditorTest, ConfirmTakesAFreeCombinationAndRegistersAgain) {
  Edit(HotkeyAction::Glass, kCtrl, kKeyQ);
  editor().ConfirmHotkeyEdit();
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).ModifierName, "CTRL");
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).KeyName, "Q");
  // CTRL is flag 2, and the registration adds kModNoRepeat to it.
  EXPECT_EQ(Registered(HotkeyAction::Glass), (std::pair<unsigned, unsigned>{2 | kModNoRepeat, 'Q'}));
  EXPECT_FALSE(system.hotkeyEditorWindow.visible);
  EXPECT_TRUE(system.dialogs.messages.empty());
}

TEST_F(HotkeyEditorTest, ConfirmRefusesTheCombinationOfAnotherEnabledHotkey) {
  Edit(HotkeyAction::Cursor, kCtrlAltWin, kKeyG);  // Toggle glass holds CTRL+ALT+WIN+G
  editor().ConfirmHotkeyEdit();
  // The message is the only dialog shown, and Cursor keeps both its stored name and its
  // registration, flags 11 (CTRL+ALT+WIN) with C.
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{std::string(kCombinationAssigned)});
  EXPECT_TRUE(system.hotkeyEditorWindow.visible) << "the editor stays open for another choice";
  EXPECT_EQ(HotkeyOf(HotkeyAction::Cursor).KeyName, "C");
  EXPECT_EQ(Registered(HotkeyAction::Cursor), (std::pair<unsigned, unsigned>{11 | kModNoRepeat, 'C'}));
}

// An edited file may name the Windows key in any way; the system would refuse the second one.
TEST_F(HotkeyEditorTest, CombinationsAreComparedByTheirModifierKeys) {
  // "Windows" is not a list name, so it reads as the Windows key alone, flag 8, the same flags
  // kWin gives; G with that modifier is therefore already taken.
  HotkeyOf(HotkeyAction::Glass).ModifierName = "Windows";
  Edit(HotkeyAction::Cursor, kWin, kKeyG);
  editor().ConfirmHotkeyEdit();
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{std::string(kCombinationAssigned)});
}

TEST_F(HotkeyEditorTest, TheEditedHotkeysOwnCombinationIsAccepted) {
  // The fake's registrations are cleared first, to show that Confirm registers every standing
  // hotkey again and not only the edited one.
  system.hotkeys.registered.clear();
  // Glass already holds CTRL+ALT+WIN+G, and its own combination must not count as taken.
  Edit(HotkeyAction::Glass, kCtrlAltWin, kKeyG);
  editor().ConfirmHotkeyEdit();
  EXPECT_TRUE(system.dialogs.messages.empty());
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount})
      << "every hotkey is registered again";
}

TEST_F(HotkeyEditorTest, ADisabledHotkeysCombinationIsFreeUntilItIsEnabledAgain) {
  // F1 with no modifier is registered as code 0x70, with kModNoRepeat as its only flag.
  Edit(HotkeyAction::ZoomInc, kNone, kKeyF1);
  editor().TickEnable(false);
  editor().ConfirmHotkeyEdit();
  EXPECT_FALSE(HotkeyOf(HotkeyAction::ZoomInc).Enabled);

  // A disabled hotkey holds no combination, so Exit may take F1 while ZoomInc is off.
  Edit(HotkeyAction::Exit, kNone, kKeyF1);  // the disabled ZoomInc's combination
  editor().ConfirmHotkeyEdit();
  EXPECT_TRUE(system.dialogs.messages.empty());
  EXPECT_EQ(Registered(HotkeyAction::Exit), (std::pair<unsigned, unsigned>{kModNoRepeat, 0x70}));
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::ZoomInc)));

  // Enabling ZoomInc again on F1 now clashes with Exit, so the whole edit is refused and Enabled
  // stays false.
  Edit(HotkeyAction::ZoomInc, kNone, kKeyF1);
  editor().TickEnable(true);
  editor().ConfirmHotkeyEdit();
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{std::string(kCombinationAssigned)});
  EXPECT_FALSE(HotkeyOf(HotkeyAction::ZoomInc).Enabled) << "a refused edit stays disabled";
}

TEST_F(HotkeyEditorTest, DisablingKeepsTheCombinationWhateverTheListsShow) {
  // The lists show CTRL+Q, but with Enable unticked, Confirm keeps the stored CTRL+ALT+WIN+N and
  // only unregisters Negative.
  Edit(HotkeyAction::Negative, kCtrl, kKeyQ);
  editor().TickEnable(false);
  editor().ConfirmHotkeyEdit();
  const Hotkey& negative = HotkeyOf(HotkeyAction::Negative);
  EXPECT_FALSE(negative.Enabled);
  EXPECT_EQ(negative.ModifierName + "+" + negative.KeyName, "CTRL+ALT+WIN+N");
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::Negative)));
  EXPECT_FALSE(system.hotkeyEditorWindow.visible);
}

TEST_F(HotkeyEditorTest, AnIncompleteCombinationIsReportedAndChangesNothing) {
  // KeyIndex -1 means no key is chosen.
  Edit(HotkeyAction::Web, kCtrl, -1);
  editor().ConfirmHotkeyEdit();
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{std::string(kCombinationIncomplete)});
  EXPECT_EQ(HotkeyOf(HotkeyAction::Web).ModifierName, "CTRL+ALT+WIN");
  EXPECT_TRUE(system.hotkeyEditorWindow.visible);
}

TEST_F(HotkeyEditorTest, AbortLeavesTheHotkeyAsItWas) {
  // Cleared first, so an empty map afterwards shows that Abort registered nothing again.
  system.hotkeys.registered.clear();
  Edit(HotkeyAction::Snapshot, kCtrl, kKeyQ);
  editor().TickEnable(false);
  // The lists and the Enable tick were changed, but Abort drops the changes: Snapshot stays
  // enabled on S.
  editor().Abort();
  EXPECT_TRUE(HotkeyOf(HotkeyAction::Snapshot).Enabled);
  EXPECT_EQ(HotkeyOf(HotkeyAction::Snapshot).KeyName, "S");
  EXPECT_TRUE(system.hotkeys.registered.empty()) << "nothing is registered again";
  EXPECT_FALSE(system.hotkeyEditorWindow.visible);
}

// CombinationWarning works on the stored names and returns kCombinationTakesTyping or an empty
// view; an empty modifier or an empty key never warns.
TEST(CombinationWarning, NamesTheCombinationsThatTakeTyping) {
  const struct {
    const char* modifier;
    const char* key;
    bool warns;
  } cases[] = {
      {"NONE", "F1", true},            // a key of every program
      {"NONE", "A", true},             // a small letter
      {"SHIFT", "G", true},            // a capital letter
      {"SHIFT", "F2", false},          // types nothing
      {"CTRL+ALT", "E", true},         // AltGr+E types the euro sign
      {"CTRL+ALT+SHIFT", "S", true},   // AltGr+Shift+S types a capital letter in Polish
      {"CTRL+ALT", "F5", false},       // types nothing
      {"CTRL+ALT+WIN", "G", false},    // the defaults take nothing
      {"ALT", "X", false},
      {"CTRL", "S", false},
      {"ALT+SHIFT", "A", false},
      {"", "G", false},                // no modifier chosen: no combination yet
      {"NONE", "", false},             // no key chosen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.modifier) + "+" + c.key);
    EXPECT_EQ(CombinationWarning(c.modifier, c.key),
              c.warns ? kCombinationTakesTyping : std::string_view());
  }
}

TEST_F(HotkeyEditorTest, TheWarningFollowsTheListsWhileTheHotkeyIsEnabled) {
  // Warning is expected at once, before Confirm, for SHIFT+G.
  Edit(HotkeyAction::Glass, kShift, kKeyG);
  EXPECT_EQ(editor().Warning(), kCombinationTakesTyping);
  // Warning reads the Enable tick and the list indexes as they stand, each time it is called.
  editor().TickEnable(false);
  EXPECT_EQ(editor().Warning(), std::string_view()) << "a disabled hotkey takes nothing";
  editor().TickEnable(true);
  editor().ModifierIndex = kCtrlAltWin;
  EXPECT_EQ(editor().Warning(), std::string_view());
  editor().ModifierIndex = kShift;
  // Confirm still stores SHIFT+G, despite the warning.
  editor().ConfirmHotkeyEdit();
  EXPECT_EQ(HotkeyOf(HotkeyAction::Glass).ModifierName, "SHIFT") << "a warning refuses nothing";
}

}  // namespace
}  // namespace vellora
