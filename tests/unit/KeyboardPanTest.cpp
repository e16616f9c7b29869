// Panning from the keyboard: the steps at the zone's edges, the rules that bring the view back,
// and the panning keys on a running program.

#include <gtest/gtest.h>

#include <functional>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"
#include "glass/KeyboardPan.h"

namespace vellora {
namespace {

// The cases trace PanStep as the size divided by 8 with integer division, raised to at least 1:
// 647/8 is 80.875 and gives 80, 648/8 gives 81, 410/8 is 51.25 and gives 51, and 7/8 is 0, which
// is raised to 1.
TEST(KeyboardPan, AStepIsAnEighthRoundedDownAndAtLeastAPixel) {
  const struct {
    int size;
    int step;
  } cases[] = {{640, 80}, {647, 80}, {648, 81}, {410, 51}, {16, 2}, {15, 1}, {7, 1}, {1, 1}};
  for (const auto& c : cases) EXPECT_EQ(PanStep(c.size), c.step) << c.size;
}

TEST(KeyboardPan, StepsStopAtTheZonesEdges) {
  // The zone's edges are left 100, top 50, right 1100 and bottom 850. The cases bear this out: a
  // source at 890 with width 200 ends at 1090, so a step to the right is cut to 10.
  const Rect zone{100, 50, 1100, 850};
  const Rect middle = Rect::FromSize(500, 400, 200, 160);  // steps of 25 and 20
  const struct {
    const char* why;
    Rect tracked;
    Point offset;
    PanDirection direction;
    Point after;
  } cases[] = {
      {"right, a whole step", middle, {}, PanDirection::Right, {25, 0}},
      {"left, a whole step", middle, {}, PanDirection::Left, {-25, 0}},
      {"up by an eighth of the height", middle, {}, PanDirection::Up, {0, -20}},
      {"down, adding to an earlier step", middle, {10, 20}, PanDirection::Down, {10, 40}},
      {"a step cut where the source meets the right edge",
       Rect::FromSize(890, 400, 200, 160),
       {},
       PanDirection::Right,
       {10, 0}},
      {"no step beyond the left edge",
       Rect::FromSize(100, 400, 200, 160),
       {},
       PanDirection::Left,
       {0, 0}},
      {"no step beyond the bottom edge",
       Rect::FromSize(500, 690, 200, 160),
       {},
       PanDirection::Down,
       {0, 0}},
      {"at the edge already, a step back moves at once",
       Rect::FromSize(800, 400, 200, 160),
       {100, 0},
       PanDirection::Left,
       {75, 0}},
      {"an offset past the edge counts from where the view is",
       middle,
       {900, 0},
       PanDirection::Left,
       {375, 0}},
      {"a zone narrower than the source keeps it at the low edge",
       Rect::FromSize(100, 400, 1200, 160),
       {},
       PanDirection::Right,
       {0, 0}},
  };
  // In the "offset past the edge" case, middle spans 500 to 700, so an offset of 900 is first held
  // back to 1100 - 700 = 400. One step of 25 to the left then gives 375.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Point after = PanFurther(c.tracked, c.offset, c.direction, zone);
    EXPECT_EQ(after, c.after);
    // PannedSource must agree with the offset PanFurther returned. Each expected offset already
    // keeps the shifted source inside the zone, so the check is a plain shift of the tracked rect.
    const Rect shown = PannedSource(c.tracked, after, zone);
    EXPECT_EQ(shown, Rect::FromSize(c.tracked.Left + c.after.X, c.tracked.Top + c.after.Y,
                                    c.tracked.Width(), c.tracked.Height()));
  }
}

// The cases show that the hold is released when the pointer moves more than 8 pixels in a straight
// line from where it was. A move of exactly 8, or (5, 6) at about 7.81, keeps the hold, while 9
// pixels, or (6, 6) at about 8.49, releases it. A caret that moved, or is no longer followed, also
// releases it.
TEST(KeyboardPan, ThePointerOrTheFollowedPlaceBringsTheViewBack) {
  const FollowedPlace caret{Rect::FromSize(300, 200, 2, 16), true};
  // The hold pairs a pan offset of 80 to the right with the pointer at 640, 512 and with caret as
  // the followed place, as they were when the pan began.
  const PanHold hold{{80, 0}, {640, 512}, caret};
  const struct {
    const char* why;
    Point pointer;
    std::optional<FollowedPlace> followed;
    bool released;
  } cases[] = {
      {"the pointer where it was", {640, 512}, caret, false},
      {"8 pixels across", {648, 512}, caret, false},
      {"9 pixels up", {640, 503}, caret, true},
      {"7.8 pixels on a slant", {645, 518}, caret, false},
      {"8.5 pixels on a slant", {646, 518}, caret, true},
      {"the caret moved", {640, 512}, FollowedPlace{Rect::FromSize(310, 200, 2, 16), true}, true},
      {"the caret is no longer followed", {640, 512}, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(PanReleased(hold, c.pointer, c.followed), c.released);
  }
}

// A fullscreen glass at zoom 2 on the 1280 by 1024 desktop: a source of 640 by 512, steps of 80
// and 64.
class PanningProgramTest : public testing::Test {
 protected:
  // The settings text is placed under a [FormOptions] header at the program's ini path before the
  // start. The fake clock is then advanced twice so that start-up and the glass's following
  // updates have run before a test reads the source.
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] = "[FormOptions]\r\n" + lines;
    program = system.Start();
    system.Advance(1000);
    system.Advance(200);
  }
  // This returns a reference into the live glass state, so each call sees the source as it is now,
  // not as it was when a test saved it.
  const Rect& Source() const { return program->Glass.State.SourceRect; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

// This ini line turns fullscreen on. It ends in CRLF, like the header that Start prepends.
constexpr const char* kFullscreen = "TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n";

TEST_F(PanningProgramTest, AKeyStepsTheViewUntilThePointerMoves) {
  Start(kFullscreen);
  const Rect tracked = Source();
  ASSERT_EQ(tracked.Width(), 640);
  // A fullscreen source of 640 by 512 gives steps of 80 across and 64 down, so one press of each
  // key shifts the source by (80, 64).
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanRight));
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanDown));
  const Rect panned = Rect::FromSize(tracked.Left + 80, tracked.Top + 64, 640, 512);
  EXPECT_EQ(Source(), panned);
  // Left, into the dead zone's core, where the pointer does not move the tracked source.
  system.desktop.cursor.X -= 8;
  system.Advance(300);
  EXPECT_EQ(Source(), panned) << "8 pixels leave the view where it was panned";
  // The ninth pixel of movement crosses the release distance, so the view goes back to the tracked
  // source.
  system.desktop.cursor.X -= 1;
  system.Advance(100);
  EXPECT_EQ(Source(), tracked);
}

