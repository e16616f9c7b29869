// The options that shape and place the glass, on the fake system: which editors each placement
// mode enables, fullscreen mode with its thumbnail, the two switches, the size clamp and the
// two warnings.

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "glass/GlassOptions.h"

namespace vellora {
namespace {

// Fixture for the glass option tests. Before each test it writes an ini file that ticks the
// info-on-the-glass box. It then starts the program on the fake system and moves the fake clock on
// by 1000, so every test begins with a started program.
class GlassOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The file goes in at the path the system reports as its current ini before Start is called,
    // so the program finds it when it starts.
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n";
    program = system.Start();
    system.Advance(1000);
  }
  // S gives the program's settings editors and Options gives its glass options; both are reached
  // through the program the fixture owns.
  Settings& S() { return program->Options; }
  GlassOptions& Options() { return program->GlassOptions; }
  // Choose passes the mode's integer value as the index to select, so the selector's indices must
  // follow the order of PlacementMode.
  void Choose(PlacementMode mode) { S().PlacementMode.Select(static_cast<int>(mode)); }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

// Each row gives the expected enabled state of every placement editor for one mode. Fullscreen is
// never ticked here, so the thumbnail editor is expected to stay off in every row. The fake
// composition flag is expected on only under FollowMouseSecurely.
TEST_F(GlassOptionsTest, EachPlacementModeEnablesItsEditors) {
  struct Row {
    PlacementMode mode;
    bool borderDistance, fullscreen, fixedBorderDistance, fixedPosition, secureDistance;
  } rows[] = {
      {PlacementMode::FixedPosition, false, false, true, true, false},
      {PlacementMode::FollowMouseSecurely, true, false, false, false, true},
      {PlacementMode::UnderCursor, true, true, false, false, false},
  };
  for (const Row& row : rows) {
    // The mode's number names the failing row in gtest's output.
    SCOPED_TRACE(static_cast<int>(row.mode));
    Choose(row.mode);
    EXPECT_EQ(S().BorderDistance.Enabled, row.borderDistance);
    EXPECT_EQ(S().FullscreenMode.Enabled, row.fullscreen);
    EXPECT_EQ(S().FixedBorderDistance.Enabled, row.fixedBorderDistance);
    // The four fixed-position editors share one expected value, so each is cast to the common
    // Editor base to put them in one initializer list.
    for (const Editor* editor :
         {static_cast<const Editor*>(&S().FixedLeft), static_cast<const Editor*>(&S().FixedTop),
          static_cast<const Editor*>(&S().NeverCursorUnderGlass),
          static_cast<const Editor*>(&S().DoNotFollowCursor)}) {
      EXPECT_EQ(editor->Enabled, row.fixedPosition);
    }
    EXPECT_EQ(S().SecureDistance.Enabled, row.secureDistance);
    EXPECT_FALSE(S().ThumbnailEnabled.Enabled) << "fullscreen is off";
    EXPECT_TRUE(S().GlassWidth.Enabled);
    EXPECT_EQ(system.composition.on, row.mode == PlacementMode::FollowMouseSecurely)
        << "the placement style follows the mode";
  }
}

// The fake desktop is 1280 by 1024 and the glass height starts at 300. A width of 400 gives
// FixedLeft a maximum of 880, so the earlier 5000 is pulled down to 880 when the mode takes
// effect. FixedTop's range is 0 to 724, so -50 becomes 0.
TEST_F(GlassOptionsTest, AFixedGlassStaysWithinItsLimits) {
  S().GlassWidth.SetValue(400);
  S().FixedLeft.SetValue(5000);
  Choose(PlacementMode::FixedPosition);
  EXPECT_EQ(S().FixedLeft.Max(), 1280 - 400) << "the zone less the glass";
  EXPECT_EQ(S().FixedLeft.Value(), 880);

  S().DoNotFollowCursor.SetChecked(true);
  S().FixedTop.SetValue(-50);  // runs the placement reaction with the desktop's limits
  EXPECT_EQ(S().FixedTop.Min(), 0);
  EXPECT_EQ(S().FixedTop.Max(), 1024 - 300);
  EXPECT_EQ(S().FixedTop.Value(), 0);
}

// Fullscreen sets the glass to the whole desktop and locks the width editor. It also enables the
// thumbnail editors, shows the glass and starts the motion and hint timers.
TEST_F(GlassOptionsTest, FullscreenCoversTheDesktopWithAThumbnail) {
  system.glassWindow.placement.NormalPosition = Rect::FromSize(100, 100, 50, 50);
  S().FullscreenMode.SetChecked(true);
  EXPECT_EQ(S().GlassWidth.Value(), 1280);
  EXPECT_EQ(S().GlassHeight.Value(), 1024);
  EXPECT_FALSE(S().GlassWidth.Enabled);
  EXPECT_TRUE(S().ThumbnailEnabled.Enabled);
  EXPECT_TRUE(S().ThumbnailRatio.Enabled);
  EXPECT_TRUE(system.glassWindow.visible) << "fullscreen shows the glass";
  EXPECT_TRUE(system.timerMotion.Running());
  EXPECT_EQ(system.glassWindow.Bounds().Left, -4) << "the border lies outside the screen";
  EXPECT_EQ(system.glassWindow.Bounds().Top, -4);
  // Ratio 6: round(1280 / 6) by round(1024 / 6), 16 pixels from the left and bottom.
  EXPECT_EQ(system.glassWindow.thumbnailBounds, Rect::FromSize(16, 1024 - 171 - 16, 213, 171));
  EXPECT_TRUE(system.glassWindow.thumbnailVisible);
  EXPECT_TRUE(system.timerHint.Running());

  // Turning the thumbnail off hides it, stops the hint timer and locks the ratio editor, while
  // fullscreen stays on.
  S().ThumbnailEnabled.SetChecked(false);
  EXPECT_FALSE(system.glassWindow.thumbnailVisible);
  EXPECT_FALSE(system.timerHint.Running());
  EXPECT_FALSE(S().ThumbnailRatio.Enabled);

  // Leaving fullscreen brings back the 400 by 300 size it replaced and locks the thumbnail editor
  // again.
  S().FullscreenMode.SetChecked(false);
  EXPECT_EQ(S().GlassWidth.Value(), 400);
  EXPECT_EQ(S().GlassHeight.Value(), 300);
  EXPECT_TRUE(S().GlassWidth.Enabled);
  EXPECT_FALSE(S().ThumbnailEnabled.Enabled);
}

// Choosing FixedPosition while fullscreen is on unticks and disables fullscreen first, so the size
// returns to 400 and the hint timer stops before the fixed editors are enabled.
TEST_F(GlassOptionsTest, ChoosingAFixedPositionEndsFullscreenFirst) {
  S().FullscreenMode.SetChecked(true);
  Choose(PlacementMode::FixedPosition);
  EXPECT_FALSE(S().FullscreenMode.Checked());
  EXPECT_FALSE(S().FullscreenMode.Enabled);
  EXPECT_EQ(S().GlassWidth.Value(), 400);
  EXPECT_FALSE(system.timerHint.Running());
  EXPECT_TRUE(S().FixedLeft.Enabled);
}

// Fullscreen starts at ratio 6 (tag 3), and each click moves to the next caption, wrapping after
// 6. The tag is the caption's index in the order 12, 3, 4, 6, 8, 10. Each width is round(1280 /
// ratio): 160, 128, 107 (from 106.67), 427 (from 426.67), 320 and 213.
TEST_F(GlassOptionsTest, TheThumbnailRatioCyclesThroughSixRatios) {
  S().FullscreenMode.SetChecked(true);
  const struct {
    const char* caption;
    int tag, width;
  } clicks[] = {{"8", 4, 160}, {"10", 5, 128}, {"12", 0, 107},
                {"3", 1, 427}, {"4", 2, 320},  {"6", 3, 213}};
  for (const auto& click : clicks) {
    S().ThumbnailRatio.Click();
    EXPECT_EQ(S().ThumbnailRatio.Caption, click.caption);
    EXPECT_EQ(S().ThumbnailRatio.Tag, click.tag);
    EXPECT_EQ(system.glassWindow.thumbnailBounds.Width(), click.width) << click.caption;
  }
}

// The caption cannot be parsed as an integer. RunReaction collects the error dialog's text in the
// fake dialogs' messages. The width is already 1280 but still enabled, which shows the reaction
// stopped between setting the size and locking the editor.
TEST_F(GlassOptionsTest, AThumbnailRatioThatIsNoNumberStopsFullscreenWithAnError) {
  S().ThumbnailRatio.Caption = "six";
  RunReaction(system.dialogs, [&] { S().FullscreenMode.SetChecked(true); });
  EXPECT_EQ(system.dialogs.messages,
            (std::vector<std::string>{"'six' is not a valid integer value"}));
  EXPECT_EQ(S().GlassWidth.Value(), 1280) << "the steps before the thumbnail ran";
  EXPECT_TRUE(S().GlassWidth.Enabled) << "the steps after it did not";
}

// Each click moves the step through X10, X100 and X1, with tags 2, 0 and 1. Both size editors take
// the step as their increment.
TEST_F(GlassOptionsTest, TheSizeStepCyclesAndStepsTheSizeHotkeys) {
  const struct {
    const char* caption;
    int tag;
    Real step;
  } clicks[] = {{"X10", 2, 10}, {"X100", 0, 100}, {"X1", 1, 1}};
  for (const auto& click : clicks) {
    S().SizeStep.Click();
    EXPECT_EQ(S().SizeStep.Caption, click.caption);
    EXPECT_EQ(S().SizeStep.Tag, click.tag);
    EXPECT_EQ(S().GlassWidth.Increment, click.step);
    EXPECT_EQ(S().GlassHeight.Increment, click.step);
  }
}

// A selected range of 1000 by 800 replaces the desktop as the zone, so a width of 2000 is clamped
// to 1000. The status line reports the new width with the unchanged height of 300.
TEST_F(GlassOptionsTest, TheSizeIsClampedToANarrowerZone) {
  S().ZoneLeft.Caption = "0";
  S().ZoneWidth.Caption = "1000";
  S().ZoneHeight.Caption = "800";
  S().ActiveZoneMode.Select(static_cast<int>(ActiveZoneMode::SelectedRange));
  S().GlassWidth.SetValue(2000);
  EXPECT_EQ(S().GlassWidth.Value(), 1000);
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Glass width : 1000, height : 300");
}

// The warning is only raised while NeverCursorUnderGlass is ticked.
TEST_F(GlassOptionsTest, TheFixedWarningShowsWhenNoSideIsLeftToStepAsideTo) {
  Choose(PlacementMode::FixedPosition);
  S().GlassHeight.SetValue(400);
  S().NeverCursorUnderGlass.SetChecked(true);
  // A 400 x 400 glass in the 1280 x 1024 desktop: at (400, 312) it fits nowhere beside itself:
  // 400 - 400 < 0 is false, so the left side still fits.
  S().FixedLeft.SetValue(400);
  S().FixedTop.SetValue(312);
  Options().CheckFixedWarning();
  EXPECT_FALSE(Options().FixedWarningVisible);
  S().FixedLeft.SetValue(399);
  Options().CheckFixedWarning();
  EXPECT_FALSE(Options().FixedWarningVisible) << "the right side: 399 + 800 > 1280 is false";
  // From here on no explicit CheckFixedWarning call is made: setting the editors updates the
  // warning through their own reactions.
  S().GlassWidth.SetValue(441);
  S().FixedLeft.SetValue(440);
  // Vertically, 312 - 400 < 0 and 312 + 800 > 1024 both hold, so the top fits on neither side.
  EXPECT_TRUE(Options().FixedWarningVisible) << "440 - 441 < 0, 440 + 882 > 1280, 312 fits neither";
  // Unticking the option hides the warning whatever the position.
  S().NeverCursorUnderGlass.SetChecked(false);
  EXPECT_FALSE(Options().FixedWarningVisible);
}

// The warning threshold on each axis is trunc(zone / 2 - secure distance). That is 600 for the
// width and 472 for the height with a distance of 40. A value at or above the threshold on either
// axis shows the warning, and leaving the secure mode hides it.
TEST_F(GlassOptionsTest, TheSecureWarningShowsFromHalfTheZoneLessTheDistance) {
  S().SecureDistance.SetValue(40);
  S().GlassWidth.SetValue(599);  // trunc(1280 / 2 - 40) = 600
  Choose(PlacementMode::FollowMouseSecurely);
  EXPECT_FALSE(Options().SecureWarningVisible);
  S().GlassWidth.SetValue(600);
  EXPECT_TRUE(Options().SecureWarningVisible);
  S().GlassWidth.SetValue(400);
  S().GlassHeight.SetValue(472);  // trunc(1024 / 2 - 40) = 472
  EXPECT_TRUE(Options().SecureWarningVisible);
  Choose(PlacementMode::UnderCursor);
  EXPECT_FALSE(Options().SecureWarningVisible);
}

}  // namespace
}  // namespace vellora
