// Eased jumps: a jump of the followed caret or focus glides the source to its new place over
// 120 ms, the offset left shrinking as (1 - t/T)^3, on the timer that the zoom's glide uses; the
// last frame is the frame of no glide, and only a fullscreen or fixed glass glides.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "glass/EasedJump.h"

namespace vellora {
namespace {

using fakes::FakeSystem;

// The table checks EasedOffsetLeft against offset × (1 − t/120)^3, rounded half to even. For
// example, 1728 at 60 ms leaves 1728 × (1/2)^3 = 216, and at 100 ms leaves 1728 / 216 = 8. A
// negative elapsed time keeps the whole offset. The 100000 case is large enough that 100000 ×
// 120^3 passes the 32-bit range.
TEST(EasedJump, TheOffsetLeftShrinksAsTheCubeOfTheTimeLeft) {
  const struct {
    const char* why;
    int offset;
    std::int64_t elapsedMs;
    int left;
  } cases[] = {
      {"before the start, the whole offset", 1728, -5, 1728},
      {"at the start, the whole offset", 1728, 0, 1728},
      {"(104/120)^3 of it after the first frame: 1124.864", 1728, 16, 1125},
      {"an eighth of it halfway", 1728, 60, 216},
      {"the other way alike", -1728, 16, -1125},
      {"8 of 1728 at 100 ms", 1728, 100, 8},
      {"0.125 rounds to none before the end", 1728, 115, 0},
      {"none at the end", 1728, 120, 0},
      {"none after it", 1728, 500, 0},
      {"a half rounds to even: 0.5", 4, 60, 0},
      {"a half rounds to even: 1.5", 12, 60, 2},
      {"a half rounds to even: -1.5", -12, 60, -2},
      {"a desktop's width does not overflow", 100000, 1, 97521},
      {"no offset stays none", 0, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(EasedOffsetLeft(c.offset, c.elapsedMs), c.left);
  }
  // The expected values read {1728, -12} as an offset that started at 1000, so at 1060 it is 60 ms
  // in. X leaves 216 and Y leaves −1.5, which rounds to the even −2.
  EXPECT_EQ(OffsetLeft({{1728, -12}, 1000}, 1060), (Point{216, -2})) << "each axis on its own";
}

// The third and fourth arguments act as the source's width and height, so a quarter is 100
// horizontally and 75 vertically. A move of exactly that much is no jump and one pixel more is.
// Each axis is compared on its own, so moving 100 and 75 at once still does not count.
TEST(EasedJump, AJumpIsFartherThanAQuarterOfTheSource) {
  const struct {
    const char* why;
    Point to;
    bool jump;
  } cases[] = {
      {"a quarter of the width is no jump", {600, 500}, false},
      {"a pixel more is", {601, 500}, true},
      {"leftwards alike", {399, 500}, true},
      {"a quarter of the height is no jump", {500, 575}, false},
      {"a pixel more is", {500, 424}, true},
      {"both a quarter at once is none", {600, 575}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(IsJump({500, 500}, c.to, 400, 300), c.jump);
  }
}

// Rects are given as left, top, right, bottom, so both carets are 2 wide and 16 high. The far one
// lies 700 right and 600 down of the near one, which is past a quarter of a source of any size
// these tests use.
constexpr Rect kNearCaret{300, 200, 302, 216};
constexpr Rect kFarCaret{1000, 800, 1002, 816};

// A glass that follows the caret, with the lines given in its sections.
class EasedJumpTest : public testing::Test {
 protected:
  // Start writes an ini that shows the glass at start, follows the caret and does not freeze
  // outside the active zone. It then appends the caller's lines to [FormOptions] and the vellora
  // lines under [Vellora]. Each appended line must end in \r\n or it runs into the next section
  // header.
  void Start(const std::string& options, const std::string& vellora = "") {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxFollowCaret_Checked=TRUE\r\n"
        "CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE\r\n" +
        options + "[Vellora]\r\n" + vellora;
    program = system.Start();
    system.desktop.caret = kNearCaret;
    system.Advance(1500);  // the start-up, and any glide to the first caret
  }
  void StartFullscreen() { Start("TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n"); }
  // Moves the caret and runs the clock to the motion tick that sees it.
  void CaretTo(const Rect& caret) {
    system.desktop.caret = caret;
    // Stepping one millisecond at a time lands the test on the exact tick whose TrackPoint first
    // equals the caret's top-left. This lets later timing assertions count from that tick. If no
    // tick within 100 ms sees the caret, the assertion below fails.
    for (int ms = 0; ms < 100 && State().TrackPoint != Point{caret.Left, caret.Top}; ++ms) {
      system.Advance(1);
    }
    ASSERT_EQ(State().TrackPoint, (Point{caret.Left, caret.Top}));
  }
  GlassState& State() { return program->Glass.State; }
  Settings& Options() { return program->Options; }
  // Shown copies the pixels of the glass window's last shown image, so two runs can be compared
  // pixel for pixel.
  std::vector<std::uint32_t> Shown() const {
    const Bitmap32& image = system.glassWindow.shownImage;
    return {image.Pixels().begin(), image.Pixels().end()};
  }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(EasedJumpTest, AFarCaretGlidesThereAndTheLastFrameIsTheUnglidedOne) {
  StartFullscreen();
  ASSERT_FALSE(State().Jump);
  const Rect before = State().SourceRect;
  CaretTo(kFarCaret);
  const Rect target = State().SourceRect;
  ASSERT_TRUE(State().Jump);
  // The offset is the old source position minus the new one, so the first glided frame starts
  // where the source was last shown.
  const Point offset{before.Left - target.Left, before.Top - target.Top};
  EXPECT_EQ(State().Jump->Offset, offset) << "from where it was shown";
  EXPECT_TRUE(system.timerGlide.Running());

  // A frame every 16 ms until no offset is left, which at the latest is at 128 ms.
  int frames = 0;
  // Each 16 ms frame must copy the target rect shifted by the eased offset left at that time. The
  // glide timer keeps running only while some offset is left. Past 120 ms nothing is left, so the
  // loop ends by 128.
  for (int t = 16; system.timerGlide.Running() && t <= 128; t += 16) {
    SCOPED_TRACE(t);
    system.Advance(16);
    ++frames;
    const Point left{EasedOffsetLeft(offset.X, t), EasedOffsetLeft(offset.Y, t)};
    EXPECT_EQ(system.desktop.lastCopy, Rect::FromSize(target.Left + left.X, target.Top + left.Y,
                                                      target.Width(), target.Height()));
    EXPECT_EQ(system.timerGlide.Running(), left != Point{});
  }
  // Six frames means the timer was still running after 80 ms, so a jump this far cannot end early.
  EXPECT_GE(frames, 6);
  EXPECT_EQ(system.desktop.lastCopy, target) << "the last frame is the frame of no glide";
  EXPECT_FALSE(State().Jump);
  EXPECT_FALSE(system.timerGlide.Running());
  const std::vector<std::uint32_t> glided = Shown();

  // With EaseJumps off, the same jump must snap straight to the target. After 300 ms its copied
  // rect and shown pixels must match the glided run's end, so the glide's last frame is identical
  // to an unglided one.
  Options().EaseJumps.SetChecked(false);
  CaretTo(kNearCaret);
  CaretTo(kFarCaret);
  EXPECT_FALSE(State().Jump) << "switched off, a jump snaps";
  system.Advance(300);
  EXPECT_EQ(system.desktop.lastCopy, target);
  EXPECT_EQ(Shown(), glided);
}

TEST_F(EasedJumpTest, TheGlideTimerStopsOnlyWhenNeitherGlideRuns) {
  StartFullscreen();
  const struct {
    const char* why;
    bool smoothZoom;
    bool zoomFirst;
  } cases[] = {
      {"a zoom's glide that outlasts the jump's", true, false},
      {"a jump's glide that outlasts the zoom's", true, true},
      {"a zoom without a glide, during the jump's", false, false},
  };
  Real zoom = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Options().SmoothZoom.SetChecked(c.smoothZoom);
    CaretTo(kNearCaret);
    // Waiting 300 ms lets any earlier glide finish, so each case starts with the glide timer
    // stopped.
    system.Advance(300);
    ASSERT_FALSE(system.timerGlide.Running());
    // Alternating between 2 and 3 makes every case really change the zoom factor.
    zoom = zoom == 2 ? 3 : 2;
    long long zoomStart = 0;
    long long jumpStart = 0;
    if (c.zoomFirst) {
      zoomStart = system.clock.now;
      Options().ZoomFactor.SetValue(zoom);
      system.Advance(80);
      CaretTo(kFarCaret);
      jumpStart = system.clock.now;
    } else {
      CaretTo(kFarCaret);
      jumpStart = system.clock.now;
      system.Advance(40);
      zoomStart = system.clock.now;
      Options().ZoomFactor.SetValue(zoom);
    }
    ASSERT_TRUE(State().Jump);
    // A glide's last frame comes at the first tick of the glide timer from its end on; a
    // jump's glide of some hundred pixels has some left at 90 ms.
    const long long zoomEnd = c.smoothZoom ? zoomStart + ZoomGlide::kDurationMs : 0;
    const long long jumpEnd = jumpStart + kEasedJumpMs;
    // This stops at the later of 10 ms before the zoom's end and 90 ms into the jump. At that
    // point whichever glide lasts longer still has frames left, so the shared timer must be
    // running.
    system.Advance(std::max(zoomEnd - 10, jumpStart + 90) - system.clock.now);
    EXPECT_TRUE(system.timerGlide.Running());
    // Two frame periods past the later end leave room for the final tick. After it the timer must
    // be stopped, the jump cleared and the copy back on the unglided source.
    system.Advance(std::max(zoomEnd, jumpEnd) + 2 * ZoomGlide::kFrameMs - system.clock.now);
    EXPECT_FALSE(system.timerGlide.Running());
    EXPECT_FALSE(State().Jump);
    EXPECT_EQ(system.desktop.lastCopy, State().SourceRect);
  }
}

// Each case gets a fresh system. The pointer case turns caret following off and moves the cursor
// instead, so only a caret jump on a fullscreen or fixed glass with EaseJumps on should glide.
TEST(EasedJumpPlaces, OnlyAJumpOfTheCaretOnAFullscreenOrFixedGlassGlides) {
  const std::string fullscreen = "TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n";
  const struct {
    const char* why;
    std::string options;
    std::string vellora;
    bool pointer;  // the pointer jumps, not the caret
    Rect to;
    bool glides;
  } cases[] = {
      {"a fullscreen glass", fullscreen, "", false, kFarCaret, true},
      {"a fixed glass",
       "RadioButtonUnderCursor_Checked=FALSE\r\nRadioButtonFixedPosition_Checked=TRUE\r\n", "",
       false, kFarCaret, true},
      {"a glass under the cursor", "", "", false, kFarCaret, false},
      {"a glass that keeps away from the pointer",
       "RadioButtonUnderCursor_Checked=FALSE\r\nRadioButtonFollowMouseSecurely_Checked=TRUE\r\n",
       "", false, kFarCaret, false},
      {"with EaseJumps off", fullscreen, "EaseJumps=FALSE\r\n", false, kFarCaret, false},
      {"the pointer's jump", fullscreen, "", true, kFarCaret, false},
      {"a caret move of no more than a quarter of the source", fullscreen, "", false,
       Rect::FromSize(460, 328, 2, 16), false},
  };
  // The last case moves the caret by 160 and 128, which the source is expected to take as within a
  // quarter on both axes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    FakeSystem system;
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE\r\n"
        "CheckBoxFollowCaret_Checked=" +
        std::string(c.pointer ? "FALSE" : "TRUE") + "\r\n" + c.options + "[Vellora]\r\n" +
        c.vellora;
    const std::unique_ptr<Program> program = system.Start();
    // The cursor starts on the near caret, so the pointer case jumps from the same place the caret
    // cases do.
    system.desktop.cursor = {kNearCaret.Left, kNearCaret.Top};
    system.desktop.caret = kNearCaret;
    system.Advance(1500);
    ASSERT_FALSE(program->Glass.State.Jump);
    if (c.pointer) {
      system.desktop.cursor = {c.to.Left, c.to.Top};
    } else {
      system.desktop.caret = c.to;
    }
    system.Advance(100);
    ASSERT_EQ(program->Glass.State.TrackPoint, (Point{c.to.Left, c.to.Top}));
    // Whether a glide started is checked twice: by the jump state and by the shared glide timer.
    EXPECT_EQ(program->Glass.State.Jump.has_value(), c.glides);
    EXPECT_EQ(system.timerGlide.Running(), c.glides);
  }
}

TEST_F(EasedJumpTest, ThePointerMovingEndsTheGlide) {
  StartFullscreen();
  // With focus following on, a new focused control can start a glide just as a caret jump does.
  Options().FollowKeyboardFocus.SetChecked(true);
  AccessibleAnswers& answers = system.accessibility.answers;
  answers.Focus = FocusedControl{kNearCaret, 1, false};
  answers.FocusAgeMs = 10;
  system.Advance(300);
  // The new focus is far from the old one. The loop waits tick by tick until the jump appears, so
  // the pointer move below falls mid-glide.
  answers.Focus = FocusedControl{Rect::FromSize(1000, 800, 40, 20), 2, false};
  for (int ms = 0; ms < 100 && !State().Jump; ++ms) system.Advance(1);
  ASSERT_TRUE(State().Jump) << "a new focus glides";
  // Any pointer move during the glide must clear the jump and stop the timer within 100 ms.
  system.desktop.cursor = {200, 150};
  system.Advance(100);
  EXPECT_FALSE(State().Jump) << "the pointer's move snaps";
  EXPECT_FALSE(system.timerGlide.Running());
}

}  // namespace
}  // namespace vellora
