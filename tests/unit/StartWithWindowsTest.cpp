// Starting with Windows on the fake system: the shortcut in the Startup folder is made and
// deleted by the option, whoever changes it, and starts the program in its own folder.

#include <gtest/gtest.h>

#include "app/StartWithWindows.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

// SetUp creates this folder, which the fake shell names as the Startup folder by default.
constexpr const char* kStartup =
    "C:\\Users\\Ada\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
constexpr const char* kLink =
    "C:\\Users\\Ada\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\"
    "Vellora.lnk";

// When the shell names no Startup folder, the path is built from the shell's environment plus
// Start Menu\Programs\startup. With the environment cleared, the prefix is empty and the path
// starts with a backslash.
TEST(StartupShortcutPath, TheStartupFolderTheSystemNamesOrTheUsersPathToIt) {
  fakes::FakeFileSystem files;
  fakes::FakeShell shell(files);
  EXPECT_EQ(StartupShortcutPath(shell), kLink);
  shell.startupFolder = std::nullopt;
  EXPECT_EQ(StartupShortcutPath(shell),
            "C:\\Users\\Ada\\Start Menu\\Programs\\startup\\Vellora.lnk");
  shell.environment.clear();
  EXPECT_EQ(StartupShortcutPath(shell), "\\Start Menu\\Programs\\startup\\Vellora.lnk");
}

class StartWithWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    system.files.folders.insert(kStartup);
    system.files.exeFolder = "D:\\Tools";
  }
  // Each test writes its own ini lines before the program starts and loads them.
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

// Loading the checked option writes the shortcut, whose fake content is the target program's path.
// Unchecking deletes it, and RestoreDefaults turns the option off and deletes it as well.
TEST_F(StartWithWindowsTest, EveryStartMakesTheShortcutAgain) {
  Start("CheckBoxStartOnWindowsStartup_Checked=TRUE\r\n");
  EXPECT_EQ(system.files.files.at(kLink), "D:\\Tools\\Vellora.exe") << "whether it is there or not";

  program->Options.StartWithWindows.SetChecked(false);
  EXPECT_FALSE(system.files.FileExists(kLink));
  program->Options.StartWithWindows.SetChecked(true);
  program->RestoreDefaults();
  EXPECT_FALSE(system.files.FileExists(kLink)) << "restore defaults switches it off";
}

// A start at logon often runs in another folder, such as the system's: the shortcut it makes
// again must still start the program where it is.
TEST(StartWithWindows, TheShortcutStartsTheRunningProgramInItsFolder) {
  const struct {
    const char* exeFolder;
  } starts[] = {
      {"D:\\Tools"},
      {"C:\\Program Files\\Vellora"},
      {"E:\\Portable\\Vellora 1.3"},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.exeFolder);
    // Each folder gets a fresh fake system, so no shortcut carries over; the folder with spaces
    // and a dot shows that the path is kept whole.
    fakes::FakeSystem system;
    system.files.folders.insert(kStartup);
    system.files.exeFolder = start.exeFolder;
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxStartOnWindowsStartup_Checked=TRUE\r\n";
    const std::unique_ptr<Program> program = system.Start();
    system.Advance(1000);
    EXPECT_EQ(system.files.files.at(kLink), std::string(start.exeFolder) + "\\Vellora.exe");
    // shortcutFolders holds the working folder the shortcut was given.
    EXPECT_EQ(system.shell.shortcutFolders.at(kLink), start.exeFolder);
  }
}

TEST_F(StartWithWindowsTest, AShellWithoutShortcutsFailsAClickButNotALoad) {
  // Without a shell able to make shortcuts, loading keeps the option checked, still reads the
  // option after it and shows no message.
  system.shell.shellAvailable = false;
  Start(
      "CheckBoxStartOnWindowsStartup_Checked=TRUE\r\nCheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n");
  EXPECT_TRUE(program->Options.StartWithWindows.Checked()) << "the option stays on";
  EXPECT_TRUE(program->Options.ShowInfoOnGlass.Checked()) << "the load went on";
  EXPECT_TRUE(system.dialogs.messages.empty());

  // Unchecking first makes the next check a change, and that change, as a click, reports the
  // shell's error.
  program->Options.StartWithWindows.SetChecked(false);
  RunReaction(system.dialogs, [&] { program->Options.StartWithWindows.SetChecked(true); });
  EXPECT_EQ(system.dialogs.messages, (std::vector<std::string>{"Class not registered"}));
}

TEST_F(StartWithWindowsTest, AMissingStartupFolderMakesNoShortcutAndNoFuss) {
  // With the Startup folder removed, no shortcut can be written, and the load shows no message.
  system.files.folders.erase(kStartup);
  Start("CheckBoxStartOnWindowsStartup_Checked=TRUE\r\n");
  EXPECT_FALSE(system.files.FileExists(kLink));
  EXPECT_TRUE(system.dialogs.messages.empty());
  // Switching off with no shortcut to delete must not throw, since an uncaught exception fails the
  // test.
  program->Options.StartWithWindows.SetChecked(false);
}

}  // namespace
}  // namespace vellora
