// Starting with Windows on the fake system: the shortcut in the Startup folder is made and
// deleted by the option, whoever changes it.

#include "app/StartWithWindows.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

constexpr const char* kLink = "C:\\Users\\Ada\\Start Menu\\Programs\\startup\\Vellora.lnk";

TEST(StartupShortcutPath, TheUserProfileOrNothing) {
  EXPECT_EQ(StartupShortcutPath("C:\\Users\\Ada"), kLink);
  EXPECT_EQ(StartupShortcutPath(std::nullopt), "\\Start Menu\\Programs\\startup\\Vellora.lnk");
}

class StartWithWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    system.files.folders.insert("C:\\Users\\Ada\\Start Menu\\Programs\\startup");
    system.files.currentDirectory = "D:\\Tools";
  }
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(StartWithWindowsTest, EveryStartMakesTheShortcutToTheCurrentDirectoryAgain) {
  Start("CheckBoxStartOnWindowsStartup_Checked=TRUE\r\n");
  EXPECT_EQ(system.files.files.at(kLink), "D:\\Tools\\Vellora.exe") << "whether it is there or not";

  program->Options.StartWithWindows.SetChecked(false);
  EXPECT_FALSE(system.files.FileExists(kLink));
  program->Options.StartWithWindows.SetChecked(true);
  program->RestoreDefaults();
  EXPECT_FALSE(system.files.FileExists(kLink)) << "restore defaults switches it off";
}

TEST_F(StartWithWindowsTest, AShellWithoutShortcutsFailsAClickButNotALoad) {
  system.shell.shellAvailable = false;
  Start("CheckBoxStartOnWindowsStartup_Checked=TRUE\r\nCheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n");
  EXPECT_TRUE(program->Options.StartWithWindows.Checked()) << "the option stays on";
  EXPECT_TRUE(program->Options.ShowInfoOnGlass.Checked()) << "the load went on";
  EXPECT_TRUE(system.dialogs.messages.empty());

  program->Options.StartWithWindows.SetChecked(false);
  RunReaction(system.dialogs, [&] { program->Options.StartWithWindows.SetChecked(true); });
  EXPECT_EQ(system.dialogs.messages, (std::vector<std::string>{"Class not registered"}));
}

TEST_F(StartWithWindowsTest, AMissingStartupFolderMakesNoShortcutAndNoFuss) {
  system.files.folders.erase("C:\\Users\\Ada\\Start Menu\\Programs\\startup");
  Start("CheckBoxStartOnWindowsStartup_Checked=TRUE\r\n");
  EXPECT_FALSE(system.files.FileExists(kLink));
  EXPECT_TRUE(system.dialogs.messages.empty());
  program->Options.StartWithWindows.SetChecked(false);
}

}  // namespace
}  // namespace vellora
