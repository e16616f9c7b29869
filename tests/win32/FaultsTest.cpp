// The settings files' replace-on-save when the system refuses part of it: the old file stays
// byte for byte and no temporary is left beside it.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "win32/Text.h"
#include "win32/Win32FileSystem.h"

namespace vellora::win32 {
namespace {

using testing::MakeTemporaryFolder;
using testing::NamesIn;
using testing::RemoveTemporaryFolder;

const std::string kOldContent =
    "[FormOptions]\r\nJvSpinEditZoomFactor_Value=00000000000000A00040\r\n";

class FileSystemFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTemporaryFolder(L"vellora-faults-");
    ASSERT_FALSE(folder_.empty());
    ASSERT_TRUE(files.WriteWholeFile(Target(), kOldContent));
  }

  void TearDown() override { RemoveTemporaryFolder(folder_); }

  std::string Target() const { return ToUtf8(folder_) + "\\Current.ini"; }
  // The name the adapter gives this process's temporary for the target.
  std::wstring Temporary() const {
    return folder_ + L"\\Current.ini." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  }

  std::vector<std::wstring> Names() const { return NamesIn(folder_); }

  Win32FileSystem files;
  std::wstring folder_;
};

TEST_F(FileSystemFaults, ATemporaryThatCannotBeMadeLeavesTheOldFile) {
  // Something else holds the temporary's name.
  ASSERT_TRUE(CreateDirectoryW(Temporary().c_str(), nullptr));
  const FileWrite written = files.WriteWholeFile(Target(), "new content");
  EXPECT_FALSE(written);
  EXPECT_FALSE(written.FailureReason.empty());
  EXPECT_EQ(files.ReadFile(Target()), kOldContent);
  ASSERT_TRUE(RemoveDirectoryW(Temporary().c_str()));
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Current.ini"});

  // The next save goes through.
  EXPECT_TRUE(files.WriteWholeFile(Target(), "new content"));
  EXPECT_EQ(files.ReadFile(Target()), "new content");
}

// A disk that fills up in the middle of the temporary. The end-to-end fault test runs this case
// with a file size limit of VELLORA_FILE_SIZE_LIMIT bytes, beyond which every write fails.
TEST_F(FileSystemFaults, ADiskThatFillsUpMidWriteLeavesTheOldFileAndNoTemporary) {
  const char* limit = std::getenv("VELLORA_FILE_SIZE_LIMIT");
  if (limit == nullptr) GTEST_SKIP() << "needs a file size limit (tests/e2e/test_faults.sh)";
  const std::string content(static_cast<std::size_t>(std::atoll(limit)) * 3 + 1, 'k');

  const FileWrite written = files.WriteWholeFile(Target(), content);
  EXPECT_FALSE(written);
  EXPECT_FALSE(written.FailureReason.empty());
  EXPECT_EQ(files.ReadFile(Target()), kOldContent);
  EXPECT_EQ(Names(), std::vector<std::wstring>{L"Current.ini"});

  EXPECT_TRUE(files.WriteWholeFile(Target(), "fits"));
  EXPECT_EQ(files.ReadFile(Target()), "fits");
}

}  // namespace
}  // namespace vellora::win32
