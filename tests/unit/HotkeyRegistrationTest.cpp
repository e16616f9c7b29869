// Hotkey names, the stored form of a hotkey, registration passes with their failures, and the
// offer of the default combinations to files that hold the former ones.

#include "hotkeys/HotkeyRegistration.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes/FakePlatform.h"
#include "hotkeys/DefaultHotkeys.h"
#include "hotkeys/HotkeyTable.h"

namespace vellora {
namespace {

// ALT is 1, CTRL 2, SHIFT 4 and WIN 8, and the list's joined names give their sums; any other
// text, including the empty name, gives 8.
TEST(HotkeyNames, ModifiersAndKeysByTheirNames) {
  const struct {
    const char* name;
    unsigned flags;
  } modifiers[] = {{"NONE", 0},          {"ALT", 1},           {"CTRL", 2},
                   {"SHIFT", 4},         {"WIN", 8},           {"CTRL+ALT", 3},
                   {"ALT+SHIFT", 5},     {"CTRL+ALT+WIN", 11}, {"ALT+SHIFT+WIN", 13},
                   // Windows keeps all four for Office: no name of the list.
                   {"CTRL+ALT+SHIFT+WIN", 8},
                   // Only the list's own names: another order, case or join is the Windows key.
                   {"ALT+CTRL", 8},      {"ctrl+alt", 8},      {"CTRL+ALT+", 8},
                   {"CTRL + ALT", 8},    {"shift", 8},         {"", 8}};
  for (const auto& m : modifiers) EXPECT_EQ(ModifierFlagsFromName(m.name), m.flags) << m.name;

  const struct {
    const char* name;
    unsigned code;
  } keys[] = {{"F1", 0x70},   {"F12", 0x7B},  {"f1", 0x66},   {"F13", 'F'},
              {"S", 'S'},     {"7", '7'},     {"", 0},        {"HOME", 0x24},
              {"LEFT", 0x25}, {"UP", 0x26},   {"RIGHT", 0x27}, {"DOWN", 0x28},
              // Only the list's own names: "Left" is the key L.
              {"Left", 'L'}};
  // F1 to F12 start at 0x70, HOME and the arrows have their own codes, a letter or digit gives its
  // character, and the empty name gives 0; other names, such as "F13" and "Left", give the code of
  // their first character.
  for (const auto& k : keys) EXPECT_EQ(KeyCodeFromName(k.name), k.code) << k.name;
}

// Each row's HotkeyId is its 1-based position, so the table's order fixes the ids that are
// registered and dispatched.
TEST(HotkeyTable, IdsOneToNineteenInTableOrder) {
  for (std::size_t i = 0; i < kHotkeyTable.size(); ++i) {
    EXPECT_EQ(HotkeyId(kHotkeyTable[i].Action), static_cast<int>(i) + 1);
  }
  EXPECT_EQ(DescribeHotkey(HotkeyAction::Snapshot).DefaultKey, "S");
  EXPECT_EQ(DescribeHotkey(HotkeyAction::ZoomInc).FormerModifier, "NONE");
}

// No two names may share flags, or two entries would name one combination; the largest is 14, so
// no name gives all four flags, which would be 15.
TEST(HotkeyNames, EveryModifierOfTheListHasFlagsOfItsOwn) {
  std::set<unsigned> flags;
  for (std::string_view name : kModifierNames) flags.insert(ModifierFlagsFromName(name));
  EXPECT_EQ(flags.size(), kModifierNames.size());
  EXPECT_EQ(*flags.rbegin(), 14u);
}

// Start writes the given lines under a [FormOptions] header at the current ini path and then
// starts the program, so the lines are read at start-up.
class HotkeyRegistrationTest : public testing::Test {
 protected:
  // A profile file with hotkey lines and link font colours of its own.
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
  }
  // Builds a section named after the link with "_Font" appended, holding only a Color key.
  static std::string LinkColour(const char* link, const char* colour) {
    return std::string("[FormOptions\\") + link + "_Font]\r\nColor=" + colour + "\r\n";
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(HotkeyRegistrationTest, FailuresAreReportedOnePerHotkeyInIdOrder) {
  // The fake system refuses flags 11 (CTRL+ALT+WIN) with G, as if another program held that
  // combination, so Glass fails.
  system.hotkeys.heldElsewhere.insert({11, 'G'});
  // Follow caret takes W and Exit takes N, each keeping its modifier, and Cursor is given an empty
  // key.
  Start("TntLabelFollowCaretVK_Caption=W\r\nTntLabelExitVK_Caption=N\r\n"
        "TntLabelCursorVK_Caption=\r\n");
  // One message per failing hotkey, in id order: Glass for the held combination, Cursor for the
  // empty key, Exit because Negative already holds N, and Follow caret.
  EXPECT_EQ(system.dialogs.messages,
            (std::vector<std::string>{"Unable to assign \"Toggle glass\" hotkey.",
                                      "Unable to assign \"Toggle cursor\" hotkey.",
                                      "Unable to assign \"Exit\" hotkey.",
                                      "Unable to assign \"Follow caret\" hotkey."}));
  // The four failures are left out of the registrations, and every other hotkey still registers.
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount} - 4);
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Negative)),
            (std::pair<unsigned, unsigned>{11 | kModNoRepeat, 'N'}))
      << "the lower id keeps the combination";
}

