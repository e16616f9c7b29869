// The glass alive on the fake system: motion ticks move it, render ticks show the enlarged
// source with its effects and messages.

#include <gtest/gtest.h>

#include <functional>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "render/ColourFilters.h"
#include "render/EffectReactions.h"
#include "render/GlassMarks.h"
#include "render/ToneTable.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::ScreenPattern;

// Each test runs a Program on the fake system with the glass shown at start and information on the
// glass turned on. The test drives it only through the fake's clock, the fake desktop and the
// program's settings.
class GlassLoopTest : public testing::Test {
 protected:
  void SetUp() override {
    // The file is written before Start, so the program reads these options from its settings file
    // while starting.
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n";
    program = system.Start();
    // One fake second runs the first motion and render ticks, so every test begins with a placed
    // glass and a shown frame.
    system.Advance(1000);
  }
  // Both return references into the running program, so a value read after an Advance is the value
  // at that moment.
  GlassState& State() { return program->Glass.State; }
  Settings& Options() { return program->Options; }

  FakeSystem system;
  // program is declared after system, so it is destroyed before the fake system it was started on.
  std::unique_ptr<Program> program;
};

TEST_F(GlassLoopTest, TheGlassFollowsThePointerByTheDeadZoneRule) {
  system.desktop.cursor = {640, 512};
  // From the corner, a point at (640, 512) pushes the core until its right edge is at 640; the
  // core is not centred on the point.
  system.Advance(50);
  const Rect core = State().CoreRect;
  EXPECT_EQ(core.Right, 640) << "the point pushed the core from the corner";
  const Rect window = system.glassWindow.Bounds();

  system.desktop.cursor = {core.Left + 10, core.Top + 10};
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.Bounds(), window) << "inside the core nothing moves";

  // Five pixels past the core's right edge moves the core, and the window with it, by exactly
  // five, and the window is raised at least once.
  system.desktop.cursor = {core.Right + 5, core.Top + 10};
  system.Advance(50);
  EXPECT_EQ(State().CoreRect.Right, core.Right + 5);
  EXPECT_EQ(system.glassWindow.Bounds().Left, window.Left + 5);
  EXPECT_GT(system.glassWindow.raises, 0);
}

TEST_F(GlassLoopTest, EachTickCutsAHoleUnderTheHotspot) {
  system.desktop.cursor = {700, 600};
  // After one tick the window is in place, and the next tick's region is checked against those
  // bounds.
  system.Advance(50);
  const Rect bounds = system.glassWindow.Bounds();
  system.Advance(50);
  // The region is in window coordinates: the whole window from the origin, and a 1 by 1 hole at
  // the hotspot, which is (700, 600) less the window's left and top.
  EXPECT_EQ(system.glassWindow.whole, Rect::FromSize(0, 0, bounds.Width(), bounds.Height()));
  EXPECT_EQ(system.glassWindow.hole, Rect::FromSize(700 - bounds.Left, 600 - bounds.Top, 1, 1));
}

