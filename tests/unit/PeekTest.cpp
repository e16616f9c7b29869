// The peek: the whole zone reduced into the glass with black bars, the source outlined, shown
// while its keys are held.

#include <gtest/gtest.h>

#include "app/HotkeyDispatch.h"
#include "fakes/FakePlatform.h"
#include "render/PeekView.h"

namespace vellora {
namespace {

// Each expected layout is the picture rectangle followed by the outlined source. The zone is
// scaled to fit the glass while keeping its shape. A 1000×500 zone in an 800×600 glass scales by
// 0.8 to 800×400, leaving 200 spare rows split 100 above and 100 below. The source
// (500,250)-(600,300) then lands at (400,300)-(480,340). A 500×1000 zone scales by 0.6 to 300×600,
// with 250 spare columns on each side.
TEST(PeekView, TheZoneKeepsItsShapeBetweenBarsAndTheSourceIsOutlined) {
  const struct {
    const char* why;
    Rect zone;
    Rect source;
    int glassWidth;
    int glassHeight;
    PeekLayout layout;
  } cases[] = {
      {"the same shape and size: the source where it is",
       {0, 0, 1280, 1024},
       {320, 256, 960, 768},
       1280,
       1024,
       {{0, 0, 1280, 1024}, {320, 256, 960, 768}}},
      {"a wider zone: bars above and below",
       {0, 0, 1000, 500},
       {500, 250, 600, 300},
       800,
       600,
       {{0, 100, 800, 500}, {400, 300, 480, 340}}},
      {"a taller zone: bars left and right",
       {0, 0, 500, 1000},
       {0, 0, 100, 100},
       800,
       600,
       {{250, 0, 550, 600}, {250, 0, 310, 60}}},
      {"a zone away from the origin",
       {100, 50, 1100, 550},
       {1000, 450, 1100, 550},
       800,
       600,
       {{0, 100, 800, 500}, {720, 420, 800, 500}}},
      {"edges between pixels widen the outline, so a one-pixel source shows",
       {0, 0, 1000, 1000},
       {15, 15, 16, 16},
       100,
       100,
       {{0, 0, 100, 100}, {1, 1, 2, 2}}},
      {"an odd spare pixel goes below",
       {0, 0, 3, 1},
       {0, 0, 1, 1},
       10,
       10,
       {{0, 3, 10, 6}, {0, 3, 4, 6}}},
      {"a source beyond the zone stays on the picture",
       {0, 0, 100, 100},
       {-50, 90, 20, 150},
       100,
       100,
       {{0, 0, 100, 100}, {0, 90, 20, 100}}},
  };
  // At scale 0.1 the one-pixel source at 15 maps to 1.5 to 1.6, which widens to 1 to 2. A 3×1 zone
  // in a 10×10 glass gives a picture 3 rows high, and its 7 spare rows split 3 above and 4 below.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(LayOutPeek(c.zone, c.source, c.glassWidth, c.glassHeight), c.layout);
  }
}

// Rows of a small picture as characters: '.' untouched, '#' the frame's colour.
std::vector<std::string> Rows(const Bitmap32& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    // Only the value 7, the colour the tests draw with, maps to '#'; any other value, including
    // the cleared 0, maps to '.'.
    for (int x = 0; x < bitmap.Width(); ++x) row += bitmap.At(x, y) == 7 ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// DrawFrame draws width pixels inward from the rectangle's edges, whose right and bottom edges are
// exclusive. So {1,1,5,4} covers columns 1 to 4 and rows 1 to 3, and a frame two wide on a 4×4
// area leaves no hole. Parts outside the bitmap are dropped, so {-2,2,3,9} shows only its top row
// up to column 2 and its right column.
TEST(PeekView, TheFrameLiesInsideItsRectangleAndIsCutAtTheEdges) {
  const struct {
    const char* why;
    Rect frame;
    int width;
    std::vector<std::string> rows;
  } cases[] = {
      {"one pixel wide", {1, 1, 5, 4}, 1, {"......", ".####.", ".#..#.", ".####.", "......"}},
      {"two wide fills a small rectangle",
       {1, 0, 5, 4},
       2,
       {".####.", ".####.", ".####.", ".####.", "......"}},
      {"partly outside", {-2, 2, 3, 9}, 1, {"......", "......", "###...", "..#...", "..#..."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Bitmap32 bitmap(6, 5);
    std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), 0u);
    DrawFrame(bitmap, c.frame, c.width, 7);
    EXPECT_EQ(Rows(bitmap), c.rows);
  }
}

// The 3×2 picture is placed with its top-left at the given point and cut at the target's edges. At
// (4,3), columns 4 and 5 of rows 3 and 4 remain; at (-1,-1), only columns 0 and 1 of row 0 remain.
TEST(PeekView, APictureIsPlacedAndCut) {
  Bitmap32 picture(3, 2);
  std::fill(picture.Pixels().begin(), picture.Pixels().end(), 7u);
  Bitmap32 target(6, 5);
  std::fill(target.Pixels().begin(), target.Pixels().end(), 0u);
  PlacePicture(picture, {4, 3}, target);
  PlacePicture(picture, {-1, -1}, target);
  EXPECT_EQ(Rows(target),
            (std::vector<std::string>{"##....", "......", "......", "....##", "....##"}));
}

// A fullscreen glass at zoom 2 on the 1280 by 1024 desktop, whose zone is the whole desktop:
// the peek shows the screen at its own size, so each pixel is the screen's.
class PeekProgramTest : public testing::Test {
 protected:
  // The options file turns fullscreen mode on before Start, since only a fullscreen glass peeks.
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nTntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n";
    program = system.Start();
    system.Advance(1000);
    system.Advance(200);
  }
  // Holds or releases the peek hotkey's keys, 'P' among them, in the fake keyboard; releasing 'P'
  // alone is enough to end the peek.
  void HoldPeekKeys(bool held) {
    for (unsigned key : {0x11u, 0x12u, 0x5Bu, unsigned{'P'}}) {
      if (held) {
        system.keys.down.insert(key);
      } else {
        system.keys.down.erase(key);
      }
    }
  }
  const Bitmap32& Shown() const { return system.glassWindow.shownImage; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(PeekProgramTest, ShowsTheWholeZoneWhileItsKeysAreHeld) {
  const Rect source = program->Glass.State.SourceRect;
  // Zoom 2 on the 1280-wide screen gives a 640-wide source.
  ASSERT_EQ(source.Width(), 640);
  HoldPeekKeys(true);
  DispatchHotkey(*program, HotkeyId(HotkeyAction::Peek));
  system.Advance(400);
  ASSERT_EQ(Shown().Width(), 1280);
  // The picture fills the glass at the screen's own size, so each shown pixel equals the screen
  // pixel at the same place.
  EXPECT_EQ(Shown().At(100, 900), fakes::ScreenPattern({100, 900})) << "the screen unenlarged";
  const std::uint32_t yellow = 0xFFFFFF00;
  EXPECT_EQ(Shown().At(source.Left, source.Top + 100), yellow) << "the source outlined";
  EXPECT_EQ(Shown().At(source.Right - 1, source.Top + 100), yellow);
  // Two pixels in from the outline's left edge, the screen shows through, so the outline is at
  // most two pixels wide there.
  EXPECT_EQ(Shown().At(source.Left + 2, source.Top + 100),
            fakes::ScreenPattern({source.Left + 2, source.Top + 100}));

  system.keys.down.erase('P');
  system.Advance(400);
  EXPECT_FALSE(program->Glass.State.Peeking) << "the tick that finds a key up ends it";
  EXPECT_NE(Shown().At(100, 900), fakes::ScreenPattern({100, 900}));
  EXPECT_EQ(Shown().At(0, 0), fakes::ScreenPattern({source.Left, source.Top}))
      << "the magnified source again";
}

TEST_F(PeekProgramTest, OnlyAFullscreenGlassPeeks) {
  HoldPeekKeys(true);
  // Fullscreen is turned off after start, so the peek hotkey does nothing even with its keys held.
  program->Options.FullscreenMode.SetChecked(false);
  DispatchHotkey(*program, HotkeyId(HotkeyAction::Peek));
  EXPECT_FALSE(program->Glass.State.Peeking);
}

}  // namespace
}  // namespace vellora
