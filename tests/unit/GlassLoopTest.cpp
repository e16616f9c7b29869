// The glass alive on the fake system: motion ticks move it, render ticks show the enlarged
// source with its effects and messages.

#include <gtest/gtest.h>

#include <functional>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "render/ColourFilters.h"
#include "render/EffectReactions.h"
#include "render/ToneTable.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::ScreenPattern;

class GlassLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n";
    program = system.Start();
    system.Advance(1000);
  }
  GlassState& State() { return program->Glass.State; }
  Settings& Options() { return program->Options; }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(GlassLoopTest, TheGlassFollowsThePointerByTheDeadZoneRule) {
  system.desktop.cursor = {640, 512};
  system.Advance(50);
  const Rect core = State().CoreRect;
  EXPECT_EQ(core.Right, 640) << "the point pushed the core from the corner";
  const Rect window = system.glassWindow.Bounds();

  system.desktop.cursor = {core.Left + 10, core.Top + 10};
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.Bounds(), window) << "inside the core nothing moves";

  system.desktop.cursor = {core.Right + 5, core.Top + 10};
  system.Advance(50);
  EXPECT_EQ(State().CoreRect.Right, core.Right + 5);
  EXPECT_EQ(system.glassWindow.Bounds().Left, window.Left + 5);
  EXPECT_GT(system.glassWindow.raises, 0);
}

TEST_F(GlassLoopTest, EachTickCutsAHoleUnderTheHotspot) {
  system.desktop.cursor = {700, 600};
  system.Advance(50);
  const Rect bounds = system.glassWindow.Bounds();
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.whole, Rect::FromSize(0, 0, bounds.Width(), bounds.Height()));
  EXPECT_EQ(system.glassWindow.hole, Rect::FromSize(700 - bounds.Left, 600 - bounds.Top, 1, 1));
}

// A consent prompt or the lock screen holds the input: the glass waits where it was instead of
// jumping to the desktop's corner.
TEST_F(GlassLoopTest, WhileThePointerCannotBeReadTheGlassStaysWhereItIs) {
  const std::function<void(bool)> unreadable[] = {
      [this](bool on) { system.desktop.inputReadable = !on; },
      [this](bool on) { system.desktop.cursorReadable = !on; },
  };
  for (const auto& makeUnreadable : unreadable) {
    system.desktop.cursor = {900, 700};
    system.Advance(100);
    const GlassState before = State();
    const Rect window = system.glassWindow.Bounds();
    const Rect hole = system.glassWindow.hole;

    makeUnreadable(true);
    system.Advance(500);
    EXPECT_EQ(State().TrackPoint, before.TrackPoint);
    EXPECT_EQ(State().CoreRect, before.CoreRect);
    EXPECT_EQ(State().SourceRect, before.SourceRect);
    EXPECT_EQ(State().GlassRect, before.GlassRect);
    EXPECT_EQ(system.glassWindow.Bounds(), window);
    EXPECT_EQ(system.glassWindow.hole, hole);

    makeUnreadable(false);
    system.desktop.cursor = {200, 150};
    system.Advance(100);
    EXPECT_EQ(State().TrackPoint, (Point{200, 150})) << "the glass follows again at once";
  }
}

TEST_F(GlassLoopTest, OutsideTheZoneTheGlassFreezes) {
  system.desktop.cursor = {640, 512};
  system.Advance(50);
  const Rect source = State().SourceRect;
  system.desktop.cursor = {5000, 5000};
  system.Advance(50);
  EXPECT_EQ(State().SourceRect, source);

  Options().FreezeOutsideActiveZone.SetChecked(false);
  system.Advance(50);
  EXPECT_EQ(State().SourceRect.Right, 1280) << "pinned to the zone's edge";
}

TEST_F(GlassLoopTest, CaretFollowing) {
  Options().FollowCaret.SetChecked(true);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is following caret");
  system.desktop.caret = Rect{300, 200, 302, 216};
  const int raises = system.glassWindow.raises;
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{300, 200}));
  EXPECT_EQ(system.glassWindow.raises, raises) << "raising the glass would take the caret away";

  system.desktop.caret = Rect{0, 200, 2, 216};
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, system.desktop.cursor) << "a caret at X = 0 is not followed";

  Options().FollowCaret.SetChecked(false);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is following mouse");
}

TEST_F(GlassLoopTest, AFrameShowsTheSourceEnlarged) {
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  system.Advance(50);
  const Rect source = State().SourceRect;
  const Bitmap32& shown = system.glassWindow.shownImage;
  ASSERT_EQ(shown.Width(), 300);
  ASSERT_EQ(shown.Height(), 300);
  for (const Point p : {Point{0, 0}, Point{1, 1}, Point{151, 77}, Point{299, 299}}) {
    SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
    EXPECT_EQ(shown.At(p.X, p.Y), ScreenPattern({source.Left + p.X / 2, source.Top + p.Y / 2}));
  }
}

