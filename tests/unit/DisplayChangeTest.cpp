// A display that changes under the glass: monitors removed or added, another resolution. The
// glass takes the new desktop, and the settings keep their values.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fakes/FakePlatform.h"
#include "glass/DisplayChange.h"

namespace vellora {
namespace {

// ZoneOnDesktop clips a zone to the desktop; when nothing with area is left, as with a zone wholly
// off the desktop or one that only touches its right edge at 1280, it gives the whole desktop
// instead.
TEST(DisplayChangeRules, AZoneIsUsedWhereItLiesOnTheDesktop) {
  const Rect desktop{0, 0, 1280, 1024};
  const struct {
    const char* why;
    Rect zone;
    Rect used;
  } cases[] = {
      {"on the desktop", {100, 100, 900, 700}, {100, 100, 900, 700}},
      {"partly beyond the right edge", {1000, 100, 1800, 700}, {1000, 100, 1280, 700}},
      {"partly above and left", {-200, -50, 300, 400}, {0, 0, 300, 400}},
      {"wholly on a monitor that is gone", {1400, 0, 2000, 500}, desktop},
      {"touching the edge only", {1280, 0, 1400, 100}, desktop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ZoneOnDesktop(c.zone, desktop), c.used);
  }
}

// FixedStandIn gives nothing while the window overlaps any monitor, even in part; otherwise it
// gives the primary work area's corner moved in by the border, so {0, 30} with a border of 4
// becomes {4, 34}.
TEST(DisplayChangeRules, AFixedGlassNoMonitorShowsStandsAtThePrimaryWorkArea) {
  const std::vector<Rect> monitors{{0, 0, 1280, 1024}, {-1920, 0, 0, 1080}};
  const Rect workArea{0, 30, 1280, 1024};
  const struct {
    const char* why;
    Rect window;
    std::optional<Point> standIn;
  } cases[] = {
      {"on the primary monitor", {100, 100, 508, 408}, std::nullopt},
      {"on the monitor at negative coordinates", {-900, 10, -492, 318}, std::nullopt},
      {"partly on a monitor", {1200, 900, 1608, 1208}, std::nullopt},
      {"on a monitor that is gone", {1500, 100, 1908, 408}, Point{4, 34}},
      {"below every monitor", {0, 1100, 408, 1408}, Point{4, 34}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(FixedStandIn(c.window, 4, monitors, workArea), c.standIn);
  }
}

// The program on a desktop of two monitors, the second right of the primary, until the display
// changes to the primary alone.
class DisplayChangeTest : public testing::Test {
 protected:
  // The desktop is 2560 wide: the primary at 0 to 1280 and the second from 1280 to 2560, both 1024
  // high.
  void Start(const std::string& lines) {
    system.desktop.screen = {0, 0, 2560, 1024};
    system.desktop.monitors = {{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n" + lines;
    program = system.Start();
    system.Advance(1500);
  }
  // The fake desktop is changed first and only then reported to the program, which reads the new
  // monitors when told; the 200 ms advance lets the following ticks place the glass.
  void RemoveSecondMonitor() {
    system.desktop.screen = {0, 0, 1280, 1024};
    system.desktop.monitors = {{0, 0, 1280, 1024}};
    program->DisplayChanged();
    system.Advance(200);
  }
  Settings& S() { return program->Options; }
  GlassState& State() { return program->Glass.State; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(DisplayChangeTest, AFixedGlassOnAMonitorThatIsGoneComesToThePrimaryWorkArea) {
  Start(
      "RadioButtonUnderCursor_Checked=FALSE\r\nRadioButtonFixedPosition_Checked=TRUE\r\n"
      "JvSpinEditFixPosX_Value=1500.0\r\nJvSpinEditFixPosY_Value=100.0\r\n");
  // The window sits one border, 4 pixels, to the left of the stored 1500, so its left edge is
  // 1496.
  ASSERT_EQ(system.glassWindow.Bounds().Left, 1496) << "the glass starts on the second monitor";
  system.desktop.primaryWorkArea = {0, 40, 1280, 1024};
  RemoveSecondMonitor();
  EXPECT_EQ(State().DesktopBounds, (Rect{0, 0, 1280, 1024}));
  EXPECT_EQ(system.glassWindow.Bounds().Left, 0);
  EXPECT_EQ(system.glassWindow.Bounds().Top, 40);
  EXPECT_EQ(S().FixedLeft.Value(), 1500) << "the stored position stays";
  EXPECT_EQ(S().FixedTop.Value(), 100);

  // A newly chosen position is placed the same way: 200 minus the 4-pixel border gives a left edge
  // of 196.
  S().FixedLeft.SetValue(200);
  system.Advance(200);
  EXPECT_EQ(system.glassWindow.Bounds().Left, 196) << "a position chosen anew is used";
}

TEST_F(DisplayChangeTest, ASelectedZoneIsUsedWhereItLiesOnTheNewDesktop) {
  Start(
      "RadioButtonFullScreen_Checked=FALSE\r\nRadioButtonSelectRange_Checked=TRUE\r\n"
      "LabelZoneLeft_Caption=1000\r\nLabelZoneTop_Caption=100\r\n"
      "LabelZoneWidth_Caption=800\r\nLabelZoneHeight_Caption=600\r\n");
  // The zone spans 1000 to 1800 on the wide desktop; after the removal it is clipped at the new
  // right edge of 1280, while the stored captions stay unchanged.
  EXPECT_EQ(State().ActiveZoneRect, (Rect{1000, 100, 1800, 700}));
  RemoveSecondMonitor();
  EXPECT_EQ(State().ActiveZoneRect, (Rect{1000, 100, 1280, 700}));
  EXPECT_EQ(S().ZoneLeft.Caption, "1000") << "the stored zone stays";
  EXPECT_EQ(S().ZoneWidth.Caption, "800");
}

// In fullscreen the glass width setting follows the desktop: 2560, then 1280 once the second
// monitor is gone.
TEST_F(DisplayChangeTest, AFullscreenGlassCoversTheSmallerDesktop) {
  Start(
      "TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\nTntCheckBoxEnableThumbnail_Checked=TRUE\r\n"
      "LabelThumbnailRatio_Caption=8\r\n");
  ASSERT_EQ(S().GlassWidth.Value(), 2560);
  RemoveSecondMonitor();
  EXPECT_EQ(S().GlassWidth.Value(), 1280);
  EXPECT_EQ(S().GlassHeight.Value(), 1024);
  EXPECT_EQ(State().GlassRect.Width(), 1280);
  // With a ratio of 8, the thumbnail of a 1280 × 1024 desktop is 160 × 128; 16 pixels above the
  // bottom puts its top at 1024 − 128 − 16 = 880.
  EXPECT_EQ(system.glassWindow.thumbnailBounds, Rect::FromSize(16, 1024 - 128 - 16, 160, 128))
      << "the thumbnail of the new desktop, 16 pixels from its bottom-left corner";

  // Only the screen changes here; the glass stays hidden, yet its width setting still takes the
  // new 1920.
  program->ToggleGlass();
  ASSERT_FALSE(system.glassWindow.visible);
  system.desktop.screen = {0, 0, 1920, 1080};
  program->DisplayChanged();
  EXPECT_FALSE(system.glassWindow.visible) << "a hidden glass stays hidden";
  EXPECT_EQ(S().GlassWidth.Value(), 1920);
}

// A monitor added left of the primary gives the desktop a negative origin. The rules apply as
// they are written: the fullscreen glass starts at the primary's corner, one border outside it,
// and leaves the new monitor's strip uncovered; its thumbnail sits 16 pixels from the primary's
// bottom-left corner.
TEST_F(DisplayChangeTest, ANegativeOriginKeepsTheRulesAsWritten) {
  Start(
      "TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\nTntCheckBoxEnableThumbnail_Checked=TRUE\r\n"
      "LabelThumbnailRatio_Caption=8\r\n");
  system.desktop.screen = {-1280, 0, 1280, 1024};
  system.desktop.monitors = {{-1280, 0, 0, 1024}, {0, 0, 1280, 1024}};
  program->DisplayChanged();
  // The expected bounds are built from the border width as the program stores it, truncated to
  // whole pixels, so the test holds for any border setting.
  const int b = static_cast<int>(Trunc(S().BorderWidth.Value()));
  // The origin is the primary's corner minus one border, and the width covers the full 2560 of the
  // desktop plus two borders, so the right edge ends at 2560 − b, past the primary.
  EXPECT_EQ(system.glassWindow.Bounds(), Rect::FromSize(-b, -b, 2560 + 2 * b, 1024 + 2 * b));
  // The thumbnail is 2560 / 8 = 320 wide and 1024 / 8 = 128 high, and it sits 16 pixels in from
  // the primary's left edge, not the desktop's.
  EXPECT_EQ(system.glassWindow.thumbnailBounds, Rect::FromSize(16, 1024 - 128 - 16, 320, 128));
  EXPECT_EQ(State().ActiveZoneRect, (Rect{-1280, 0, 1280, 1024}));
}

}  // namespace
}  // namespace vellora
