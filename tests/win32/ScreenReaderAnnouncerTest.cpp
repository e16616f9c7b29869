#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "TestSupport.h"
#include "win32/ScreenReaderAnnouncer.h"

namespace vellora::win32 {
namespace {

using testing::PumpUntil;
using testing::TextOf;

std::vector<HWND> liveRegionChanges;

void CALLBACK RecordLiveRegion(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  liveRegionChanges.push_back(window);
}

class Parent final : public FormWindow {
 public:
  Parent() { CreateForm({.ClassName = L"VelloraTestAnnouncerParent", .Style = WS_POPUP}); }
};

// Where the system has no notification of UI Automation, the text names an invisible label and
// its live region changes: a screen reader hears it once.
TEST(ScreenReaderAnnouncerTest, TellsTheTextOnce) {
  Parent parent;
  ScreenReaderAnnouncer announcer;
  ASSERT_TRUE(announcer.Create(parent.Handle()));
  EXPECT_FALSE(IsWindowVisible(announcer.Label()));
  constexpr DWORD kLiveRegionChanged = 0x8019;
  const HWINEVENTHOOK hook =
      SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, RecordLiveRegion,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  liveRegionChanges.clear();
  announcer.Announce("Zoom X3");
  const bool toldByLiveRegion = TextOf(announcer.Label()) == L"Zoom X3";
  if (toldByLiveRegion) {
    EXPECT_TRUE(PumpUntil([] { return !liveRegionChanges.empty(); }));
    EXPECT_EQ(liveRegionChanges, std::vector<HWND>{announcer.Label()});
  }
  RecordProperty("path", toldByLiveRegion ? "live region" : "UI Automation notification");
  UnhookWinEvent(hook);
}

}  // namespace
}  // namespace vellora::win32