TEST_F(HotkeyRegistrationTest, ADisabledHotkeyIsNeitherRegisteredNorReported) {
  // The leading "\r\n" ends the header line; the red Color on Snapshot's link goes with Snapshot
  // being disabled, as the checks below show.
  Start("\r\n" + LinkColour("TntBitBtnTakeSnapshot", "clRed"));
  EXPECT_TRUE(system.dialogs.messages.empty());
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::Snapshot)));
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount} - 1);

  // Closing the program writes the profile, so the saved text can be searched.
  system.Close(*program);
  const std::string& saved = system.files.files[system.CurrentIniPath()];
  const std::size_t font = saved.find("[FormOptions\\TntBitBtnTakeSnapshot_Font]\r\n");
  ASSERT_NE(font, std::string::npos);
  // The search runs only up to the next "\r\n[", so it stays within Snapshot's own font section.
  EXPECT_NE(saved.substr(font, saved.find("\r\n[", font) - font).find("\r\nColor=clRed\r\n"),
            std::string::npos)
      << "a disabled hotkey keeps its red link";
  // The disabled hotkey's combination, CTRL+ALT+WIN with S, is still written.
  EXPECT_NE(saved.find("TntLabelSnapshotFS_Caption=CTRL+ALT+WIN\r\nTntLabelSnapshotVK_Caption=S\r\n"),
            std::string::npos);
}

TEST_F(HotkeyRegistrationTest, RestoreDefaultsKeepsWhatIsDisabled) {
  // Glass is moved to CTRL+Q, and Exit is disabled by its red link, before RestoreDefaults is
  // called.
  Start("TntLabelGlassFS_Caption=CTRL\r\nTntLabelGlassVK_Caption=Q\r\n" +
        LinkColour("TntBitBtnEditExit", "clRed"));
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Glass)),
            (std::pair<unsigned, unsigned>{2 | kModNoRepeat, 'Q'}));
  // RestoreDefaults brings Glass back to flags 11 with G, but Exit stays disabled and
  // unregistered.
  program->RestoreDefaults();
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Glass)),
            (std::pair<unsigned, unsigned>{11 | kModNoRepeat, 'G'}));
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::Exit)));
  system.Close(*program);
  // Closing the program is expected to unregister every hotkey.
  EXPECT_TRUE(system.hotkeys.registered.empty()) << "the end of the program releases them all";
}

// A held toggle would switch on and off at the keyboard's repeat rate; a held zoom, size or
// panning step goes on stepping. The panning keys and the peek wait for a glass that pans.
TEST_F(HotkeyRegistrationTest, OnlyTheStepsRepeatWhileHeld) {
  Start("");
  ASSERT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount});
  for (const HotkeyDescription& row : kHotkeyTable) {
    SCOPED_TRACE(row.ControlStem);
    // The range checks depend on enum order: the zoom and lens-size actions from ZoomInc to
    // LensHeightDec, and the panning ones from PanLeft to PanBack.
    const bool steps =
        (row.Action >= HotkeyAction::ZoomInc && row.Action <= HotkeyAction::LensHeightDec) ||
        (row.Action >= HotkeyAction::PanLeft && row.Action <= HotkeyAction::PanBack);
    EXPECT_EQ(HotkeyRepeats(row.Action), steps);
    // Actions for which HeldWhileViewShows is true are not registered at start, so their rows stop
    // here.
    if (HeldWhileViewShows(row.Action)) {
      EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(row.Action)));
      continue;
    }
    // Every other default is CTRL+ALT+WIN (flags 11) with the row's default key, plus kModNoRepeat
    // unless the action steps.
    EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(row.Action)),
              (std::pair<unsigned, unsigned>{11 | (steps ? 0 : kModNoRepeat),
                                             KeyCodeFromName(row.DefaultKey)}));
  }
}

