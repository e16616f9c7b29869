/*
 * Tests the program's hotkey handling by calling DispatchHotkey with each action's numeric id on a
 * fake system. Each test then checks setting values and their reactions, the glass's status
 * message, and the fake windows and dialogs. The fixture starts the program and advances the fake
 * system by 1000 before each test, and Press and Options give short access to that program. Free
 * tests check that ZoomStep moves in exact tenths and that GeneralDecimal gives the shortest text
 * for a number.
 */
#include "app/HotkeyDispatch.h"

#include <functional>

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

class HotkeyDispatchTest : public testing::Test {
 protected:
  void SetUp() override {
    program = system.Start();
    system.Advance(1000);
  }
  // Press goes through HotkeyId, so each test also covers the mapping from action to id and back.
  void Press(HotkeyAction action) { DispatchHotkey(*program, HotkeyId(action)); }
  Settings& Options() { return program->Options; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

// Ten steps of +1 from 1 must land exactly on 2.0, compared with == on the long double, so a step
// may not gather rounding error; one step back from 2.1 must also return exactly to 2.0.
TEST(ZoomStep, MovesInExactTenths) {
  Real zoom = 1;
  for (int i = 0; i < 10; ++i) zoom = ZoomStep(zoom, +1);
  EXPECT_EQ(zoom, 2.0L);
  EXPECT_EQ(ZoomStep(2.0L, +1), 2.1L);
  EXPECT_EQ(ZoomStep(2.1L, -1), 2.0L);
}

TEST_F(HotkeyDispatchTest, ZoomStopsAtItsBoundsWithoutAReaction) {
  int reactions = 0;
  Options().ZoomFactor.SetReaction([&] { ++reactions; });
  Options().ZoomFactor.SetValue(99);
  // SetValue(99) runs the reaction itself, so the count is reset before the presses are measured.
  reactions = 0;
  // At the upper bound 99 an increase leaves the value alone and runs no reaction; the decrease to
  // 98.9 runs exactly one.
  Press(HotkeyAction::ZoomInc);
  EXPECT_EQ(Options().ZoomFactor.Value(), 99);
  EXPECT_EQ(reactions, 0);
  Press(HotkeyAction::ZoomDec);
  EXPECT_EQ(Options().ZoomFactor.Value(), 98.9L);
  EXPECT_EQ(reactions, 1);
}

TEST_F(HotkeyDispatchTest, GlassSizeStepsByTheSizeStepExceptInFullscreen) {
  Options().GlassWidth.Increment = 100;
  // 9950 plus the increment 100 would give 10050; the expected value is held at 9999 and then at
  // the active zone's width of 1280.
  Options().GlassWidth.SetValue(9950);
  Press(HotkeyAction::LensWidthInc);
  EXPECT_EQ(Options().GlassWidth.Value(), 1280) << "9999, then no wider than the active zone";
  // 10 is expected to be the lowest height, so a decrease from it changes nothing.
  Options().GlassHeight.SetValue(10);
  Press(HotkeyAction::LensHeightDec);
  EXPECT_EQ(Options().GlassHeight.Value(), 10);

  // With fullscreen checked, the size hotkeys leave the width at 1280, while zoom still takes its
  // step to 2.1.
  Options().FullscreenMode.SetChecked(true);
  Press(HotkeyAction::LensWidthDec);
  EXPECT_EQ(Options().GlassWidth.Value(), 1280);
  Press(HotkeyAction::ZoomInc);
  EXPECT_EQ(Options().ZoomFactor.Value(), 2.1L) << "the zoom still changes in fullscreen";
}

TEST_F(HotkeyDispatchTest, SwitchesRunTheirReactions) {
  // Status texts are only checked with ShowInfoOnGlass ticked, so each test that reads
  // StatusMessage ticks it first.
  Options().ShowInfoOnGlass.SetChecked(true);
  Press(HotkeyAction::Grayscale);
  EXPECT_TRUE(Options().Grayscale.Checked());
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Grayscale effect : enabled");
  Press(HotkeyAction::Grayscale);
  EXPECT_FALSE(Options().Grayscale.Checked());
  Press(HotkeyAction::FollowCaret);
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Glass is following caret");
  // The first Cursor press is expected to tick HideOriginalCursor, so it starts unticked.
  Press(HotkeyAction::Cursor);
  EXPECT_TRUE(Options().HideOriginalCursor.Checked());
}

// The filter hotkey turns the filter off and back on to the last one chosen, whether the page or
// a profile chose it; the lightness inversion until any was.
TEST_F(HotkeyDispatchTest, ColourFilterSwitchesBetweenNoneAndTheLastChosen) {
  Options().ShowInfoOnGlass.SetChecked(true);
  const auto filter = [this] { return Options().ChosenColourFilter(); };
  // All rows share one program and run in order, so each row starts from what the row before left,
  // which is None after its last press.
  const struct {
    const char* what;
    std::function<void()> before;
    ColourFilter on;
  } rows[] = {
      {"none chosen yet", [] {}, ColourFilter::InvertLightness},
      {"chosen on the page",
       [this] { Options().ColourFilter.Pick(static_cast<int>(ColourFilter::Deutan)); },
       ColourFilter::Deutan},
      {"brought by a profile",
       [this] { Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::TwoColour)); },
       ColourFilter::TwoColour},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    row.before();
    // If the row's setup left a filter on, one press must first turn it off; the next press then
    // shows which filter comes back.
    if (filter() != ColourFilter::None) {
      Press(HotkeyAction::ColourFilter);
      EXPECT_EQ(filter(), ColourFilter::None);
      EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Colour filter off");
    }
    Press(HotkeyAction::ColourFilter);
    EXPECT_EQ(filter(), row.on);
    EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Colour filter on");
    Press(HotkeyAction::ColourFilter);
    EXPECT_EQ(filter(), ColourFilter::None);
  }
}