// Over a still screen, with nothing else changed, every frame copies the screen and shows
// nothing new: the glass keeps its picture, shown anew once a second. A change of any input of a
// frame shows one new frame.
TEST_F(GlassLoopTest, OnlyAChangeShowsANewFrame) {
  const auto framesShownIn = [&](int frames) {
    const int before = system.glassWindow.imagesShown;
    system.Advance(frames * 50);
    return system.glassWindow.imagesShown - before;
  };
  system.Advance(2000);  // the start's message has gone
  const int copies = system.desktop.copies;
  EXPECT_EQ(framesShownIn(40), 2) << "a still screen: only shown anew once a second";
  EXPECT_EQ(system.desktop.copies - copies, 40);

  struct Change {
    const char* input;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the screen", [&] { system.desktop.screenChange += 1; }},
      {"the mouse inside the core", [&] { system.desktop.cursor.X += 1; }},
      {"the cursor's shape", [&] { system.cursors.shape += 1; }},
      {"the cursor hidden", [&] { system.cursors.cursorShowing = false; }},
      {"the magnified cursor", [&] { Options().CursorSize.SetValue(40); }},
      {"the colour filter",
       [&] { Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::TwoColour)); }},
      {"the text colour of two", [&] { Options().TwoColourText.SetValue(clWhite); }},
      {"the background colour of two", [&] { Options().TwoColourBackground.SetValue(clBlue); }},
      {"the brightness", [&] { Options().ToneBrightness.SetPosition(20); }},
      {"the contrast", [&] { Options().ToneContrast.SetPosition(-20); }},
      {"an effect", [&] { Options().Negative.SetChecked(true); }},
      {"the colour adjustment", [&] { Options().Brightness.SetPosition(-35); }},
      {"the quality",
       [&] { Options().Quality.SetValue(static_cast<int>(Quality::KernelLanczos)); }},
      {"the glass's size", [&] { Options().GlassWidth.SetValue(320); }},
      {"the text on the glass", [&] { State().StatusMessage.Text = "Zoom X3"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.input);
    change.make();
    EXPECT_EQ(framesShownIn(5), 1);
  }
}

// At a render interval under 50 ms, ten still ticks slow the ticks, and with them the screen's
// copies, to one every 50 ms. The tick that meets any change, of the screen or of another input,
// shows it and brings back the render interval.
TEST_F(GlassLoopTest, AStillScreenIsCopiedEveryFiftyMilliseconds) {
  Options().RenderIntervalMs.SetValue(10);
  system.Advance(2000);  // the start's message has gone
  const auto copiesIn = [&](int ms) {
    const int before = system.desktop.copies;
    system.Advance(ms);
    return system.desktop.copies - before;
  };
  EXPECT_EQ(copiesIn(1000), 20);
  EXPECT_EQ(system.timerRender.Interval(), 50);

  struct Change {
    const char* input;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"the screen", [&] { system.desktop.screenChange += 1; }},
      {"the mouse", [&] { system.desktop.cursor.X += 1; }},
      {"an effect", [&] { Options().Grayscale.SetChecked(!Options().Grayscale.Checked()); }},
      {"the text on the glass", [&] { State().StatusMessage.Text = "Zoom X3"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.input);
    const int shown = system.glassWindow.imagesShown;
    change.make();
    int waitedMs = 0;
    while (system.glassWindow.imagesShown == shown && waitedMs < 100) {
      system.Advance(1);
      ++waitedMs;
    }
    EXPECT_LE(waitedMs, 50) << "shown within 50 ms";
    EXPECT_EQ(system.timerRender.Interval(), 10);
    EXPECT_EQ(copiesIn(90), 9) << "a copy at every tick until the screen is still again";
    State().StatusMessage.Text.clear();
    system.Advance(300);
    EXPECT_EQ(system.timerRender.Interval(), 50);
  }
}

TEST_F(GlassLoopTest, EffectsApplyInTheirOrderToTheNextFrame) {
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  Options().FlipHorizontal.SetChecked(true);
  Options().Negative.SetChecked(true);
  system.Advance(50);
  const Rect source = State().SourceRect;
  const std::uint32_t original = ScreenPattern({source.Right - 1, source.Top});
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0), original ^ 0x00FFFFFF);
}

