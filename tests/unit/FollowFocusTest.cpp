// Following other programs' caret and keyboard focus: which move wins, where a focused control
// and an accessible caret put the tracked point, and the watch of accessibility as the motion
// tick uses it, only reading its latest answers.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "glass/AccessibleCaret.h"
#include "glass/LatestMove.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using Mover = LatestMove::Mover;

// Each moved point lies a few pixels from its first place; the cases only need it to differ so
// that LatestMove sees a move.
constexpr Point kMouse{100, 100};
constexpr Point kMouseMoved{120, 100};
constexpr Point kCaret{400, 300};
constexpr Point kCaretMoved{410, 300};
constexpr Point kFocus{700, 500};

// Builds one tick's whereabouts. A caret or focus left out means none was found. change is the
// focus-change count, and a different count at the same place counts as a new focus move.
Whereabouts At(Point mouse, std::optional<Point> caret = std::nullopt,
               std::optional<Point> focus = std::nullopt, std::uint64_t change = 0) {
  return {.Mouse = mouse, .Caret = caret, .Focus = focus, .FocusChange = change};
}

// One tick of a case: what is seen, and which mover LatestMove must name after following it.
struct MoveStep {
  Whereabouts now;
  Mover expected;
};

struct MoveCase {
  const char* name;
  std::vector<MoveStep> steps;
};

// The cases show these rules. A fresh LatestMove counts a caret seen on its first tick as a move,
// but not a focus already there. Within one tick the caret outranks the focus, and the focus
// outranks the mouse. A caret that vanishes and returns unmoved does not take the glass back.
TEST(LatestMove, TheMostRecentMoveWins) {
  const MoveCase cases[] = {
      {"the mouse alone", {{At(kMouse), Mover::Mouse}, {At(kMouseMoved), Mover::Mouse}}},
      {"a caret found at the start",
       {{At(kMouse, kCaret), Mover::Caret}, {At(kMouse, kCaret), Mover::Caret}}},
      {"a mouse move takes the glass back from the caret",
       {{At(kMouse, kCaret), Mover::Caret},
        {At(kMouseMoved, kCaret), Mover::Mouse},
        {At(kMouseMoved, kCaret), Mover::Mouse}}},
      {"a caret that moves takes it again",
       {{At(kMouse, kCaret), Mover::Caret},
        {At(kMouseMoved, kCaret), Mover::Mouse},
        {At(kMouseMoved, kCaretMoved), Mover::Caret}}},
      {"a caret lost for a moment and found where it was is no move",
       {{At(kMouse, kCaret), Mover::Caret},
        {At(kMouseMoved, std::nullopt), Mover::Mouse},
        {At(kMouseMoved, kCaret), Mover::Mouse}}},
      {"the focus there at the start is no move",
       {{At(kMouse, std::nullopt, kFocus, 1), Mover::Mouse},
        {At(kMouse, std::nullopt, kFocus, 1), Mover::Mouse}}},
      {"a focus change, then the mouse",
       {{At(kMouse), Mover::Mouse},
        {At(kMouse, std::nullopt, kFocus, 1), Mover::Focus},
        {At(kMouse, std::nullopt, kFocus, 1), Mover::Focus},
        {At(kMouseMoved, std::nullopt, kFocus, 1), Mover::Mouse}}},
      {"a new focus change at the same place",
       {{At(kMouse, std::nullopt, kFocus, 1), Mover::Mouse},
        {At(kMouseMoved, std::nullopt, kFocus, 1), Mover::Mouse},
        {At(kMouseMoved, std::nullopt, kFocus, 2), Mover::Focus}}},
      {"in one tick the caret goes before the focus and the mouse",
       {{At(kMouse), Mover::Mouse}, {At(kMouseMoved, kCaret, kFocus, 1), Mover::Caret}}},
      {"in one tick the focus goes before the mouse",
       {{At(kMouse), Mover::Mouse}, {At(kMouseMoved, std::nullopt, kFocus, 1), Mover::Focus}}},
      {"the focus, then a caret that moves",
       {{At(kMouse, kCaret), Mover::Caret},
        {At(kMouse, kCaret, kFocus, 1), Mover::Focus},
        {At(kMouse, kCaretMoved, kFocus, 1), Mover::Caret}}},
  };
  // Each case builds a new LatestMove, so no case inherits another's history.
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    LatestMove moves;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tick " << i);
      const MoveStep& step = c.steps[i];
      // Follow's returned point must be the position of whichever mover Last names, so both the
      // choice and the point are checked on every tick.
      const Point followed = moves.Follow(step.now);
      EXPECT_EQ(moves.Last(), step.expected);
      const Point expected = step.expected == Mover::Caret   ? *step.now.Caret
                             : step.expected == Mover::Focus ? *step.now.Focus
                                                             : step.now.Mouse;
      EXPECT_EQ(followed, expected);
    }
  }
}