TEST_F(HotkeyDispatchTest, GlassSnapshotOptionsAndExit) {
  // With no glass open, Snapshot is expected to do nothing but show this message.
  Press(HotkeyAction::Snapshot);
  EXPECT_EQ(system.dialogs.messages, (std::vector<std::string>{"Please open the glass first."}));
  Press(HotkeyAction::Glass);
  EXPECT_TRUE(system.glassWindow.visible);
  Press(HotkeyAction::Options);
  EXPECT_TRUE(system.optionsWindow.visible);
  // Exit is expected to ask the glass window to close.
  Press(HotkeyAction::Exit);
  EXPECT_TRUE(system.glassWindow.closeRequested);
  // Ids run from 1 to 19 in table order, so 20 is one past the last id.
  DispatchHotkey(*program, 20);  // not one of the program's ids: ignored
}

TEST_F(HotkeyDispatchTest, ZoomAndSizeHotkeysReshapeTheGlass) {
  Options().ShowInfoOnGlass.SetChecked(true);
  Press(HotkeyAction::ZoomInc);
  // The glass is 300 wide; at zoom 2.1 the source is 300 / 2.1 = 142.86, which rounds to 143.
  EXPECT_EQ(program->Glass.State.SourceRect.Width(), 143) << "round(300 / 2.1)";
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Zoom X2.1");

  // One press widens the glass from 300 to 301, and the window bounds stay 8 wider, at 309.
  Press(HotkeyAction::LensWidthInc);
  EXPECT_EQ(program->Glass.State.GlassRect.Width(), 301);
  EXPECT_EQ(system.glassWindow.Bounds().Width(), 309) << "the window follows with its border";
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Glass width : 301, height : 300");
}

// AsDouble narrows the long double first; the expected text is the shortest form, "98.9", and not
// a longer expansion of the nearest double.
TEST(GeneralDecimal, IsTheShortestForm) {
  EXPECT_EQ(GeneralDecimal(2), "2");
  EXPECT_EQ(GeneralDecimal(AsDouble(2.5L)), "2.5");
  EXPECT_EQ(GeneralDecimal(AsDouble(98.9L)), "98.9");
  EXPECT_EQ(GeneralDecimal(1280), "1280");
}

}  // namespace
}  // namespace vellora