// The pixel of the source at the glass's top left corner through the negative, then brightness
// and contrast, then the filter.
TEST_F(GlassLoopTest, BrightnessContrastAndTheColourFilterFollowTheEffects) {
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  Options().Negative.SetChecked(true);
  Options().ToneBrightness.SetPosition(30);
  Options().ToneContrast.SetPosition(40);
  Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::InvertLightness));
  system.Advance(50);
  const Rect source = State().SourceRect;
  const auto expected = [&](ColourFilter filter, const TwoColours& colours) {
    Bitmap32 pixel(1, 1);
    pixel.At(0, 0) = ScreenPattern({source.Left, source.Top}) ^ 0x00FFFFFF;
    ApplyToneTable(pixel, MakeToneTable(30, 40));
    ApplyColourFilter(pixel, filter, colours);
    return pixel.At(0, 0);
  };
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0), expected(ColourFilter::InvertLightness, {}));

  Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::TwoColour));
  Options().TwoColourText.SetValue(clBlue);
  Options().TwoColourBackground.SetValue(clWhite);
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0),
            expected(ColourFilter::TwoColour, {0x0000FF, 0xFFFFFF}))
      << "the colours are the settings' blue and white";

  Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::SimulateDeutan));
  Options().ToneBrightness.SetPosition(0);
  Options().ToneContrast.SetPosition(0);
  system.Advance(50);
  Bitmap32 pixel(1, 1);
  pixel.At(0, 0) = ScreenPattern({source.Left, source.Top}) ^ 0x00FFFFFF;
  ApplyColourFilter(pixel, ColourFilter::SimulateDeutan, {});
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0), pixel.At(0, 0)) << "no tone at 0 and 0";
}

TEST_F(GlassLoopTest, APostedMessageShowsForFourCountdownTicks) {
  ToggleEffect(Options().Grayscale);
  EXPECT_EQ(State().StatusMessage.Text, "Grayscale effect : enabled");
  EXPECT_FALSE(system.glassWindow.labelVisible) << "nothing shows before the next frame";

  system.Advance(50);  // motion and render tick
  EXPECT_TRUE(system.glassWindow.labelVisible);
  EXPECT_EQ(system.glassWindow.labelText, "Grayscale effect : enabled");
  EXPECT_TRUE(system.timerMessage.Running());

  system.Advance(3 * 400);
  EXPECT_TRUE(system.glassWindow.labelVisible);
  EXPECT_EQ(State().StatusMessage.TimeLeftMs, 200);
  system.Advance(400);
  EXPECT_FALSE(system.glassWindow.labelVisible);
  EXPECT_EQ(State().StatusMessage.Text, "");
  EXPECT_EQ(State().StatusMessage.TimeLeftMs, 1400);
  EXPECT_FALSE(system.timerMessage.Running());
}

TEST_F(GlassLoopTest, ANewerMessageDoesNotLengthenTheCountdown) {
  ToggleEffect(Options().Negative);
  system.Advance(1000);
  ToggleEffect(Options().Negative);
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.labelText, "Negative effect : disabled");
  system.Advance(600);
  EXPECT_FALSE(system.glassWindow.labelVisible);
}

TEST_F(GlassLoopTest, WithoutInformationOnTheGlassNothingIsPosted) {
  Options().ShowInfoOnGlass.SetChecked(false);
  ToggleEffect(Options().FlipVertical);
  EXPECT_EQ(State().StatusMessage.Text, "");
  EXPECT_TRUE(system.glassWindow.announced.empty());
}

// Screen readers hear each posted message once, however many frames show it.
TEST_F(GlassLoopTest, EachPostedMessageIsToldToScreenReadersOnce) {
  ToggleEffect(Options().Negative);
  system.Advance(1000);
  ToggleEffect(Options().Negative);
  system.Advance(1000);
  EXPECT_EQ(system.glassWindow.announced,
            (std::vector<std::string>{"Negative effect : enabled", "Negative effect : disabled"}));
}

TEST_F(GlassLoopTest, TheWebDesignerReadoutReplacesMessagesInEveryFrame) {
  Options().ShowInfoOnGlass.SetChecked(false);
  Options().WebDesignerGlass.SetChecked(true);
  system.desktop.cursor = {100, 200};
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.labelText, "R : 100 G: 200 B: 0 #64C800 - Cursor X : 100 ,Y : 200");
  system.Advance(500);
  EXPECT_TRUE(system.glassWindow.announced.empty()) << "the readout of every frame is never told";
}

TEST_F(GlassLoopTest, ColourAdjustmentEnablesItsSliders) {
  Options().Brightness.SetPosition(-35);
  EXPECT_EQ(Options().BrightnessValue.Caption, "-35") << "the label follows its slider";
  Options().ColourAdjust.SetChecked(true);
  EXPECT_TRUE(Options().Contrast.Enabled);
  EXPECT_TRUE(Options().SaturationValue.Enabled);
  EXPECT_EQ(State().StatusMessage.Text, "B/C/S effect : enabled");
  Options().ColourAdjust.SetChecked(false);
  EXPECT_FALSE(Options().Brightness.Enabled);
  EXPECT_EQ(Options().BrightnessValue.Caption, "-35") << "switching off keeps the texts";
}

TEST(WebColorHex, IsRedGreenBlue) { EXPECT_EQ(WebColorHex(0x00563412), "123456"); }

}  // namespace
}  // namespace vellora