// While the focus is not found, Last still names it but Follow returns the mouse. When the same
// focus with the same change count 1 is seen again, it is followed at once: it is still the last
// move, not a new one.
TEST(LatestMove, WhatMovedLastButIsNotFoundGivesTheMouse) {
  LatestMove moves;
  moves.Follow(At(kMouse));
  EXPECT_EQ(moves.Follow(At(kMouse, std::nullopt, kFocus, 1)), kFocus);
  EXPECT_EQ(moves.Follow(At(kMouse)), kMouse) << "the focus answer went stale";
  EXPECT_EQ(moves.Follow(At(kMouse, std::nullopt, kFocus, 1)), kFocus)
      << "still the last move, found again";
}

// A control no wider than the source is followed at its centre, and a wider one at half a source
// (75) from its left edge, so its start shows. Vertically every case here uses the centre: (200 +
// 601) / 2 = 400 with the half dropped, and negative coordinates give (-250, -30).
TEST(FocusPoint, TheCentreOrTheBeginningOfAWideControl) {
  const struct {
    Rect control;
    int sourceWidth;
    Point expected;
  } cases[] = {
      {{100, 200, 180, 224}, 150, {140, 212}},
      {{100, 200, 250, 224}, 150, {175, 212}},  // as wide as the source
      {{100, 200, 900, 601}, 150, {175, 400}},  // wider: half a source from its left edge
      {{-300, -50, -200, -10}, 150, {-250, -30}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FocusPoint(c.control, c.sourceWidth), c.expected);
  }
}

// Questions that answer as set and count how often each was asked.
struct SetCaretQuestions : CaretQuestions {
  // What each question answers; nullopt means that interface found no caret.
  std::optional<Rect> msaa;
  std::optional<Rect> uia;
  // Counts of calls, so the test can see which questions were asked at all.
  int msaaAsked = 0;
  int uiaAsked = 0;
  std::optional<Rect> MsaaCaret() override {
    ++msaaAsked;
    return msaa;
  }
  std::optional<Rect> UiAutomationCaret() override {
    ++uiaAsked;
    return uia;
  }
};