// A consent prompt or the lock screen holds the input: the glass waits where it was instead of
// jumping to the desktop's corner.
TEST_F(GlassLoopTest, WhileThePointerCannotBeReadTheGlassStaysWhereItIs) {
  // These are the two ways the fake hides the pointer: the input desktop cannot be read, or the
  // cursor position cannot be read. Each lambda makes the pointer unreadable when passed true and
  // readable again when passed false.
  const std::function<void(bool)> unreadable[] = {
      [this](bool on) { system.desktop.inputReadable = !on; },
      [this](bool on) { system.desktop.cursorReadable = !on; },
  };
  // Each way starts from the same setup, after the previous way has been undone.
  for (const auto& makeUnreadable : unreadable) {
    system.desktop.cursor = {900, 700};
    system.Advance(100);
    // This is a copy, because State() returns a reference that the following ticks would change.
    const GlassState before = State();
    const Rect window = system.glassWindow.Bounds();
    const Rect hole = system.glassWindow.hole;

    makeUnreadable(true);
    // Half a second is ten motion ticks of 50 ms, and none of them may move anything.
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
  // FreezeOutsideActiveZone is on after start, so a point far outside the zone leaves the source
  // where it was.
  const Rect source = State().SourceRect;
  system.desktop.cursor = {5000, 5000};
  system.Advance(50);
  EXPECT_EQ(State().SourceRect, source);

  // With freezing off, the same far point is handled like any other, and the source is pinned to
  // the zone's right edge at 1280.
  Options().FreezeOutsideActiveZone.SetChecked(false);
  system.Advance(50);
  EXPECT_EQ(State().SourceRect.Right, 1280) << "pinned to the zone's edge";
}

TEST_F(GlassLoopTest, CaretFollowing) {
  // Checking the option posts its status message at once, before any tick.
  Options().FollowCaret.SetChecked(true);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is following caret");
  system.desktop.caret = Rect{300, 200, 302, 216};
  const int raises = system.glassWindow.raises;
  // The tracked point is the caret's left and top, (300, 200), taken from its rectangle.
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, (Point{300, 200}));
  EXPECT_EQ(system.glassWindow.raises, raises) << "raising the glass would take the caret away";

  // On this tick the glass falls back to the pointer's position.
  system.desktop.caret = Rect{0, 200, 2, 216};
  system.Advance(50);
  EXPECT_EQ(State().TrackPoint, system.desktop.cursor) << "a caret at X = 0 is not followed";

  Options().FollowCaret.SetChecked(false);
  EXPECT_EQ(State().StatusMessage.Text, "Glass is following mouse");
}

TEST_F(GlassLoopTest, AFrameShowsTheSourceEnlarged) {
  // With nearest quality each source pixel shows as a plain 2 by 2 block at zoom 2, which the
  // check below relies on. ApplyQuality puts the setting into the renderer before the next frame.
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  system.Advance(50);
  const Rect source = State().SourceRect;
  const Bitmap32& shown = system.glassWindow.shownImage;
  ASSERT_EQ(shown.Width(), 300);
  ASSERT_EQ(shown.Height(), 300);
  for (const Point p : {Point{0, 0}, Point{1, 1}, Point{151, 77}, Point{299, 299}}) {
    SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
    // Glass pixel p shows source pixel (left + p.X / 2, top + p.Y / 2) by integer division, so
    // (151, 77) shows (left + 75, top + 38).
    EXPECT_EQ(shown.At(p.X, p.Y), ScreenPattern({source.Left + p.X / 2, source.Top + p.Y / 2}));
  }
}

// Over a still screen, with nothing else changed, every frame copies the screen and shows
// nothing new: the glass keeps its picture, shown anew once a second. A change of any input of a
// frame shows one new frame.
TEST_F(GlassLoopTest, OnlyAChangeShowsANewFrame) {
  // Counts the images the glass shows during the given number of 50 ms frames.
  const auto framesShownIn = [&](int frames) {
    const int before = system.glassWindow.imagesShown;
    system.Advance(frames * 50);
    return system.glassWindow.imagesShown - before;
  };
  system.Advance(2000);  // the start's message has gone
  const int copies = system.desktop.copies;
  // Forty frames are two seconds. The screen is copied at every frame, but the picture is shown
  // only at the once-a-second refresh.
  EXPECT_EQ(framesShownIn(40), 2) << "a still screen: only shown anew once a second";
  EXPECT_EQ(system.desktop.copies - copies, 40);

  struct Change {
    const char* input;
    std::function<void()> make;
  };
  // The changes are applied one after another and never undone, so each must differ from the state
  // the earlier ones left. That is why the second quality change follows Kernel Lanczos.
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
      {"the crosshairs", [&] { Options().Crosshairs.SetChecked(true); }},
      {"their thickness", [&] { Options().CrosshairThickness.SetPosition(9); }},
      {"their colour", [&] { Options().CrosshairColour.SetValue(clYellow); }},
      {"their opacity", [&] { Options().CrosshairOpacity.SetPosition(40); }},
      {"their gap", [&] { Options().CrosshairGap.SetPosition(3); }},
      {"the locator", [&] { Options().FocusLocator.SetChecked(true); }},
      {"an effect", [&] { Options().Negative.SetChecked(true); }},
      {"the colour adjustment", [&] { Options().Brightness.SetPosition(-35); }},
      {"the quality",
       [&] { Options().Quality.SetValue(static_cast<int>(Quality::KernelLanczos)); }},
      {"sharp text after Kernel Lanczos",
       [&] { Options().Quality.SetValue(static_cast<int>(Quality::SharpText)); }},
      {"the glass's size", [&] { Options().GlassWidth.SetValue(320); }},
      {"the text on the glass", [&] { State().StatusMessage.Text = "Zoom X3"; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.input);
    change.make();
    // Five frames are 250 ms: the change is shown once, and no further frame follows it.
    EXPECT_EQ(framesShownIn(5), 1);
  }
}

