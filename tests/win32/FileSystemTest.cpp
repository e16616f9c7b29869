/*
 * Exercises the real Win32FileSystem and WindowsShell in a new temporary folder per test. It
 * covers whole-file writes that replace the target and leave no other file, refusals on a
 * read-only target or a missing folder, UTF-8 paths, removal, absent files, the executable's own
 * location, code-page conversion, and shortcut creation with shell queries. Most tests list the
 * folder's names afterwards, so a stray temporary would fail them.
 */
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "win32/Text.h"
#include "win32/Win32FileSystem.h"
#include "win32/WindowsShell.h"

namespace vellora::win32 {
namespace {

using testing::MakeTemporaryFolder;
using testing::NamesIn;
using testing::RemoveTemporaryFolder;

// A fresh folder under the system's temporary folder, removed with its files afterwards.
class FileSystemTest : public ::testing::Test {
 protected:
  // An ASSERT failing in SetUp stops the test when no folder could be made.
  void SetUp() override {
    folder_ = MakeTemporaryFolder(L"vellora-fs-");
    ASSERT_FALSE(folder_.empty());
  }

  void TearDown() override { RemoveTemporaryFolder(folder_); }

  // Joins the folder, converted to UTF-8, and the name with a backslash; a name may include a
  // subfolder, as in Missing\Current.ini.
  std::string Path(const std::string& name) const { return ToUtf8(folder_) + "\\" + name; }

  std::vector<std::wstring> Names() const { return NamesIn(folder_); }

  // Sets read-only as the file's whole set of attributes.
  void MakeReadOnly(const std::string& path) const {
    ASSERT_TRUE(SetFileAttributesW(ToUtf16(path).c_str(), FILE_ATTRIBUTE_READONLY));
  }

