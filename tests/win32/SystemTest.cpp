#include <gtest/gtest.h>
#include <windows.h>

#include "win32/DwmComposition.h"
#include "win32/SystemDesktop.h"

namespace vellora::win32 {
namespace {

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

TEST(SystemDesktopTest, TheVirtualScreenCoversThePrimaryScreen) {
  const SystemDesktop desktop;
  const Rect screen = desktop.VirtualScreen();
  const ScreenMetrics metrics = desktop.Metrics();
  EXPECT_GT(metrics.PrimaryWidth, 0);
  EXPECT_GT(metrics.PrimaryHeight, 0);
  EXPECT_GT(metrics.PixelsPerInch, 0);
  EXPECT_TRUE(screen.Contains({0, 0}));
  EXPECT_TRUE(screen.Contains({metrics.PrimaryWidth - 1, metrics.PrimaryHeight - 1}));
}

TEST(DwmCompositionTest, SwitchingIsSafeAndWineHasNoComposition) {
  DwmComposition composition;
  const bool before = composition.Enabled();
  composition.Enable(false);
  composition.Enable(before);
  if (RunningUnderWine()) {
    EXPECT_FALSE(composition.Enabled());
  }
}

}  // namespace
}  // namespace vellora::win32
