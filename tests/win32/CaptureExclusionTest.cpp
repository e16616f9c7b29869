#include <gtest/gtest.h>

#include <string>
#include <windows.h>

#include "TestSupport.h"
#include "win32/CaptureExclusion.h"
#include "win32/GlassForm.h"

namespace vellora::win32 {
namespace {

using testing::ForgetQuit;
using testing::RecordingDialogs;

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Before build 19041 the request would black the glass out of its own picture, so it is never
// made there.
TEST(CaptureExclusionTest, OnlyWindows10Build19041AndLaterExclude) {
  const struct {
    DWORD major;
    DWORD build;
    bool excludes;
  } systems[] = {
      {6, 9600, false},    // Windows 8.1
      {10, 10240, false},  // Windows 10's first release
      {10, 18363, false},  // version 1909, the last before
      {10, 19041, true},   // version 2004
      {10, 22631, true},   // Windows 11
      {11, 0, true},       // a later major version
  };
  for (const auto& system : systems) {
    SCOPED_TRACE(std::to_string(system.major) + "." + std::to_string(system.build));
    EXPECT_EQ(SystemExcludesFromCapture(system.major, system.build), system.excludes);
  }
}

class GlassCaptureTest : public ::testing::Test {
 protected:
  // The previous test's glass, destroyed with its fixture, asked to quit the message loop.
  void SetUp() override { ForgetQuit(); }

  ApplicationWindow application{L"Vellora capture test"};
  RecordingDialogs dialogs;
  GlassForm glass{application, dialogs};
};

// The answer is what the system reads back, on a new glass and after its layered surface is
// renewed; under Wine, whose affinity is a stub, that is always "not in force", and the refusal
// reaches no message box.
TEST_F(GlassCaptureTest, AnswersWhatTheSystemReadsBack) {
  const auto readBack = [this] {
    DWORD affinity = 0;
    return GetWindowDisplayAffinity(glass.Handle(), &affinity) != FALSE &&
           affinity == WDA_EXCLUDEFROMCAPTURE;
  };
  EXPECT_EQ(glass.KeepOutOfCapture(), readBack());
  glass.Show();
  glass.Resize(240, 120);
  glass.RenewLayeredSurface();
  const bool kept = glass.KeepOutOfCapture();
  EXPECT_EQ(kept, readBack()) << "after a new surface";
  if (RunningUnderWine()) {
    EXPECT_FALSE(kept);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace vellora::win32
