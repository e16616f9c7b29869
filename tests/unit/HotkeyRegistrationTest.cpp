// Hotkey names, the stored form of a hotkey, and registration passes with their failures.

#include "hotkeys/HotkeyRegistration.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "hotkeys/HotkeyTable.h"

namespace vellora {
namespace {

TEST(HotkeyNames, ModifiersAndKeysByTheirNames) {
  const struct {
    const char* name;
    unsigned flags;
  } modifiers[] = {{"NONE", 0}, {"ALT", 1}, {"CTRL", 2}, {"SHIFT", 4},
                   {"WIN", 8},  {"shift", 8}, {"", 8}};
  for (const auto& m : modifiers) EXPECT_EQ(ModifierFlagsFromName(m.name), m.flags) << m.name;

  const struct {
    const char* name;
    unsigned code;
  } keys[] = {{"F1", 0x70}, {"F12", 0x7B}, {"f1", 0x66}, {"F13", 'F'}, {"S", 'S'},
              {"7", '7'},   {"", 0}};
  for (const auto& k : keys) EXPECT_EQ(KeyCodeFromName(k.name), k.code) << k.name;
}

TEST(HotkeyTable, IdsOneToNineteenInTableOrder) {
  for (std::size_t i = 0; i < kHotkeyTable.size(); ++i) {
    EXPECT_EQ(HotkeyId(kHotkeyTable[i].Action), static_cast<int>(i) + 1);
  }
  EXPECT_EQ(DescribeHotkey(HotkeyAction::Snapshot).DefaultKey, "S");
  EXPECT_EQ(DescribeHotkey(HotkeyAction::ZoomInc).DefaultModifier, "NONE");
}

class HotkeyRegistrationTest : public testing::Test {
 protected:
  // A profile file with hotkey lines and link font colours of its own.
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
  }
  static std::string LinkColour(const char* link, const char* colour) {
    return std::string("[FormOptions\\") + link + "_Font]\r\nColor=" + colour + "\r\n";
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(HotkeyRegistrationTest, FailuresAreReportedOnePerHotkeyInIdOrder) {
  system.hotkeys.heldElsewhere.insert({4, 'G'});
  Start("TntLabelFollowCaretVK_Caption=W\r\nTntLabelExitVK_Caption=N\r\n"
        "TntLabelCursorVK_Caption=\r\n");
  EXPECT_EQ(system.dialogs.messages,
            (std::vector<std::string>{"Unable to assign \"Toggle glass\" hotkey.",
                                      "Unable to assign \"Toggle cursor\" hotkey.",
                                      "Unable to assign \"Exit\" hotkey.",
                                      "Unable to assign \"Follow caret\" hotkey."}));
  EXPECT_EQ(system.hotkeys.registered.size(), 15u);
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Negative)),
            (std::pair<unsigned, unsigned>{4, 'N'})) << "the lower id keeps the combination";
}

TEST_F(HotkeyRegistrationTest, ADisabledHotkeyIsNeitherRegisteredNorReported) {
  Start("\r\n" + LinkColour("TntBitBtnTakeSnapshot", "clRed"));
  EXPECT_TRUE(system.dialogs.messages.empty());
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::Snapshot)));
  EXPECT_EQ(system.hotkeys.registered.size(), 18u);

  system.Close(*program);
  const std::string& saved = system.files.files[system.CurrentIniPath()];
  const std::size_t font = saved.find("[FormOptions\\TntBitBtnTakeSnapshot_Font]\r\n");
  ASSERT_NE(font, std::string::npos);
  EXPECT_NE(saved.substr(font, saved.find("\r\n[", font) - font).find("\r\nColor=clRed\r\n"),
            std::string::npos)
      << "a disabled hotkey keeps its red link";
  EXPECT_NE(saved.find("TntLabelSnapshotFS_Caption=SHIFT\r\nTntLabelSnapshotVK_Caption=S\r\n"),
            std::string::npos);
}

TEST_F(HotkeyRegistrationTest, RestoreDefaultsKeepsWhatIsDisabled) {
  Start("TntLabelGlassFS_Caption=CTRL\r\nTntLabelGlassVK_Caption=Q\r\n" +
        LinkColour("TntBitBtnEditExit", "clRed"));
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Glass)),
            (std::pair<unsigned, unsigned>{2, 'Q'}));
  program->RestoreDefaults();
  EXPECT_EQ(system.hotkeys.registered.at(HotkeyId(HotkeyAction::Glass)),
            (std::pair<unsigned, unsigned>{4, 'G'}));
  EXPECT_FALSE(system.hotkeys.registered.contains(HotkeyId(HotkeyAction::Exit)));
  system.Close(*program);
  EXPECT_TRUE(system.hotkeys.registered.empty()) << "the end of the program releases them all";
}

}  // namespace
}  // namespace vellora