// Active Accessibility is asked once in every case, and UI Automation only when the first found
// nothing. The result records which of the two supplied the rectangle.
TEST(FindAccessibleCaret, ActiveAccessibilityFirstThenUiAutomation) {
  const Rect msaa{10, 20, 11, 36};
  const Rect uia{50, 60, 51, 76};
  const struct {
    std::optional<Rect> msaa, uia;
    std::optional<CaretSource> source;
    int uiaAsked;
  } cases[] = {
      {msaa, uia, CaretSource::Msaa, 0},
      {std::nullopt, uia, CaretSource::UiAutomation, 1},
      {std::nullopt, std::nullopt, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SetCaretQuestions questions;
    questions.msaa = c.msaa;
    questions.uia = c.uia;
    const std::optional<AccessibleCaret> found = FindAccessibleCaret(questions);
    ASSERT_EQ(found.has_value(), c.source.has_value());
    if (found) {
      EXPECT_EQ(found->Source, *c.source);
      EXPECT_EQ(found->Bounds, *c.source == CaretSource::Msaa ? msaa : uia);
    }
    EXPECT_EQ(questions.msaaAsked, 1);
    EXPECT_EQ(questions.uiaAsked, c.uiaAsked);
  }
}

// With no rectangle of its own, the caret becomes a 1-pixel-wide column: the left edge of the
// character after it, or else the right edge of the one before, taken from that character's last
// rectangle when it wraps. So {62, 40, 70, 56} gives {70, 40, 71, 56}.
TEST(CaretOfRange, AnEmptyRangeTakesItsPlaceFromTheCharactersBesideIt) {
  using Rects = std::vector<Rect>;
  const Rect own{30, 40, 31, 56};
  const Rect after{70, 40, 78, 56};
  const Rect before{62, 40, 70, 56};
  const struct {
    const char* name;
    Rects own, after, before;
    std::optional<Rect> expected;
  } cases[] = {
      {"the range's own rectangle", {own}, {after}, {before}, own},
      {"the left edge of the character after it", {}, {after}, {before}, Rect{70, 40, 71, 56}},
      {"at the end, the right edge of the one before", {}, {}, {before}, Rect{70, 40, 71, 56}},
      {"of a wrapped character, its last line",
       {},
       {},
       {{0, 0, 8, 16}, before},
       Rect{70, 40, 71, 56}},
      {"no rectangle at all", {}, {}, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int read = 0;
    // Each reader copies its rectangles and bumps the shared count when called. The check below
    // can then tell how many of the three CaretOfRange called: 1 when its own rectangle suffices,
    // 2 when the next character does, 3 otherwise.
    const auto reader = [&read](const Rects& rects) {
      return [&read, rects] {
        ++read;
        return rects;
      };
    };
    EXPECT_EQ(CaretOfRange(reader(c.own), reader(c.after), reader(c.before)), c.expected);
    EXPECT_EQ(read, c.own.empty() ? (c.after.empty() ? 3 : 2) : 1) << "only what is needed";
  }
}

class FollowFocusTest : public testing::Test {
 protected:
  // The stored settings show the glass and its info at start. After a second of ticks the cursor
  // moves to (200, 150), so the mouse is the latest move before each test begins.
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n"
        "CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE\r\n";
    program = system.Start();
    system.Advance(1000);
    system.desktop.cursor = {200, 150};
    system.Advance(50);
  }
  GlassState& State() { return program->Glass.State; }
  Settings& Options() { return program->Options; }
  AccessibleAnswers& Answers() { return system.accessibility.answers; }
  // An age of 10 ms keeps the answer fresh for the motion tick. own marks a control in the
  // program's own windows, and a new change count makes a new focus move.
  void FocusOn(const Rect& control, std::uint64_t change, bool own = false) {
    Answers().Focus = FocusedControl{control, change, own};
    Answers().FocusAgeMs = 10;
  }
  void CaretAt(const Rect& caret, CaretSource source) {
    Answers().Caret = AccessibleCaret{caret, source};
    Answers().CaretAgeMs = 10;
  }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

// A system caret is preferred over an accessible one, and either is followed at its rectangle's
// top-left. Followed records the rectangle, with true for a caret. With no caret, the tracked
// point stays on the cursor.
TEST_F(FollowFocusTest, TheCaretComesFromTheSystemThenFromAccessibility) {
  Options().FollowCaret.SetChecked(true);
  const struct {
    const char* name;
    std::optional<Rect> systemCaret;
    std::optional<CaretSource> accessible;
    Point expected;
    std::optional<FollowedPlace> followed;
  } cases[] = {
      {"the system caret",
       Rect{300, 200, 302, 216},
       CaretSource::Msaa,
       {300, 200},
       FollowedPlace{{300, 200, 302, 216}, true}},
      {"none but Active Accessibility's",
       std::nullopt,
       CaretSource::Msaa,
       {610, 420},
       FollowedPlace{{610, 420, 611, 438}, true}},
      {"none but UI Automation's",
       std::nullopt,
       CaretSource::UiAutomation,
       {610, 420},
       FollowedPlace{{610, 420, 611, 438}, true}},
      {"none at all", std::nullopt, std::nullopt, {200, 150}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    system.desktop.caret = c.systemCaret;
    // Answers are cleared each round so that a previous case's accessible caret cannot carry over.
    Answers() = {};
    if (c.accessible) CaretAt({610, 420, 611, 438}, *c.accessible);
    system.Advance(50);
    EXPECT_EQ(State().TrackPoint, c.expected);
    EXPECT_EQ(State().Followed, c.followed) << "the place the locator ring goes around";
  }
}

// An answer younger than kFreshMs is used without asking again. An older one is still used up to
// kStaleMs but is asked for on every tick. Past kStaleMs it is dropped and the mouse is followed.
TEST_F(FollowFocusTest, TheTickReadsTheLatestAnswersAndLeavesStaleOnes) {
  Options().FollowCaret.SetChecked(true);
  CaretAt({610, 420, 611, 438}, CaretSource::UiAutomation);
  system.accessibility.asked = 0;
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{610, 420}));
  EXPECT_EQ(system.accessibility.asked, 0) << "a fresh answer is not asked for again";

  // A program that does not answer: the last answer only ages, and the tick goes on without it.
  const struct {
    int ageMs;
    Point expected;
  } ages[] = {{MotionLoop::kFreshMs + 1, {610, 420}},
              {MotionLoop::kStaleMs, {610, 420}},
              {MotionLoop::kStaleMs + 1, {200, 150}},
              {5000, {200, 150}}};
  for (const auto& age : ages) {
    SCOPED_TRACE(age.ageMs);
    Answers().CaretAgeMs = age.ageMs;
    const int asked = system.accessibility.asked;
    system.Advance(50);
    EXPECT_EQ(State().TrackPoint, age.expected);
    EXPECT_EQ(system.accessibility.asked, asked + 1) << "an aged answer is asked for again";
  }
  // With no answer ever received, the tick falls back to the mouse.
  Answers().Caret.reset();
  Answers().CaretAgeMs = AccessibleAnswers::kNever;
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{200, 150}));
}

