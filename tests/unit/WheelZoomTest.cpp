// Zooming with the mouse wheel: the zoom after notches, times or divided by 1.25 a notch, in
// tenths, halves to even, a tenth at least, within the zoom's bounds; and the wheel's watch,
// which runs while the glass shows and zooms through the zoom's editor.

#include "glass/WheelZoom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

struct WheelCase {
  Real zoom;
  int notches;
  Real expected;
  Real min = 1;
};

TEST(WheelZoomStep, NotchesScaleTheZoomByAQuarter) {
  const WheelCase cases[] = {
      {2, 1, 2.5L},     // 2 x 1.25
      {2.5L, 1, 3.1L},  // 3.125
      {3.1L, 1, 3.9L},  // 3.875
      {2, 3, 3.9L},     // the same three notches at once
      {1, 1, 1.2L},     // 1.25, half to even
      {1.4L, 1, 1.8L},  // 1.75, half to even
      {1.8L, 1, 2.2L},  // 2.25, half to even
      {16, 1, 20},
      {2.5L, -1, 2},
      {3.9L, -1, 3.1L},  // 3.12
      {1.2L, -1, 1},     // 0.96
      {1.3L, -2, 1},     // 1.04, then 0.8, below the lower bound
      {1.9L, -1, 1.5L},  // 1.52
      {0.3L, 1, 1.2L},   // below the bounds: from the lower bound
      {1.1L, 1, 1.4L},   // 1.375
      {1, -1, 1},        // at the lower bound
      {99, 1, 99},       // at the upper bound
      {90, 1, 99},       // 112.5, kept within the bounds
      {2.55L, 0, 2.6L},  // no notch: the zoom in tenths
      {2, 16, 70.6L},
      {0.2L, 1, 0.3L, 0.1L},   // 0.25 rounds to 0.2: a tenth at least
      {0.2L, -1, 0.1L, 0.1L},  // 0.16 rounds to 0.2: a tenth at least
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.zoom) << " by " << c.notches);
    EXPECT_EQ(WheelZoomStep(c.zoom, c.notches, c.min, 99), c.expected);
  }
}

TEST(WheelZoomStep, AHandfulOfNotchesGoesFromTwoToSixteen) {
  Real zoom = 2;
  int notches = 0;
  while (zoom < 16) {
    zoom = WheelZoomStep(zoom, 1, 1, 99);
    ++notches;
  }
  EXPECT_EQ(notches, 10);
  for (; notches > 0; --notches) zoom = WheelZoomStep(zoom, -1, 1, 99);
  EXPECT_EQ(zoom, 2) << "and as many back";
}


class WheelZoomTest : public testing::Test {
 protected:
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n" +
        lines;
    program = system.Start();
    system.Advance(1200);
  }
  Settings& Options() { return program->Options; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(WheelZoomTest, TheWheelIsWatchedWhileTheGlassShowsWithWheelZoomOn) {
  Start("");
  EXPECT_TRUE(system.wheel.watching);
  EXPECT_EQ(system.wheel.state.Modifier, WheelZoomModifier::CtrlAlt);
  EXPECT_TRUE(system.wheel.state.CanZoomIn);
  EXPECT_TRUE(system.wheel.state.CanZoomOut);

  program->ToggleGlass();
  EXPECT_FALSE(system.wheel.watching) << "hidden";
  program->ToggleGlass();
  EXPECT_TRUE(system.wheel.watching) << "shown again";
  Options().WheelZoom.SetChecked(false);
  EXPECT_FALSE(system.wheel.watching) << "switched off";
  Options().WheelZoom.SetChecked(true);
  Options().WheelZoomModifier.Pick(static_cast<int>(WheelZoomModifier::Shift));
  EXPECT_EQ(system.wheel.state.Modifier, WheelZoomModifier::Shift);
  program->RestoreDefaults();
  EXPECT_EQ(system.wheel.state.Modifier, WheelZoomModifier::CtrlAlt);

  Options().ZoomFactor.SetValue(99);
  EXPECT_FALSE(system.wheel.state.CanZoomIn) << "at the upper bound the wheel scrolls up";
  EXPECT_TRUE(system.wheel.state.CanZoomOut);
  system.Close(*program);
  EXPECT_FALSE(system.wheel.watching) << "the program ends";
}

TEST_F(WheelZoomTest, ANotchZoomsAsTheZoomHotkeysDo) {
  Start("");
  system.wheel.Turn(+1);
  EXPECT_EQ(Options().ZoomFactor.Value(), 2.5L);
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Zoom X2.5");
  EXPECT_EQ(program->Glass.State.SourceRect.Width(), 120);
  EXPECT_TRUE(system.timerGlide.Running());
  system.wheel.Turn(-2);
  EXPECT_EQ(Options().ZoomFactor.Value(), 1.6L);
  system.Close(*program);
  EXPECT_NE(system.files.files.at(system.CurrentIniPath())
                .find("JvSpinEditZoomFactor_Value=CDCCCCCCCCCCCCCCFF3F\r\n"),
            std::string::npos)
      << "saved at exit";
}

TEST_F(WheelZoomTest, OffInTheFileTheWheelIsNotWatched) {
  Start("\r\n[Vellora]\r\nWheelZoom=FALSE\r\n");
  EXPECT_FALSE(system.wheel.watching);
  EXPECT_FALSE(Options().WheelZoomModifier.Enabled) << "its modifier list is unavailable";
  EXPECT_EQ(Options().ZoomFactor.Value(), 2);
}

TEST_F(WheelZoomTest, AWatchTheSystemRefusesIsReportedAndTheGlassGoesOn) {
  system.wheel.refuses = true;
  Start("");
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{"the wheel cannot be watched"});
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_TRUE(system.timerRender.Running());
}

}  // namespace
}  // namespace vellora