TEST_F(PanningProgramTest, TheBackKeyReturnsAtOnce) {
  Start(kFullscreen);
  const Rect tracked = Source();
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanLeft));
  ASSERT_NE(Source(), tracked);
  // PanBack restores the source without any clock advance, and it clears the offset. The next
  // PanDown therefore adds exactly one step of 64 to the tracked top.
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanBack));
  EXPECT_EQ(Source(), tracked);
  system.Advance(300);
  EXPECT_EQ(Source(), tracked) << "and the next press starts from the tracked point";
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanDown));
  EXPECT_EQ(Source().Top, tracked.Top + 64);
}

TEST_F(PanningProgramTest, OnlyAFullscreenOrFixedGlassPans) {
  const struct {
    const char* why;
    std::string lines;
    bool pans;
  } cases[] = {
      {"fullscreen", kFullscreen, true},
      {"at a fixed position",
       "CheckBoxShowGlassAtStart_Checked=TRUE\r\nRadioButtonUnderCursor_Checked=FALSE\r\n"
       "RadioButtonFixedPosition_Checked=TRUE\r\n",
       true},
      {"under the cursor", "CheckBoxShowGlassAtStart_Checked=TRUE\r\n", false},
      {"fullscreen with KeyboardPanning off",
       std::string(kFullscreen) + "[Vellora]\r\nKeyboardPanning=FALSE\r\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case closes the previous program before starting a new one, so every case reads its own
    // settings.
    if (program) system.Close(*program);
    Start(c.lines);
    // The glass must be visible, so that a case which does not pan is told apart from one whose
    // glass never showed.
    ASSERT_TRUE(system.glassWindow.visible);
    const Rect before = Source();
    DispatchHotkey(*program, HotkeyId(HotkeyAction::PanRight));
    EXPECT_EQ(Source() != before, c.pans);
  }
}

TEST_F(PanningProgramTest, AMoveOfTheFollowedCaretBringsTheViewBack) {
  // The caret is placed before the start, so the program follows it from its first update.
  system.desktop.caret = Rect::FromSize(300, 300, 2, 16);
  Start(std::string(kFullscreen) + "CheckBoxFollowCaret_Checked=TRUE\r\n");
  const Rect tracked = Source();
  DispatchHotkey(*program, HotkeyId(HotkeyAction::PanRight));
  system.Advance(300);
  ASSERT_NE(Source(), tracked) << "a caret that stays keeps the view panned";
  // A move of only 2 pixels is enough. Any change of the followed place releases the hold,
  // whatever the distance.
  system.desktop.caret = Rect::FromSize(302, 300, 2, 16);
  system.Advance(100);
  EXPECT_EQ(Source(), tracked);
}

}  // namespace
}  // namespace vellora