// At a render interval under 50 ms, ten still ticks slow the ticks, and with them the screen's
// copies, to one every 50 ms. The tick that meets any change, of the screen or of another input,
// shows it and brings back the render interval.
TEST_F(GlassLoopTest, AStillScreenIsCopiedEveryFiftyMilliseconds) {
  // 10 ms is below the 50 ms that a still screen slows to.
  Options().RenderIntervalMs.SetValue(10);
  system.Advance(2000);  // the start's message has gone
  const auto copiesIn = [&](int ms) {
    const int before = system.desktop.copies;
    system.Advance(ms);
    return system.desktop.copies - before;
  };
  // After the start, a still second at the slowed 50 ms interval gives 20 copies.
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
    // Steps of 1 ms measure how soon the first new image appears, and the 100 ms limit ends the
    // wait if none does.
    while (system.glassWindow.imagesShown == shown && waitedMs < 100) {
      system.Advance(1);
      ++waitedMs;
    }
    EXPECT_LE(waitedMs, 50) << "shown within 50 ms";
    EXPECT_EQ(system.timerRender.Interval(), 10);
    // At 10 ms, 90 ms hold nine ticks, each with a copy.
    EXPECT_EQ(copiesIn(90), 9) << "a copy at every tick until the screen is still again";
    // Clearing the text is the last change. The 300 ms after it hold well over ten still ticks of
    // 10 ms, so the interval is slowed again before the next change.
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
  // Flipped across, glass column 0 shows the source's rightmost column, Right − 1 because Right is
  // exclusive. XOR with 0x00FFFFFF inverts red, green and blue and keeps the top byte.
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
  // Rebuilds the expected pixel from the top-left source pixel, using the same library steps in
  // the order under test: the negative, then the tone table of brightness 30 and contrast 40, then
  // the filter.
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
  // With both tones at 0, the expected value skips ApplyToneTable altogether.
  Bitmap32 pixel(1, 1);
  pixel.At(0, 0) = ScreenPattern({source.Left, source.Top}) ^ 0x00FFFFFF;
  ApplyColourFilter(pixel, ColourFilter::SimulateDeutan, {});
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0), pixel.At(0, 0)) << "no tone at 0 and 0";
}

