// Zooming with the mouse wheel: the zoom after notches, times or divided by 1.25 a notch, in
// tenths, halves to even, a tenth at least, within the zoom's bounds; and the wheel's watch,
// which runs while the glass shows and zooms through the zoom's editor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "glass/WheelZoom.h"

namespace vellora {
namespace {

// min defaults to the usual lower bound of 1; the upper bound is 99 in every call below.
struct WheelCase {
  Real zoom;
  int notches;
  Real expected;
  Real min = 1;
};

TEST(WheelZoomStep, NotchesScaleTheZoomByAQuarter) {
  // The results match taking notches one at a time, with rounding after each. From 2 by 16 the
  // zoom runs 2.5, 3.1, 3.9, 4.9, 6.1, 7.6, 9.5, 11.9, 14.9, 18.6, 23.2, 29, 36.2, 45.2, 56.5 and
  // 70.6, whereas 2 × 1.25^16 ≈ 71.05 in one step would give 71.1.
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
    // EXPECT_EQ compares exactly, so each result must be the very value of its L literal, such as
    // 3.1L.
    EXPECT_EQ(WheelZoomStep(c.zoom, c.notches, c.min, 99), c.expected);
  }
}

// Going up from 2, the zoom passes 2.5, 3.1, 3.9, 4.9, 6.1, 7.6, 9.5, 11.9 and 14.9, and the tenth
// notch reaches 18.6. Going down, 18.6 / 1.25 = 14.88 rounds back to 14.9, and so on down to 2.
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

// The held set must equal the modifier's keys: an extra key, as with all four held, fails as much
// as a missing one.
TEST(WheelZoomModifier, ExactlyItsKeysMustBeHeld) {
  const HeldModifiers ctrlAlt{.Ctrl = true, .Alt = true};
  const HeldModifiers ctrl{.Ctrl = true};
  const HeldModifiers all{.Ctrl = true, .Alt = true, .Shift = true, .Win = true};
  EXPECT_TRUE(ModifierHeld(WheelZoomModifier::CtrlAlt, ctrlAlt));
  EXPECT_FALSE(ModifierHeld(WheelZoomModifier::CtrlAlt, ctrl));
  EXPECT_FALSE(ModifierHeld(WheelZoomModifier::CtrlAlt, all));
  EXPECT_TRUE(ModifierHeld(WheelZoomModifier::Ctrl, ctrl));
  EXPECT_FALSE(ModifierHeld(WheelZoomModifier::Ctrl, ctrlAlt)) << "Ctrl+Alt is another modifier";
  EXPECT_TRUE(ModifierHeld(WheelZoomModifier::Alt, {.Alt = true}));
  EXPECT_TRUE(ModifierHeld(WheelZoomModifier::Shift, {.Shift = true}));
  EXPECT_TRUE(ModifierHeld(WheelZoomModifier::Win, {.Win = true}));
  EXPECT_FALSE(ModifierHeld(WheelZoomModifier::Win, {}));
}

// By default Ctrl and Alt are held, and they match a Ctrl+Alt modifier that may zoom both ways.
struct TurnCase {
  const char* why;
  std::vector<int> deltas;
  std::vector<WheelTurns::Turn> turns;
  HeldModifiers held{.Ctrl = true, .Alt = true};
  WheelZoomState state{
      .Modifier = WheelZoomModifier::CtrlAlt, .CanZoomIn = true, .CanZoomOut = true};
};

// A delta of 120 is one notch. With 60 then -60, the turn back drops the 60 and keeps its own -60,
// so the next -60 completes -120, one notch down.
TEST(WheelTurns, EventsZoomAndAddUpToNotches) {
  // none is a zooming event that has not yet made a whole notch; scrolls is what an event the
  // wheel scrolls with returns.
  const WheelTurns::Turn none{.Zooms = true, .Notches = 0};
  const WheelTurns::Turn scrolls{};
  const TurnCase cases[] = {
      {"whole notches", {120, 240, -120}, {{true, 1}, {true, 2}, {true, -1}}},
      {"parts of a notch add up", {40, 40, 40, 60, 60}, {none, none, {true, 1}, none, {true, 1}}},
      {"a turn the other way drops the parts", {60, -60, -60}, {none, none, {true, -1}}},
      {"without the modifier the wheel scrolls", {120}, {scrolls}, {.Ctrl = true}},
      {"at the upper bound, up scrolls and down zooms",
       {120, -120},
       {scrolls, {true, -1}},
       {.Ctrl = true, .Alt = true},
       {.Modifier = WheelZoomModifier::CtrlAlt, .CanZoomIn = false, .CanZoomOut = true}},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh WheelTurns for each case keeps parts of a notch from carrying over between cases.
    WheelTurns turns;
    for (std::size_t i = 0; i < c.deltas.size(); ++i) {
      const WheelTurns::Turn turn = turns.Add(c.deltas[i], c.held, c.state);
      EXPECT_EQ(turn.Zooms, c.turns[i].Zooms) << "event " << i;
      EXPECT_EQ(turn.Notches, c.turns[i].Notches) << "event " << i;
    }
  }
}

TEST(WheelTurns, AScrollingEventDropsTheParts) {
  WheelTurns turns;
  const WheelZoomState state{
      .Modifier = WheelZoomModifier::Ctrl, .CanZoomIn = true, .CanZoomOut = true};
  // The second event, without Ctrl, scrolls and drops the first 60, so the third starts again from
  // zero, and 60 of 120 gives no notch.
  turns.Add(60, {.Ctrl = true}, state);
  turns.Add(60, {}, state);
  EXPECT_EQ(turns.Add(60, {.Ctrl = true}, state).Notches, 0);
}

class WheelZoomTest : public testing::Test {
 protected:
  // The file shows the glass at start with info on it. Extra lines go into the same section unless
  // they open their own, as "[Vellora]" does.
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
  // Picking Shift updates the watch's state at once, without a tick; RestoreDefaults below brings
  // back Ctrl+Alt.
  Options().WheelZoomModifier.Pick(static_cast<int>(WheelZoomModifier::Shift));
  EXPECT_EQ(system.wheel.state.Modifier, WheelZoomModifier::Shift);
  program->RestoreDefaults();
  EXPECT_EQ(system.wheel.state.Modifier, WheelZoomModifier::CtrlAlt);

