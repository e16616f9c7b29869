#include <gtest/gtest.h>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"
#include "settings/ProfileNames.h"

namespace vellora {
namespace {

TEST(ProfileNames, OnlyPlainFileNamesInTheProfilesFolder) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"Work", true},         {"Café 2", true},      {"v1.2", true},
      {"", false},            {"..", false},         {"../Current", false},
      {"a\\b", false},        {"a/b", false},        {"C:evil", false},
      {"what?", false},       {"tab\there", false},  {"CON", false},
      {"con.backup", false},  {"LPT9", false},       {"COM0", true},
      {"trailing ", false},   {"trailing.", false},  {"Console", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSafeProfileName(c.name), c.safe);
  }
}

class ProfileStepsTest : public testing::Test {
 protected:
  void SetUp() override {
    Profile("Current", "CheckBoxShowInfoOnTheGlass_Checked=TRUE");
    Profile("Work", "JvSpinEditZoomFactor_Value=00000000000000C00140");  // 6
    Profile("Home", "JvSpinEditZoomFactor_Value=00000000000000800140");  // 4
    system.files.files[system.files.exeFolder + "\\Profiles/ProfilesList.ini"] =
        "[FormOptions]\r\nComboBoxProfiles_ItemIndex=0\r\n\r\n"
        "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]\r\n"
        "Item0=Current\r\nItem1=Work\r\nItem2=Home\r\nCount=3\r\n";
    program = system.Start();
    system.Advance(1000);
  }
  void Profile(const std::string& name, const std::string& line) {
    system.files.files[system.files.exeFolder + "\\Profiles/" + name + ".ini"] =
        "[FormOptions]\r\n" + line + "\r\n";
  }
  const std::string& Posted() { return program->Glass.State.StatusMessage.Text; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(ProfileStepsTest, NextStopsAtTheLastProfile) {
  DispatchHotkey(*program, HotkeyId(HotkeyAction::ProfileNext));
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 6);
  EXPECT_EQ(Posted(), "Loaded profile : Work");
  EXPECT_EQ(program->CurrentProfileName, "Work");
  EXPECT_EQ(program->InformationLine, "Profile \"Work\" loaded.");

  program->LoadNextProfile();
  program->Options.ZoomFactor.SetValue(2);
  program->LoadNextProfile();
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 4) << "the last profile is loaded again";
  EXPECT_EQ(Posted(), "Home is the last profile");
  EXPECT_EQ(system.hotkeys.registered.size(), 19u);
}

TEST_F(ProfileStepsTest, PreviousOnTheFirstReloadsCurrent) {
  program->Options.ZoomFactor.SetValue(9);
  DispatchHotkey(*program, HotkeyId(HotkeyAction::ProfilePrevious));
  EXPECT_EQ(Posted(), "Current is the first profile");
  EXPECT_EQ(program->Profiles.Selected, 0);
}

TEST_F(ProfileStepsTest, AnUnsafeNameFromTheListIsRefused) {
  program->Profiles.Names.push_back("..\\..\\Windows\\win");
  program->Profiles.Selected = 2;
  const auto filesBefore = system.files.files;
  program->LoadNextProfile();
  EXPECT_EQ(program->InformationLine,
            "Profile name \"..\\..\\Windows\\win\" is not a valid file name.");
  EXPECT_EQ(system.files.files, filesBefore) << "nothing is read back or written";
  EXPECT_EQ(program->CurrentProfileName, "Current");
}

}  // namespace
}  // namespace vellora
