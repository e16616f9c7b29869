/*
 * Checks the caption derived from the executable's path and the instance lock named by a caption.
 * The first InstanceMutex for a caption is primary while it lives, another with the same caption
 * is not, and a different caption, or the same one after the first has ended, is primary again.
 */
#include <gtest/gtest.h>

#include "win32/ExecutableCaption.h"
#include "win32/InstanceMutex.h"

namespace vellora::win32 {
namespace {

TEST(ExecutableCaption, IsTheFileNameUpToItsFirstDotLowerCasedAfterTheFirstCharacter) {
  const struct {
    const wchar_t* path;
    const wchar_t* caption;
  } cases[] = {
      {L"VELLORA.EXE", L"Vellora"},
      {L"C:\\Program Files\\Vellora\\VELLORA.EXE", L"Vellora"},
      {L"Z:/tmp/Vellora-Copy.exe", L"Vellora-copy"},
      {L"vellora.copy.exe", L"vellora"},
      {L"ABC", L"Abc"},
      {L"D:\\Tools.v2\\ÄPFELÖL.exe", L"Äpfelöl"},
      {L"X", L"X"},
      {L"C:\\folder\\.exe", L""},
  };
  // The cases cover both slash kinds, a dot in a folder name that does not count, lower-casing of
  // non-ASCII letters, and a name beginning with its dot giving an empty caption.
  for (const auto& c : cases) {
    EXPECT_EQ(ExecutableCaption(c.path), c.caption) << "path: " << ::testing::PrintToString(c.path);
  }
}

TEST(InstanceMutex, OnlyTheFirstHolderOfACaptionIsPrimaryUntilItEnds) {
  // The process id keeps this caption apart from other test processes running at the same time.
  const std::wstring caption = L"Vellora test " + std::to_wstring(GetCurrentProcessId());
  {
    const InstanceMutex first(caption);
    EXPECT_TRUE(first.IsPrimary());
    EXPECT_FALSE(InstanceMutex(caption).IsPrimary());
    EXPECT_TRUE(InstanceMutex(caption + L" other").IsPrimary());
  }
  EXPECT_TRUE(InstanceMutex(caption).IsPrimary());
}

TEST(InstanceMutex, AnOverlongCaptionStillNamesOneLock) {
  // 2000 characters, longer than a kernel object name may be, yet two holders must still meet on
  // one lock.
  const std::wstring caption(2000, L'v');
  const InstanceMutex first(caption);
  EXPECT_TRUE(first.IsPrimary());
  EXPECT_FALSE(InstanceMutex(caption).IsPrimary());
}

}  // namespace
}  // namespace vellora::win32