  // At the upper bound of 99 the watch may no longer zoom in, so an upward turn is left to scroll.
  Options().ZoomFactor.SetValue(99);
  EXPECT_FALSE(system.wheel.state.CanZoomIn) << "at the upper bound the wheel scrolls up";
  EXPECT_TRUE(system.wheel.state.CanZoomOut);
  system.Close(*program);
  EXPECT_FALSE(system.wheel.watching) << "the program ends";
}

TEST_F(WheelZoomTest, ANotchZoomsAsTheZoomHotkeysDo) {
  Start("");
  // One notch up takes the default 2 to 2.5 and the source width to 300 / 2.5 = 120, and it starts
  // the glide timer as the zoom hotkeys do.
  system.wheel.Turn(+1);
  EXPECT_EQ(Options().ZoomFactor.Value(), 2.5L);
  EXPECT_EQ(program->Glass.State.StatusMessage.Text, "Zoom X2.5");
  EXPECT_EQ(program->Glass.State.SourceRect.Width(), 120);
  EXPECT_TRUE(system.timerGlide.Running());
  // Two notches down: 2.5 / 1.25 = 2, then 2 / 1.25 = 1.6.
  system.wheel.Turn(-2);
  EXPECT_EQ(Options().ZoomFactor.Value(), 1.6L);
  system.Close(*program);
  // The saved zoom is in the twenty-hex-digit form that EncodeReal writes.
  EXPECT_NE(system.files.files.at(system.CurrentIniPath())
                .find("JvSpinEditZoomFactor_Value=CDCCCCCCCCCCCCCCFF3F\r\n"),
            std::string::npos)
      << "saved at exit";
}

TEST_F(WheelZoomTest, OffInTheFileTheWheelIsNotWatched) {
  Start("\r\n[Vellora]\r\nWheelZoom=FALSE\r\n");
  // With the option off in the file, no watch starts and the modifier list is disabled, while the
  // zoom keeps its value of 2.
  EXPECT_FALSE(system.wheel.watching);
  EXPECT_FALSE(Options().WheelZoomModifier.Enabled) << "its modifier list is unavailable";
  EXPECT_EQ(Options().ZoomFactor.Value(), 2);
}

TEST_F(WheelZoomTest, AWatchTheSystemRefusesIsReportedAndTheGlassGoesOn) {
  system.wheel.refuses = true;
  Start("");
  // The refusal reaches the user as one dialog message, and the glass still shows with its render
  // timer running.
  EXPECT_EQ(system.dialogs.messages, std::vector<std::string>{"the wheel cannot be watched"});
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_TRUE(system.timerRender.Running());
}

}  // namespace
}  // namespace vellora
