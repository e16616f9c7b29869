// The panning keys and the peek are held only while a glass whose view they move shows, and a
// refusal of the system is said once on the glass.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ViewHotkeys.h"
#include "fakes/FakePlatform.h"
#include "hotkeys/HotkeyRegistration.h"

namespace vellora {
namespace {

constexpr unsigned kCtrlAlt = kModControl | kModAlt;
constexpr unsigned kCtrlAltWin = kModControl | kModAlt | kModWin;

// Each test writes an ini file whose [FormOptions] section holds the given lines, starts the
// program on it, and then runs the fake clock before anything is checked.
class ViewHotkeysTest : public testing::Test {
 protected:
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
    system.Advance(100);
  }
  // Looks the action's id up among the ids the fake system holds as registered.
  bool Registered(HotkeyAction action) const {
    return system.hotkeys.registered.contains(HotkeyId(action));
  }
  // Which of the six are registered, in id order.
  std::string Held() const {
    std::string held;
    // The ids after the standing hotkeys are the six view keys. As the cases below show, the
    // second, third and fourth are right, up and down, and the last is the peek, so "+++++-" holds
    // every pan key but not the peek.
    for (int id = kStandingHotkeyCount + 1; id <= kHotkeyCount; ++id) {
      held += system.hotkeys.registered.contains(id) ? '+' : '-';
    }
    return held;
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

constexpr const char* kFullscreen = "TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n";
constexpr const char* kFixed =
    "CheckBoxShowGlassAtStart_Checked=TRUE\r\nRadioButtonUnderCursor_Checked=FALSE\r\n"
    "RadioButtonFixedPosition_Checked=TRUE\r\n";

// The key codes are Windows virtual-key codes: 0x25 to 0x28 are left, up, right and down, and 0x24
// is Home. Only the peek adds Win and the no-repeat flag.
TEST_F(ViewHotkeysTest, DefaultsAreCtrlAltArrowsAndHomeThatRepeatAndAPeekThatDoesNot) {
  Start(kFullscreen);
  const struct {
    HotkeyAction action;
    std::pair<unsigned, unsigned> combination;
  } cases[] = {
      {HotkeyAction::PanLeft, {kCtrlAlt, 0x25}},
      {HotkeyAction::PanRight, {kCtrlAlt, 0x27}},
      {HotkeyAction::PanUp, {kCtrlAlt, 0x26}},
      {HotkeyAction::PanDown, {kCtrlAlt, 0x28}},
      {HotkeyAction::PanBack, {kCtrlAlt, 0x24}},
      {HotkeyAction::Peek, {kCtrlAltWin | kModNoRepeat, 'P'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(HotkeyId(c.action));
    ASSERT_TRUE(Registered(c.action));
    EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(c.action)), c.combination);
  }
  // With fullscreen on, the registered set is exactly the standing hotkeys plus these six.
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kHotkeyCount});
}

TEST_F(ViewHotkeysTest, HeldOnlyWhileAGlassTheyMoveShows) {
  const struct {
    const char* why;
    std::string lines;
    const char* held;
  } cases[] = {
      {"fullscreen: all six", kFullscreen, "++++++"},
      {"at a fixed position: no peek", kFixed, "+++++-"},
      {"under the cursor: none", "CheckBoxShowGlassAtStart_Checked=TRUE\r\n", "------"},
      {"a hidden glass: none", "", "------"},
      {"panning off: the peek alone",
       std::string(kFullscreen) + "[Vellora]\r\nKeyboardPanning=FALSE\r\n", "-----+"},
      {"docked, which takes fullscreen mode's place: none",
       std::string(kFullscreen) + "[Vellora]\r\nDocked=TOP\r\n", "------"},
      {"a disabled key is not held",
       std::string(kFullscreen) + "[Vellora]\r\nPanUpHotkeyEnabled=FALSE\r\n", "++-+++"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The fixture keeps one fake system across cases, so the previous program is closed before the
    // next one starts; the first pass has no program yet.
    if (program) system.Close(*program);
    Start(c.lines);
    EXPECT_EQ(Held(), c.held);
  }
}

TEST_F(ViewHotkeysTest, HidingTheGlassOrLeavingTheModeGivesThemBack) {
  Start(kFullscreen);
  ASSERT_EQ(Held(), "++++++");
  // Hiding the glass gives back the six view keys at once, without a tick.
  program->ToggleGlass();
  EXPECT_EQ(Held(), "------");
  EXPECT_TRUE(Registered(HotkeyAction::Glass)) << "the standing hotkeys stay";
  program->ToggleGlass();
  EXPECT_EQ(Held(), "++++++");

  program->Options.FullscreenMode.SetChecked(false);
  system.Advance(100);
  EXPECT_EQ(Held(), "------");
  // Placement index 1 gives the same set as the fixed-position case above: the five pan keys
  // without the peek.
  program->Options.PlacementMode.Select(1);
  system.Advance(100);
  EXPECT_EQ(Held(), "+++++-");
  program->Options.KeyboardPanning.SetChecked(false);
  system.Advance(100);
  EXPECT_EQ(Held(), "------");

  system.Close(*program);
  // Closing gives back every hotkey, the standing ones included.
  EXPECT_TRUE(system.hotkeys.registered.empty());
}

TEST_F(ViewHotkeysTest, ANewCombinationIsRegisteredInPlaceOfTheOld) {
  Start(kFullscreen);
  // The key stays Right (0x27) and only the modifiers change; after a tick the new pair replaces
  // the old one under the same id.
  program->Options.HotkeyFor(HotkeyAction::PanRight).ModifierName = "CTRL+SHIFT";
  system.Advance(100);
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::PanRight)),
            (std::pair<unsigned, unsigned>{kModControl | kModShift, 0x27}));
}

// Also when the user wants no information on the glass, which is the case here.
TEST_F(ViewHotkeysTest, ARefusalIsSaidOnceARunOnTheGlassNotInABox) {
  const std::string refusal = "Unable to assign \"Pan right\" hotkey.";
  // The fake system refuses any combination in heldElsewhere, here Ctrl+Alt with Right and
  // Ctrl+Alt with Down.
  system.hotkeys.heldElsewhere.insert({kCtrlAlt, 0x27});
  system.hotkeys.heldElsewhere.insert({kCtrlAlt, 0x28});
  Start(kFullscreen);
  // Right and Down, the second and fourth, are missing; the others still register.
  EXPECT_EQ(Held(), "+-+-++");
  EXPECT_TRUE(system.dialogs.messages.empty());
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, refusal);
  // Each hide and show registers the keys again and meets the same refusals, yet the announcements
  // must not grow.
  for (int i = 0; i < 2; ++i) {
    program->ToggleGlass();
    program->ToggleGlass();
    system.Advance(100);
  }
  EXPECT_EQ(
      std::count(system.glassWindow.announced.begin(), system.glassWindow.announced.end(), refusal),
      1);
  EXPECT_EQ(std::count(system.glassWindow.announced.begin(), system.glassWindow.announced.end(),
                       "Unable to assign \"Pan down\" hotkey."),
            0)
      << "the second refusal is not said";
}

}  // namespace
}  // namespace vellora
