// The active zone on the fake system: the zone window selects a range, its editors follow it
// and keep it within the desktop's limits, and the full screen takes the desktop's bounds.

#include "glass/ZoneSelection.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

class ZoneSelectionTest : public testing::Test {
 protected:
  void Start() {
    program = system.Start();
    system.Advance(1000);
  }
  Settings& S() { return program->Options; }
  ZoneSelection& Zone() { return program->Zone; }
  // Joins the captions as top, left, width, height, so "200,100,640,480" is a zone at left 100 and
  // top 200.
  std::string ZoneValues() {
    return S().ZoneTop.Caption + "," + S().ZoneLeft.Caption + "," + S().ZoneWidth.Caption + "," +
           S().ZoneHeight.Caption;
  }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(ZoneSelectionTest, DoneTakesTheWindowsOuterRectangle) {
  Start();
  // onModal runs while the zone window is shown modally; ticking the clock inside it lets the
  // editors catch up with the new bounds before Done.
  system.zoneWindow.onModal = [&](fakes::FakeZoneWindow& window) {
    EXPECT_EQ(window.minimum, (Point{300, 300})) << "never smaller than the glass";
    window.SetBounds(Rect::FromSize(100, 200, 640, 480));
    system.Advance(100);
    EXPECT_EQ(Zone().Left.Value(), 100) << "the editors follow the window";
    EXPECT_EQ(Zone().Height.Value(), 480);
    window.OnDone();
    EXPECT_FALSE(window.visible) << "Done closes the window";
  };
  S().ActiveZoneMode.Select(static_cast<int>(ActiveZoneMode::SelectedRange));
  EXPECT_EQ(ZoneValues(), "200,100,640,480");
  // The glass gets the zone as edges: the right edge is 100 + 640 = 740 and the bottom is 200 +
  // 480 = 680.
  EXPECT_EQ(program->Glass.State.ActiveZoneRect, (Rect{100, 200, 740, 680}));
  EXPECT_TRUE(S().ChangeSelectedRange.Visible);

  S().ActiveZoneMode.Select(static_cast<int>(ActiveZoneMode::FullScreen));
  // Full screen takes the fake desktop's 1280 × 1024 from its origin.
  EXPECT_EQ(ZoneValues(), "0,0,1280,1024");
  EXPECT_FALSE(S().ChangeSelectedRange.Visible);
  EXPECT_EQ(system.zoneWindow.modalRuns, 1) << "the full screen needs no window";
}

TEST_F(ZoneSelectionTest, TheCloseBoxKeepsThePreviousZone) {
  // The file's captions give a previous zone at left 10 and top 20, 800 × 600 in size.
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nLabelZoneLeft_Caption=10\r\nLabelZoneTop_Caption=20\r\n"
      "LabelZoneWidth_Caption=800\r\nLabelZoneHeight_Caption=600\r\n";
  Start();
  system.zoneWindow.onModal = [](fakes::FakeZoneWindow& window) {
    window.SetBounds(Rect::FromSize(300, 300, 500, 500));
    // Closing with the close box rather than Done discards the 500 × 500 bounds.
    window.CloseBox();
  };
  S().ActiveZoneMode.Select(static_cast<int>(ActiveZoneMode::SelectedRange));
  EXPECT_EQ(S().Zone(), ActiveZoneMode::SelectedRange);
  EXPECT_EQ(ZoneValues(), "20,10,800,600");
  EXPECT_EQ(program->Glass.State.ActiveZoneRect, (Rect{10, 20, 810, 620}));

  S().ChangeSelectedRange.Click();
  // The same onModal closes the window again, so the zone stays as it was.
  EXPECT_EQ(system.zoneWindow.modalRuns, 2) << "the Change link opens the window again";
  EXPECT_EQ(ZoneValues(), "20,10,800,600");
}

// A second monitor left of the main one: the limits count the desktop's width and height from
// its left and top edges, not its right and bottom.
TEST_F(ZoneSelectionTest, TheEditorsPullTheWindowBackWithinTheLimits) {
  // Edges from -1280 to 1280 make the desktop 2560 wide and 1024 high.
  system.desktop.screen = {-1280, 0, 1280, 1024};
  Start();
  system.zoneWindow.SetBounds(Rect::FromSize(-2000, 100, 400, 300));
  system.Advance(100);
  EXPECT_EQ(Zone().Left.Min(), -1280);
  // The window at -2000 is pulled to the smallest left, -1280.
  EXPECT_EQ(system.zoneWindow.Bounds().Left, -1280) << "pulled back within one tick";
  // The largest left is the desktop's width less the window's, 2560 - 400 = 2160, counted from
  // zero rather than from the right edge at 1280.
  EXPECT_EQ(Zone().Left.Max(), 2560 - 400);
  EXPECT_EQ(Zone().Width.Max(), 2560 + 1280);

  system.zoneWindow.SetBounds(Rect::FromSize(2500, 900, 400, 300));
  system.Advance(100);
  // A left of 2500 clamps to 2160, and a top of 900 clamps to 1024 - 300 = 724.
  EXPECT_EQ(system.zoneWindow.Bounds().Left, 2160) << "right of the desktop's right edge";
  EXPECT_EQ(system.zoneWindow.Bounds().Top, 724);

  // At left 2160 the width may reach only 2560 - 2160 = 400, so 500 is cut back.
  Zone().Width.SetValue(500);
  EXPECT_EQ(Zone().Width.Value(), 2560 - 2160) << "no wider than the desktop's width allows";
  Zone().Width.SetValue(350);
  EXPECT_EQ(system.zoneWindow.Bounds(), Rect::FromSize(2160, 724, 350, 300))
      << "an editor sizes the window at once";
  EXPECT_TRUE(system.timerZone.Running());
}

}  // namespace
}  // namespace vellora
