/*
 * Checks IsSafeProfileName and Program's profile operations run on a fake system. ProfileStepsTest
 * starts the program with three profiles: Current, Work and Home. Steps go through hotkeys or
 * Program methods and report through InformationLine, the glass's status message and the fake
 * files. ProfileOperationsTest adds profile paths and the list file to check New, Update, Remove
 * and how the list is saved when the program closes.
 */
#include <gtest/gtest.h>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"
#include "settings/ProfileNames.h"

namespace vellora {
namespace {

// Names are refused when they are empty or '..', or contain a path separator, a drive colon, '?'
// or a tab. They are also refused when they end in a space or dot, or are a reserved device name
// in any case, even with an extension. COM0 and Console pass, so only the exact device names are
// refused.
TEST(ProfileNames, OnlyPlainFileNamesInTheProfilesFolder) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"Work", true},        {"Café 2", true},      {"v1.2", true},       {"", false},
      {"..", false},         {"../Current", false}, {"a\\b", false},      {"a/b", false},
      {"C:evil", false},     {"what?", false},      {"tab\there", false}, {"CON", false},
      {"con.backup", false}, {"LPT9", false},       {"COM0", true},       {"trailing ", false},
      {"trailing.", false},  {"Console", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSafeProfileName(c.name), c.safe);
  }
}

class ProfileStepsTest : public testing::Test {
 protected:
  void SetUp() override {
    system.PutThreeProfiles("CheckBoxShowInfoOnTheGlass_Checked=TRUE");
    program = system.Start();
    system.Advance(1000);
  }
  void Profile(const std::string& name, const std::string& line) { system.PutProfile(name, line); }
  const std::string& Posted() { return program->Glass.State.StatusMessage.Text; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(ProfileStepsTest, NextStopsAtTheLastProfile) {
  DispatchHotkey(*program, HotkeyId(HotkeyAction::ProfileNext));
  // Work's file sets zoom 6, so the hotkey loaded the profile after Current.
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 6);
  EXPECT_EQ(Posted(), "Loaded profile : Work");
  EXPECT_EQ(program->CurrentProfileName, "Work");
  EXPECT_EQ(program->InformationLine, "Profile \"Work\" loaded.");

  program->LoadNextProfile();
  program->Options.ZoomFactor.SetValue(2);
  // At Home, the last profile, a further step reloads it, replacing the zoom of 2 with Home's 4.
  program->LoadNextProfile();
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 4) << "the last profile is loaded again";
  EXPECT_EQ(Posted(), "Home is the last profile");
  // After three loads, the registered hotkeys still number kStandingHotkeyCount.
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount});
}

TEST_F(ProfileStepsTest, PreviousOnTheFirstReloadsCurrent) {
  program->Options.ZoomFactor.SetValue(9);
  // Stepping back from Current, at index 0, reports it and keeps the selection at 0.
  DispatchHotkey(*program, HotkeyId(HotkeyAction::ProfilePrevious));
  EXPECT_EQ(Posted(), "Current is the first profile");
  EXPECT_EQ(program->Profiles.Selected, 0);
}

TEST_F(ProfileStepsTest, AnUnsafeNameFromTheListIsRefused) {
  // The unsafe name becomes index 3, the step after Selected = 2, and is refused before any file
  // is touched.
  program->Profiles.Names.push_back("..\\..\\Windows\\win");
  program->Profiles.Selected = 2;
  const auto filesBefore = system.files.files;
  program->LoadNextProfile();
  EXPECT_EQ(program->InformationLine,
            "Profile name \"..\\..\\Windows\\win\" is not a valid file name.");
  EXPECT_EQ(system.files.files, filesBefore) << "nothing is read back or written";
  EXPECT_EQ(program->CurrentProfileName, "Current");
}

class ProfileOperationsTest : public ProfileStepsTest {
 protected:
  std::string Path(const std::string& name) { return system.ProfilePath(name); }
  std::vector<std::string> Names() { return program->Profiles.Names; }
  std::string ListFile() { return system.files.files[system.ProfileListPath()]; }
};

// With the name left in NewProfileName at start, the new entry is appended and selected, and its
// file holds the present zoom.
TEST_F(ProfileOperationsTest, NewSavesThePresentSettingsUnderTheName) {
  program->Options.ZoomFactor.SetValue(7);
  program->NewProfile();
  EXPECT_EQ(program->InformationLine, "Profile \"New profile name\" saved.");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Current", "Work", "Home", "New profile name"}));
  EXPECT_EQ(program->Profiles.Selected, 3);
  EXPECT_NE(system.files.files[Path("New profile name")].find(
                "JvSpinEditZoomFactor_Value=00000000000000E00140"),
            std::string::npos);
}

