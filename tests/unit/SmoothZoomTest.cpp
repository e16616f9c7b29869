// Smooth zoom: a zoom change takes effect at once in the settings and the geometry, and only the
// picture glides there, a frame every 16 ms for 150 ms, the last one the new zoom's own.

#include <gtest/gtest.h>

#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "render/ZoomGlide.h"

namespace vellora {
namespace {

// Each frame multiplies the factor by a ratio that shrinks from frame to frame: 2.3005 / 2 is
// about 1.150, and zooming out from 4 to 2 the first frame is 4 / 1.150, about 3.4775. Nine frames
// come from the table and the tenth is exactly the target. After that, NextFrame keeps returning
// the target while Active stays false.
TEST(ZoomGlide, FramesBetweenTheFactorsEndOnTheTarget) {
  ZoomGlide glide;
  glide.Start(2, 4);
  ASSERT_TRUE(glide.Active());
  EXPECT_EQ(glide.Shown(), 2);
  const double expected[] = {2.3005, 2.6048, 2.9031, 3.1850, 3.4396,
                             3.6563, 3.8260, 3.9408, 3.9956};
  for (const double factor : expected) {
    EXPECT_NEAR(glide.NextFrame(), factor, 1e-4);
    EXPECT_TRUE(glide.Active());
  }
  EXPECT_EQ(glide.NextFrame(), 4) << "the tenth frame, at 160 ms, is the target itself";
  EXPECT_FALSE(glide.Active());
  EXPECT_EQ(glide.NextFrame(), 4);

  // Starting with equal factors never makes the glide active, so no frames follow.
  glide.Start(4, 4);
  EXPECT_FALSE(glide.Active()) << "nowhere to go";
  glide.Start(4, 2);
  EXPECT_NEAR(glide.NextFrame(), 3.4775, 1e-4) << "zooming out, the same ratios";
}

class SmoothZoomTest : public testing::Test {
 protected:
  void SetUp() override {
    // The ini turns on the glass at start and the info on the glass, whose status message the zoom
    // test reads.
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\nComboBoxQuality_ItemIndex=0\r\n";
    program = system.Start();
    system.Advance(1200);  // the start-up, and the first frames
  }
  Settings& Options() { return program->Options; }
  const Bitmap32& Shown() { return system.glassWindow.shownImage; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(SmoothZoomTest, TheZoomChangesAtOnceAndThePictureGlidesThere) {
  // Source width times zoom stays 300: 150 at X2 and 75 at X4. So each frame copies about 300 over
  // its factor, and 300 / 2.3005 rounds to 130.
  const Rect before = program->Glass.State.SourceRect;
  ASSERT_EQ(before.Width(), 150);
  Options().ZoomFactor.SetValue(4);
  const Rect after = program->Glass.State.SourceRect;
  EXPECT_EQ(after.Width(), 75) << "the geometry is the new zoom's at once";
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Zoom X4");
  EXPECT_TRUE(system.timerGlide.Running());

  // The sources of the frames shrink towards the new one, around its centre.
  std::vector<int> widths;
  // The cap of 20 ends the loop if the timer never stops. Each 16 ms step renders one frame, and
  // the copied rectangle keeps the new source's centre to within a pixel.
  while (system.timerGlide.Running() && widths.size() < 20) {
    system.Advance(16);
    const Rect copied = system.desktop.lastCopy;
    widths.push_back(copied.Width());
    EXPECT_NEAR(copied.Left + copied.Right, after.Left + after.Right, 1);
  }
  // Ten frames, the last two both 75, because the ninth factor 3.9956 already gives 75 after
  // rounding (300 / 3.9956 is about 75.08).
  EXPECT_EQ(widths, (std::vector<int>{130, 115, 103, 94, 87, 82, 78, 76, 75, 75}));

  // The last frame is the one the new zoom gives without a glide.
  const std::vector<std::uint32_t> glided(Shown().Pixels().begin(), Shown().Pixels().end());
  // With smooth zoom off, going to 2 and back to 4 renders zoom 4 at once. After 60 ms the copy is
  // the final source, and the pixels match the glide's last frame.
  Options().SmoothZoom.SetChecked(false);
  Options().ZoomFactor.SetValue(2);
  Options().ZoomFactor.SetValue(4);
  EXPECT_FALSE(system.timerGlide.Running());
  system.Advance(60);
  EXPECT_EQ(system.desktop.lastCopy, after);
  EXPECT_TRUE(
      std::equal(Shown().Pixels().begin(), Shown().Pixels().end(), glided.begin(), glided.end()));
}

// Three frames in, the shown factor is 2.9031 (width 103), and the new glide starts there. Its
// first frame is wider than 103 and narrower than X2's 150, and 150 ms more completes ten frames
// at X2.
TEST_F(SmoothZoomTest, AChangeDuringAGlideStartsFromTheFactorOnDisplay) {
  Options().ZoomFactor.SetValue(4);
  system.Advance(3 * 16);
  const int shownWidth = system.desktop.lastCopy.Width();
  ASSERT_EQ(shownWidth, 103);
  Options().ZoomFactor.SetValue(2);
  system.Advance(16);
  EXPECT_GT(system.desktop.lastCopy.Width(), shownWidth) << "back out from where it was";
  EXPECT_LT(system.desktop.lastCopy.Width(), 150);
  system.Advance(150);
  EXPECT_FALSE(system.timerGlide.Running());
  EXPECT_EQ(system.desktop.lastCopy.Width(), 150);
}

// Neither unchecked smooth zoom nor a hidden glass starts the glide timer; without a glide, the
// new width 75 shows within 60 ms.
TEST_F(SmoothZoomTest, NoGlideWhileItIsOffOrTheGlassIsHidden) {
  Options().SmoothZoom.SetChecked(false);
  Options().ZoomFactor.SetValue(4);
  EXPECT_FALSE(system.timerGlide.Running());
  system.Advance(60);
  EXPECT_EQ(system.desktop.lastCopy.Width(), 75);

  Options().SmoothZoom.SetChecked(true);
  program->ToggleGlass();
  ASSERT_FALSE(system.glassWindow.visible);
  Options().ZoomFactor.SetValue(2);
  EXPECT_FALSE(system.timerGlide.Running());
}

}  // namespace
}  // namespace vellora