  Win32FileSystem files;
  std::wstring folder_;
};

TEST_F(FileSystemTest, ReplaceFileCreatesAndReplacesWholeFilesLeavingNothingElse) {
  const std::string path = Path("Current.ini");
  ASSERT_TRUE(files.WriteWholeFile(path, "[FormOptions]\r\nLong=first version\r\n"));
  EXPECT_EQ(files.ReadFile(path), "[FormOptions]\r\nLong=first version\r\n");

  // Shorter content leaves no tail of the longer file behind.
  ASSERT_TRUE(files.WriteWholeFile(path, "x"));
  EXPECT_EQ(files.ReadFile(path), "x");

  // An empty write still leaves the file present, with empty content.
  ASSERT_TRUE(files.WriteWholeFile(path, ""));
  EXPECT_EQ(files.ReadFile(path), "");
  EXPECT_TRUE(files.FileExists(path));

  // Five bytes, including a NUL kept by giving the length; reading them back unchanged shows that
  // no text conversion happens.
  const std::string binary("\0\xFF\r\n\x80", 5);
  ASSERT_TRUE(files.WriteWholeFile(path, binary));
  EXPECT_EQ(files.ReadFile(path), binary);

  // After four writes only the target is left.
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Current.ini"});
}

TEST_F(FileSystemTest, ReplaceFileLeavesAReadOnlyTargetAsItWas) {
  const std::string path = Path("Locked.ini");
  ASSERT_TRUE(files.WriteWholeFile(path, "kept\r\n"));
  MakeReadOnly(path);

  const FileWrite written = files.WriteWholeFile(path, "new content");
  EXPECT_FALSE(written);
  // The failure reason holds the system's own message text for the error.
  EXPECT_EQ(written.FailureReason, "Access denied.") << "the system's own words";

  EXPECT_EQ(files.ReadFile(path), "kept\r\n");
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Locked.ini"});
}

TEST_F(FileSystemTest, ReplaceFileFailsIntoAMissingFolder) {
  const std::string path = Path("Missing\\Current.ini");
  const FileWrite written = files.WriteWholeFile(path, "anything");
  EXPECT_FALSE(written);
  EXPECT_FALSE(written.FailureReason.empty());
  // Neither the folder nor the file is created, and the temporary folder stays empty.
  EXPECT_FALSE(files.FileExists(path));
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileSystemTest, PathsAreUtf8) {
  const std::string path = Path(
      "Pr\xC3\xBC"
      "fung \xE2\x82\xAC.ini");  // "Prüfung €.ini"
  ASSERT_TRUE(files.WriteWholeFile(path, "content"));
  EXPECT_TRUE(files.FileExists(path));
  EXPECT_EQ(files.ReadFile(path), "content");
  // The name on disk is the UTF-16 form of the UTF-8 path.
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Pr\u00FCfung \u20AC.ini"});
}

TEST_F(FileSystemTest, RemovingDeletesOnlyAFileThatIsThere) {
  const std::string path = Path("Old.ini");
  ASSERT_TRUE(files.WriteWholeFile(path, "x"));
  EXPECT_TRUE(files.RemoveFile(path));
  EXPECT_FALSE(files.FileExists(path));
  // Removing a file that is no longer there reports failure.
  EXPECT_FALSE(files.RemoveFile(path));
}

TEST_F(FileSystemTest, MissingFilesAndFoldersAreNoFiles) {
  EXPECT_EQ(files.ReadFile(Path("none.ini")), std::nullopt);
  EXPECT_FALSE(files.FileExists(Path("none.ini")));
  // A folder that exists still does not count as a file.
  EXPECT_FALSE(files.FileExists(ToUtf8(folder_)));
}

TEST_F(FileSystemTest, ExecutableFolderHoldsTheRunningExecutable) {
  // The folder has no trailing backslash, so joining it with one gives the test executable's path.
  const std::string folder = files.ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
  EXPECT_TRUE(files.FileExists(folder + "\\vellora_win32_tests.exe"));
  EXPECT_EQ(files.ExecutablePath(), folder + "\\vellora_win32_tests.exe");
}

TEST(AnsiText, ConvertsThroughTheSystemCodePageSubstitutingWhatItCannotHold) {
  // Skipped unless the system code page is 1252, since the ANSI bytes below belong to that page.
  if (GetACP() != 1252) GTEST_SKIP() << "the cases are written for code page 1252";
  const Win32FileSystem files;
  const struct {
    std::string utf8;
    std::string ansi;
  } cases[] = {
      {"", ""},
      {"Tahoma 8", "Tahoma 8"},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       "Gr\xFC\xDF"
       "e"},                     // "Grüße"
      {"\xE2\x82\xAC", "\x80"},  // the euro sign
  };
  for (const auto& c : cases) {
    // Each case converts in both directions.
    EXPECT_EQ(files.ToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(files.FromAnsi(c.ansi), c.utf8) << c.utf8;
  }
  // A character outside the code page becomes a single question mark.
  EXPECT_EQ(files.ToAnsi("\xE4\xB8\xAD"), "?");  // a CJK character
}

// The shortcut that starts the program with Windows, in the folder it is saved to.
TEST_F(FileSystemTest, TheShellSavesAShortcutToTheTargetAndOnlyWhereItCan) {
  // The shell link objects need COM on this thread; CoUninitialize at the end balances it.
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  WindowsShell shell;
  const std::string link = Path("Vellora.lnk");
  shell.CreateShortcut(link, "D:\\Tools\\Vellora.exe", "D:\\Tools");
  ASSERT_TRUE(files.FileExists(link));

  // Reads the shortcut back through the shell link interfaces to see what was stored.
  IShellLinkW* loaded = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&loaded))));
  IPersistFile* file = nullptr;
  ASSERT_TRUE(SUCCEEDED(loaded->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  EXPECT_TRUE(SUCCEEDED(file->Load(ToUtf16(link).c_str(), STGM_READ)));
  wchar_t target[MAX_PATH] = {};
  loaded->GetPath(target, MAX_PATH, nullptr, 0);
  EXPECT_EQ(std::wstring(target), L"D:\\Tools\\Vellora.exe");
  wchar_t folder[MAX_PATH] = {};
  loaded->GetWorkingDirectory(folder, MAX_PATH);
  EXPECT_EQ(std::wstring(folder), L"D:\\Tools");
  file->Release();
  loaded->Release();

  shell.CreateShortcut(Path("Missing\\Vellora.lnk"), "D:\\Tools\\Vellora.exe", "D:\\Tools");
  EXPECT_FALSE(files.FileExists(Path("Missing\\Vellora.lnk")));
  const std::optional<std::string> startup = shell.StartupFolder();
  ASSERT_TRUE(startup.has_value());
  // Wine spells it "StartUp".
  std::string lower = *startup;
  // Compared in lower case, since the casing of this folder's name differs between systems.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_TRUE(lower.ends_with("\\start menu\\programs\\startup")) << *startup;
  // An unset variable gives nullopt, not an empty string.
  EXPECT_EQ(shell.EnvironmentVariable("VELLORA_SURELY_UNSET"), std::nullopt);
  SetEnvironmentVariableW(L"VELLORA_TEST_PROFILE", L"C:\\Users\\Ada");
  EXPECT_EQ(shell.EnvironmentVariable("VELLORA_TEST_PROFILE"), "C:\\Users\\Ada");
  CoUninitialize();
}

}  // namespace
}  // namespace vellora::win32