// Every exit writes every hotkey, so a file from earlier use holds the former defaults, which
// take capital letters and function keys from every program.
class FormerDefaultsTest : public HotkeyRegistrationTest {
 protected:
  // Writes the FS and VK caption lines holding each row's former modifier and its default key;
  // rows with no former modifier are left out.
  static std::string FormerDefaults() {
    std::string lines;
    for (const HotkeyDescription& row : kHotkeyTable) {
      if (row.FormerModifier.empty()) continue;
      lines += "TntLabel" + std::string(row.ControlStem) + "FS_Caption=" +
               std::string(row.FormerModifier) + "\r\nTntLabel" + std::string(row.ControlStem) +
               "VK_Caption=" + std::string(row.DefaultKey) + "\r\n";
    }
    return lines;
  }
  std::string Saved() {
    // Closing the program writes the file, so Saved returns what the program stored.
    system.Close(*program);
    return system.files.files[system.CurrentIniPath()];
  }
};

TEST_F(FormerDefaultsTest, AreOfferedOnceAndTakenOnYes) {
  // The fake answers yes to the offer, so the program takes the defaults.
  system.dialogs.answerYes = true;
  Start(FormerDefaults());
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{std::string(kOfferDefaultHotkeys)});
  // Exit moves from its former modifier to CTRL+ALT+WIN with X.
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Exit)),
            (std::pair<unsigned, unsigned>{11 | kModNoRepeat, 'X'}));
  const std::string saved = Saved();
  EXPECT_NE(saved.find("TntLabelExitFS_Caption=CTRL+ALT+WIN\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nHotkeyDefaultsOffered=TRUE\r\n"), std::string::npos);
}

TEST_F(FormerDefaultsTest, AreKeptOnNoAndNotOfferedAgain) {
  // answerYes is not set here, so the offer is declined.
  Start(FormerDefaults());
  ASSERT_EQ(system.dialogs.messages.size(), 1u);
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Exit)),
            (std::pair<unsigned, unsigned>{4 | kModNoRepeat, 'X'}));
  const std::string saved = Saved();
  EXPECT_NE(saved.find("TntLabelExitFS_Caption=SHIFT\r\n"), std::string::npos);

  system.dialogs.messages.clear();
  // The program starts again on the file it saved, and the stored answer must stop a second offer.
  program = system.Start();
  system.Advance(1000);
  EXPECT_TRUE(system.dialogs.messages.empty()) << "the answer is stored";
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Exit)),
            (std::pair<unsigned, unsigned>{4 | kModNoRepeat, 'X'}));
}

TEST_F(FormerDefaultsTest, AreNotOfferedForAHotkeyOfTheUsersOwnOrAStoredAnswer) {
  std::string own = FormerDefaults();
  // The 29 characters replaced are exactly "TntLabelGlassFS_Caption=SHIFT"; a single hotkey that
  // differs from the former defaults is enough to stop the offer.
  own.replace(own.find("TntLabelGlassFS_Caption=SHIFT"), 29, "TntLabelGlassFS_Caption=CTRL");
  const std::string cases[] = {
      own,
      FormerDefaults() + "[Vellora]\r\nHotkeyDefaultsOffered=TRUE\r\n",
  };
  for (const std::string& file : cases) {
    SCOPED_TRACE(file.substr(file.size() - 40));
    // The previous case's program is closed before the next start.
    if (program) system.Close(*program);
    system.dialogs.messages.clear();
    Start(file);
    EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{});
    // Neither file gets the offer, so Exit keeps SHIFT's flag 4.
    EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Exit)).first, 4 | kModNoRepeat);
  }
}

}  // namespace
}  // namespace vellora