// A focus already present when following starts (change 1) is not followed. Change 2 to an
// 80-pixel-wide control puts the point at its centre (840, 612), inside the glass, and Followed
// marks it false because it is not a caret.
TEST_F(FollowFocusTest, TheGlassFollowsTheFocusUntilTheMouseMoves) {
  Options().FollowKeyboardFocus.SetChecked(true);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is following keyboard focus");
  FocusOn({30, 40, 60, 60}, 1);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{200, 150})) << "the focus had it before";
  EXPECT_EQ(State().Followed, std::nullopt);

  FocusOn({800, 600, 880, 624}, 2);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{840, 612}));
  EXPECT_TRUE(State().GlassRect.Left <= 840 && 840 < State().GlassRect.Right);
  EXPECT_EQ(State().Followed, (FollowedPlace{{800, 600, 880, 624}, false}));

  FocusOn({1000, 700, 1080, 724}, 3);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{1040, 712})) << "the next Tab";

  // A 10-pixel cursor move outranks the unchanged focus. It keeps the glass on the next tick too,
  // because the focus change count has not moved.
  system.desktop.cursor = {210, 160};
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{210, 160})) << "a mouse move takes the glass back";
  EXPECT_EQ(State().Followed, std::nullopt);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{210, 160}));

  // Switching off updates the status message at once and stops later focus changes from being
  // followed.
  Options().FollowKeyboardFocus.SetChecked(false);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is not following keyboard focus");
  FocusOn({800, 600, 880, 624}, 4);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{210, 160})) << "while it is off the focus is not followed";
}

// Focus inside the program's own windows is ignored even when its change count is new. The same
// rectangle from another program, with a new count, is followed.
TEST_F(FollowFocusTest, TheProgramsOwnWindowsAreNeverFollowed) {
  Options().FollowKeyboardFocus.SetChecked(true);
  FocusOn({800, 600, 880, 624}, 1, true);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{200, 150}));
  FocusOn({800, 600, 880, 624}, 2);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{840, 612})) << "the same control in another program";
}

// With only caret following on, a found caret keeps the point even after the mouse moves. Once
// focus following is also on, the caret and the mouse compete by which moved last.
TEST_F(FollowFocusTest, WithoutFocusFollowingAFoundCaretAlwaysWins) {
  Options().FollowCaret.SetChecked(true);
  system.desktop.caret = Rect{300, 200, 302, 216};
  system.Advance(50);
  system.desktop.cursor = {210, 160};
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{300, 200}));

  Options().FollowKeyboardFocus.SetChecked(true);
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{300, 200})) << "switching it on changes nothing yet";
  EXPECT_EQ(State().Followed, (FollowedPlace{{300, 200, 302, 216}, true}));
  system.desktop.cursor = {220, 170};
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{220, 170})) << "with it, the mouse moved last";
}

// The watch runs only while the glass shows and focus or caret following is on, and it watches
// just what is followed. Hiding the glass, restoring defaults or closing stops it, and closing
// stores FollowKeyboardFocus in the [Vellora] section.
TEST_F(FollowFocusTest, TheWatchRunsWhileTheGlassShowsAndFollowsEither) {
  fakes::FakeAccessibilityWatch& watch = system.accessibility;
  EXPECT_FALSE(watch.watching) << "neither is followed at first";
  Options().FollowKeyboardFocus.SetChecked(true);
  EXPECT_TRUE(watch.watching && watch.watchesFocus && !watch.watchesCaret);
  Options().FollowCaret.SetChecked(true);
  EXPECT_TRUE(watch.watchesFocus && watch.watchesCaret);

  program->ToggleGlass();
  EXPECT_FALSE(watch.watching) << "the glass is hidden";
  program->ToggleGlass();
  EXPECT_TRUE(watch.watching);

  program->RestoreDefaults();
  EXPECT_FALSE(Options().FollowKeyboardFocus.Checked());
  EXPECT_FALSE(watch.watching);

  Options().FollowKeyboardFocus.SetChecked(true);
  system.Close(*program);
  EXPECT_FALSE(watch.watching);
  EXPECT_NE(system.files.files[system.CurrentIniPath()].find(
                "\r\n[Vellora]\r\nWheelZoom=TRUE\r\nWheelZoomModifier=CTRL+ALT\r\n"
                "SmoothZoom=TRUE\r\nFollowKeyboardFocus=TRUE\r\n"),
            std::string::npos);
}

// A stored FollowKeyboardFocus=TRUE checks the option at startup and starts the focus watch with
// no change to the options.
TEST(FollowFocusSettings, TheStoredOptionStartsTheWatch) {
  FakeSystem system;
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
      "[Vellora]\r\nFollowKeyboardFocus=TRUE\r\n";
  const auto program = system.Start();
  system.Advance(1000);
  EXPECT_TRUE(program->Options.FollowKeyboardFocus.Checked());
  EXPECT_TRUE(system.accessibility.watching && system.accessibility.watchesFocus);
}

}  // namespace
}  // namespace vellora