// Orphan has a file but no list entry, yet New still refuses it; none of these refusals changes
// the list or any file.
TEST_F(ProfileOperationsTest, NewRefusesWhatItCannotSave) {
  Profile("Orphan", "");
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {
      {"", "Give a name to your new profile"},
      {"Orphan", "Profile \"Orphan\" already exists. Use a different profile name"},
      {"..\\Current", "Profile name \"..\\Current\" is not a valid file name."},
      {"NUL", "Profile name \"NUL\" is not a valid file name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto filesBefore = system.files.files;
    program->NewProfileName = c.name;
    program->NewProfile();
    EXPECT_EQ(program->InformationLine, c.line);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Current", "Work", "Home"}));
    EXPECT_EQ(system.files.files, filesBefore);
  }
}

// With Work's file gone, New accepts the name again, so the list holds Work twice and Selected
// points at index 1, the first of them.
TEST_F(ProfileOperationsTest, NewChecksTheFileNotTheList) {
  system.files.files.erase(Path("Work"));
  program->NewProfileName = "Work";
  program->NewProfile();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Current", "Work", "Home", "Work"}));
  EXPECT_EQ(program->Profiles.Selected, 1) << "the first entry of that name";
  EXPECT_TRUE(system.files.FileExists(Path("Work")));
}

// Update writes the present settings to the selected Home profile, and a later load restores them:
// 7 over the 3 set just before.
TEST_F(ProfileOperationsTest, SelectThenUpdateOverwritesTheSelectedProfile) {
  program->SelectProfile(2);
  EXPECT_EQ(program->InformationLine, "Now you can Load, update or remove the \"Home\" profile.");
  program->Options.ZoomFactor.SetValue(7);
  program->UpdateProfile();
  EXPECT_EQ(program->InformationLine, "Profile \"Home\" updated.");
  program->Options.ZoomFactor.SetValue(3);
  program->LoadSelectedProfile();
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 7);
}

// Current, at index 0, can't be removed. A selected profile whose file is gone is reported and
// stays in the list.
TEST_F(ProfileOperationsTest, RemoveKeepsCurrentAndReportsAMissingFile) {
  program->SelectProfile(0);
  program->RemoveProfile();
  EXPECT_EQ(program->InformationLine, "You can not delete the \"Current\" profile");
  EXPECT_TRUE(system.files.FileExists(Path("Current")));

  system.files.files.erase(Path("Home"));
  program->SelectProfile(2);
  program->RemoveProfile();
  EXPECT_EQ(program->InformationLine, "Profile not found");
  EXPECT_EQ(Names().size(), 3u);
}

// Removing Work deletes its file and list entry and selects index 0, while CurrentProfileName
// keeps the last loaded name.
TEST_F(ProfileOperationsTest, RemoveDeletesTheFileAndSelectsCurrent) {
  program->SelectProfile(1);
  program->LoadSelectedProfile();
  program->RemoveProfile();
  EXPECT_EQ(program->InformationLine, "Profile removed");
  EXPECT_FALSE(system.files.FileExists(Path("Work")));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Current", "Home"}));
  EXPECT_EQ(program->Profiles.Selected, 0);
  EXPECT_EQ(program->CurrentProfileName, "Work") << "the name of the profile loaded last";
}

// The list file written at close matches the list as it stood at OnOptionsClosed. The first new
// profile and its index 3 are in it; the later one is not.
TEST_F(ProfileOperationsTest, TheListIsKeptAsTheOptionsWindowLastClosed) {
  program->NewProfile();
  program->OnOptionsClosed();
  program->NewProfileName = "Later";
  program->NewProfile();
  system.Close(*program);
  EXPECT_NE(ListFile().find("Item3=New profile name"), std::string::npos);
  EXPECT_EQ(ListFile().find("Later"), std::string::npos);
  EXPECT_NE(ListFile().find("ComboBoxProfiles_ItemIndex=3"), std::string::npos);
}

// Without an OnOptionsClosed call, the list as it stands at close is saved.
TEST_F(ProfileOperationsTest, WithoutAClosedOptionsWindowTheListIsKeptAtTheEnd) {
  program->NewProfile();
  system.Close(*program);
  EXPECT_NE(ListFile().find("Item3=New profile name"), std::string::npos);
}

}  // namespace
}  // namespace vellora