// At a zoom of 2 the centre of source pixel p lies on glass pixel 2·(p − source left) + 1. The
// glass follows a caret, which moves inside the source, while the mouse stands 30 pixels left of
// it, on the horizontal line.
TEST_F(GlassLoopTest, CrosshairsAndTheLocatorRingOverTheEnlargedPicture) {
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  Options().CursorType.SetValue(static_cast<int>(CursorType::CopyOriginal));
  // The glass first moves to a caret at (300, 200). The caret and the pointer are then placed
  // where the assertion below checks that they lie inside the source.
  Options().FollowCaret.SetChecked(true);
  system.desktop.caret = Rect{300, 200, 302, 216};
  system.Advance(50);
  system.desktop.caret = Rect{240, 150, 242, 166};
  system.desktop.cursor = {210, 150};
  Options().Crosshairs.SetChecked(true);
  Options().CrosshairOpacity.SetPosition(100);
  system.Advance(50);
  const Rect source = State().SourceRect;
  // The pixel arithmetic below assumes both the caret and the pointer are inside the source; if
  // they are not, the test stops here.
  ASSERT_TRUE(source.Contains({240, 166}) && source.Contains({210, 150}));
  const Bitmap32& shown = system.glassWindow.shownImage;
  const auto plain = [&](int x, int y) {
    return ScreenPattern({source.Left + x / 2, source.Top + y / 2});
  };
  // Red at full opacity with the top byte 0xFF, since opacity 100 draws the colour itself.
  constexpr std::uint32_t kRed = 0xFFFF0000;
  const Point c{2 * (240 - source.Left) + 1, 2 * (150 - source.Top) + 1};
  // The pointer's glass pixel is the top left of its 2 by 2 block, 2·(p − left), which is where
  // the cursor marker lands.
  const Point mouse{2 * (210 - source.Left), 2 * (150 - source.Top)};
  // Thickness 4 covers c − 2 to c + 1; the gap of 24 leaves out c − 26 to c + 25.
  const struct {
    const char* why;
    Point at;
    bool red;
  } pixels[] = {
      {"the vertical line at the top", {c.X - 2, 0}, true},
      {"its other side", {c.X + 1, 0}, true},
      {"left of it", {c.X - 3, 0}, false},
      {"right of it", {c.X + 2, 0}, false},
      {"the horizontal line at the left edge", {0, c.Y - 2}, true},
      {"below it", {0, c.Y + 2}, false},
      {"the last row before the gap", {c.X, c.Y - 27}, true},
      {"the gap's first row", {c.X, c.Y - 26}, false},
      {"the gap's last column", {c.X + 25, c.Y}, false},
      {"the first column after it", {c.X + 26, c.Y}, true},
      {"the point itself", c, false},
      {"the cursor on the line", mouse, false},
  };
  for (const auto& p : pixels) {
    SCOPED_TRACE(p.why);
    EXPECT_EQ(shown.At(p.at.X, p.at.Y) == kRed, p.red);
  }
  // The fake cursor's marker at the pointer's pixel shows that the cursor was drawn over the
  // crosshair line.
  EXPECT_EQ(shown.At(mouse.X, mouse.Y), fakes::FakeCursors::Marker(CursorImage::CopyOriginal));
  EXPECT_EQ(shown.At(mouse.X - 1, mouse.Y), kRed) << "the line goes on each side of the cursor";
  EXPECT_EQ(shown.At(mouse.X + 2, mouse.Y), kRed);

  // The ring's left side lies in columns 2·(240 − left) − 3 to − 1.
  const Point ring{2 * (240 - source.Left) - 3, 2 * (150 - source.Top) + 10};
  // Keeps ring.X − 1, checked below, on the glass.
  ASSERT_GE(ring.X, 1);
  // plain gives the enlarged source pixel with no mark over it.
  EXPECT_EQ(shown.At(ring.X, ring.Y), plain(ring.X, ring.Y)) << "no locator yet";
  Options().FocusLocator.SetChecked(true);
  system.Advance(50);
  EXPECT_EQ(shown.At(ring.X, ring.Y), kRed);
  EXPECT_EQ(shown.At(ring.X - 1, ring.Y), plain(ring.X - 1, ring.Y));

  Options().Crosshairs.SetChecked(false);
  Options().CrosshairColour.SetValue(clBlue);
  // With the crosshairs off, the line's pixel is plain again, while the locator ring is still
  // drawn in the colour just set.
  system.Advance(50);
  EXPECT_EQ(shown.At(c.X - 2, 0), plain(c.X - 2, 0));
  EXPECT_EQ(shown.At(ring.X, ring.Y), 0xFF0000FFu) << "the ring in the crosshairs' colour";

  Options().Crosshairs.SetChecked(true);
  Options().CrosshairOpacity.SetPosition(10);
  system.Advance(50);
  // Opacity 10 gives alpha 26 for the lines, and blue (0x0000FF) is blended over the plain pixel.
  EXPECT_EQ(shown.At(c.X - 2, 0), BlendMark(plain(c.X - 2, 0), 0x0000FF, 26));
  EXPECT_EQ(shown.At(ring.X, ring.Y), 0xFF0000FFu) << "the ring at full opacity";
}

