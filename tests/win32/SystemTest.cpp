#include <gtest/gtest.h>

#include <algorithm>
#include <windows.h>

#include "TestSupport.h"
#include "win32/DwmComposition.h"
#include "win32/SystemDesktop.h"

namespace vellora::win32 {
namespace {

using testing::ColourWindow;
using testing::ForgetQuit;
using testing::PumpUntilScreenShows;
using testing::RecordingDialogs;

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

class SystemDesktopTest : public ::testing::Test {
 protected:
  // The previous test's glass, destroyed with its fixture, asked to quit the message loop.
  void SetUp() override { ForgetQuit(); }

  ApplicationWindow application{L"Vellora desktop test"};
  RecordingDialogs dialogs;
  GlassForm glass{application, dialogs};
  SystemDesktop desktop{glass};
};

TEST_F(SystemDesktopTest, TheVirtualScreenCoversThePrimaryScreen) {
  const Rect screen = desktop.VirtualScreen();
  const ScreenMetrics metrics = desktop.Metrics();
  EXPECT_GT(metrics.PrimaryWidth, 0);
  EXPECT_GT(metrics.PrimaryHeight, 0);
  EXPECT_GT(metrics.PixelsPerInch, 0);
  EXPECT_TRUE(screen.Contains({0, 0}));
  EXPECT_TRUE(screen.Contains({metrics.PrimaryWidth - 1, metrics.PrimaryHeight - 1}));
  EXPECT_TRUE(desktop.InputDesktopReadable());
}

// A window of a known colour at (100, 100)-(160, 140), read and copied through the desktop.
TEST_F(SystemDesktopTest, ReadsAndCopiesWhatTheScreenShows) {
  const COLORREF colour = RGB(0x20, 0x80, 0xC0);
  const ColourWindow window({100, 100, 160, 140}, colour);
  ASSERT_TRUE(PumpUntilScreenShows({159, 139}, colour));
  EXPECT_EQ(desktop.ReadScreenPixel({100, 100}), colour);
  EXPECT_EQ(desktop.ReadScreenPixel({159, 139}), colour);

  // Straddling the window's bottom-right corner: the window fills the top-left 10 x 10 only.
  Bitmap32 copy(desktop.DrawablePixels());
  copy.SetSize(20, 20);
  desktop.CopyScreen({150, 130}, copy);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = x < 10 && y < 10;
      EXPECT_EQ((copy.At(x, y) & 0x00FFFFFF) == 0x2080C0u, inside) << x << "," << y;
    }
  }

  Bitmap32 onTheHeap(3, 3);
  std::fill(onTheHeap.Pixels().begin(), onTheHeap.Pixels().end(), 0x01020304u);
  desktop.CopyScreen({100, 100}, onTheHeap);
  EXPECT_EQ(std::count(onTheHeap.Pixels().begin(), onTheHeap.Pixels().end(), 0x01020304u), 9);
}

// A screen DC that no longer copies is taken again; the new one copies as the first did.
TEST_F(SystemDesktopTest, ARenewedScreenDCCopiesTheScreen) {
  const COLORREF colour = RGB(0xC0, 0x40, 0x10);
  const ColourWindow window({100, 100, 160, 140}, colour);
  ASSERT_TRUE(PumpUntilScreenShows({159, 139}, colour));
  glass.RenewDesktopDC();
  ASSERT_NE(glass.DesktopDC(), nullptr);
  Bitmap32 copy(desktop.DrawablePixels());
  copy.SetSize(4, 4);
  ASSERT_TRUE(desktop.CopyScreen({120, 120}, copy));
  EXPECT_EQ(copy.At(3, 3) & 0x00FFFFFF, 0xC04010u);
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