TEST_F(GlassLoopTest, APostedMessageShowsForFourCountdownTicks) {
  ToggleEffect(Options().Grayscale);
  EXPECT_EQ(State().StatusMessage.Text, "Grayscale effect : enabled");
  EXPECT_FALSE(system.glassWindow.labelVisible) << "nothing shows before the next frame";

  system.Advance(50);  // motion and render tick
  EXPECT_TRUE(system.glassWindow.labelVisible);
  EXPECT_EQ(system.glassWindow.labelText, "Grayscale effect : enabled");
  EXPECT_TRUE(system.timerMessage.Running());

  // Countdown ticks are 400 ms apart and each takes 400 off. From 1400 the time left falls to
  // 1000, 600 and 200 after three ticks. The fourth tick ends the message and resets the time to
  // 1400 for the next one.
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
  // The second toggle, a second after the first, replaces the text but keeps the countdown already
  // running. The label is therefore gone 650 ms later, well before a fresh 1400 ms would end.
  system.Advance(50);
  EXPECT_EQ(system.glassWindow.labelText, "Negative effect : disabled");
  system.Advance(600);
  EXPECT_FALSE(system.glassWindow.labelVisible);
}

TEST_F(GlassLoopTest, WithoutInformationOnTheGlassNothingIsPosted) {
  Options().ShowInfoOnGlass.SetChecked(false);
  // With the option off, the toggle still switches the effect but produces neither text nor
  // announcement.
  ToggleEffect(Options().FlipVertical);
  EXPECT_EQ(State().StatusMessage.Text, "");
  EXPECT_TRUE(system.glassWindow.announced.empty());
}

// Screen readers hear each posted message once, however many frames show it.
TEST_F(GlassLoopTest, EachPostedMessageIsToldToScreenReadersOnce) {
  ToggleEffect(Options().Negative);
  system.Advance(1000);
  // Each toggle's message is shown across a second of frames, yet each is announced a single time.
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
  // The readout gives the pixel under the pointer in decimal and in hex (64C800 is red 100, green
  // 200, blue 0), then the pointer's position.
  EXPECT_EQ(system.glassWindow.labelText, "R : 100 G: 200 B: 0 #64C800 - Cursor X : 100 ,Y : 200");
  system.Advance(500);
  EXPECT_TRUE(system.glassWindow.announced.empty()) << "the readout of every frame is never told";
}

TEST_F(GlassLoopTest, ColourAdjustmentEnablesItsSliders) {
  // The value label follows the slider even before colour adjustment is switched on.
  Options().Brightness.SetPosition(-35);
  EXPECT_EQ(Options().BrightnessValue.Caption, "-35") << "the label follows its slider";
  // Checking enables the sliders and their value labels and posts a status message; unchecking
  // disables them again.
  Options().ColourAdjust.SetChecked(true);
  EXPECT_TRUE(Options().Contrast.Enabled);
  EXPECT_TRUE(Options().SaturationValue.Enabled);
  EXPECT_EQ(State().StatusMessage.Text, "B/C/S effect : enabled");
  Options().ColourAdjust.SetChecked(false);
  EXPECT_FALSE(Options().Brightness.Enabled);
  EXPECT_EQ(Options().BrightnessValue.Caption, "-35") << "switching off keeps the texts";
}

// The low byte is red: 0x00563412 reads as red 12, green 34 and blue 56 in hex.
TEST(WebColorHex, IsRedGreenBlue) { EXPECT_EQ(WebColorHex(0x00563412), "123456"); }

}  // namespace
}  // namespace vellora
