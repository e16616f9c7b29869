// The crosshairs and the locator ring as pixels of a small glass: a source of 10 by 5 pixels at
// (100, 200) on a glass of 20 by 10, a zoom of 2, where the centre of source pixel p lies on
// glass pixel 2·(p − left) + 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/Crosshairs.h"
#include "render/FocusRing.h"
#include "render/GlassMarks.h"
#include "render/MagnifiedPlaces.h"

namespace vellora {
namespace {

// FromSize takes a size, so the source spans 100 to 110 across and 200 to 205 down.
constexpr Rect kSource = Rect::FromSize(100, 200, 10, 5);
// A 20 by 10 glass over 10 by 5 source pixels: zoom 2 both ways, with no flip.
constexpr MagnifiedView kView{kSource, 20, 10};

// Copies the plain view with the given mirroring.
MagnifiedView Flipped(bool horizontal, bool vertical) {
  MagnifiedView view = kView;
  view.FlipHorizontal = horizontal;
  view.FlipVertical = vertical;
  return view;
}

// The rectangles as the rows of the glass, each after a line break: '#' where a rectangle covers
// the pixel and '2' where several do.
std::string Art(const MarkRects& marks) {
  // One row of 20 characters for each of the 10 glass rows. The marks drawn here are expected to
  // lie inside the glass, as the clipped cases below show.
  std::vector<std::string> rows(10, std::string(20, '.'));
  for (const Rect& r : marks) {
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) {
        char& c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // A third cover of the same pixel keeps '2'.
        c = c == '.' ? '#' : '2';
      }
    }
  }
  // The leading line break matches the raw-string expectations, which begin with one.
  std::string art = "\n";
  for (const std::string& row : rows) art += row + "\n";
  return art;
}

// All dots: the art when there are no marks at all.
const std::string kNothing = Art({});

TEST(MagnifiedPlaces, PointsAndRectanglesAtWholeAndBrokenZooms) {
  // 3 source pixels on 7 glass pixels, a zoom of 7/3 that is not whole.
  const MagnifiedView broken{Rect::FromSize(0, 0, 3, 3), 7, 7};
  const struct {
    const char* why;
    MagnifiedView view;
    Point pixel;
    Point centre;
    Rect rect;
    Rect magnified;
  } cases[] = {
      {"zoom 2: the second pixel of each pair",
       kView,
       {100, 200},
       {1, 1},
       {100, 200, 101, 201},
       {0, 0, 2, 2}},
      {"zoom 2, last pixel", kView, {109, 204}, {19, 9}, {105, 202, 107, 204}, {10, 4, 14, 8}},
      {"mirrored across",
       Flipped(true, false),
       {100, 200},
       {19, 1},
       {100, 200, 103, 201},
       {14, 0, 20, 2}},
      {"mirrored upside down",
       Flipped(false, true),
       {100, 200},
       {1, 9},
       {100, 200, 103, 201},
       {0, 8, 6, 10}},
      {"zoom 7/3: trunc(7/6) = 1", broken, {0, 0}, {1, 1}, {0, 0, 1, 1}, {0, 0, 2, 2}},
      {"zoom 7/3: trunc(21/6) = 3, centres of 2 to 4 in [1, 2)",
       broken,
       {1, 1},
       {3, 3},
       {1, 1, 2, 2},
       {2, 2, 5, 5}},
      {"zoom 7/3: the last pixel", broken, {2, 2}, {5, 5}, {2, 2, 3, 3}, {5, 5, 7, 7}},
      {"left of and above the source: rounded down, past the glass's edge",
       kView,
       {99, 198},
       {-1, -3},
       {98, 198, 102, 201},
       {-4, -4, 4, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(MagnifiedPoint(c.view, c.pixel), c.centre);
    EXPECT_EQ(MagnifiedRect(c.view, c.rect), c.magnified);
  }
}

// At every zoom of 1 or more, the rectangles of the source's pixels tile the glass in their
// order, and each holds its pixel's centre: the ring and the cursor's place agree with the
// crosshairs.
TEST(MagnifiedPlaces, PixelsTileTheGlassAndHoldTheirCentres) {
  // Source sizes 1 to 7 run on glasses from the same size up to three times plus two, covering
  // whole and broken zooms alike. Square views let one running edge serve both columns and rows.
  for (int source = 1; source <= 7; ++source) {
    for (int glass = source; glass <= 3 * source + 2; ++glass) {
      SCOPED_TRACE(testing::Message() << source << " pixels on " << glass);
      const MagnifiedView view{Rect::FromSize(10, 20, source, source), glass, glass};
      int next = 0;
      for (int p = 0; p < source; ++p) {
        const Rect r = MagnifiedRect(view, Rect::FromSize(10 + p, 20 + p, 1, 1));
        EXPECT_EQ(r.Left, next);
        EXPECT_EQ(r.Top, next);
        EXPECT_FALSE(r.Empty());
        EXPECT_TRUE(r.Contains(MagnifiedPoint(view, {10 + p, 20 + p})));
        // Each pixel's rectangle must start where the previous one ended, so a gap or an overlap
        // fails the check.
        next = r.Right;
      }
      // The last pixel must end at the glass's far edge.
      EXPECT_EQ(next, glass);
    }
  }
}

// CrosshairShape is the thickness, then the gap. The left-out square is the lines' own span
// widened by the gap on each side. Thickness 2 spans c − 1 to c, and gap 1 widens that to c − 2 to
// c + 1; thickness 4 with gap 24 gives the c − 26 to c + 25 of the loop test. The cursor's
// rectangle, in glass coordinates, is cut out of the lines, and a point outside the source draws
// nothing.
TEST(Crosshairs, LinesGapAndCursorOnASmallGlass) {
  const struct {
    const char* why;
    MagnifiedView view;
    Point point;
    CrosshairShape shape;
    Rect cursor;
    std::string expected;
  } cases[] = {
      {"thickness 2 at (9, 5): columns 8 and 9, rows 4 and 5; a gap of 1 leaves out columns 7 "
       "to 10 and rows 3 to 6",
       kView,
       {104, 202},
       {2, 1},
       {},
       R"(
........##..........
........##..........
........##..........
....................
#######....#########
#######....#########
....................
........##..........
........##..........
........##..........
)"},
      {"gap 0 leaves out only where the lines cross; thickness 3 covers c - 1 to c + 1",
       kView,
       {101, 201},
       {3, 0},
       {},
       R"(
..###...............
..###...............
##...###############
##...###############
##...###############
..###...............
..###...............
..###...............
..###...............
..###...............
)"},
      {"mirrored across: the point's pixel is 105, at (11, 3); thickness 1, gap 2",
       Flipped(true, false),
       {104, 201},
       {1, 2},
       {},
       R"(
...........#........
....................
....................
#########.....######
....................
....................
...........#........
...........#........
...........#........
...........#........
)"},
      {"mirrored both ways: the pixel (105, 203), at (11, 7); thickness 4 covers c - 2 to c + 1",
       Flipped(true, true),
       {104, 201},
       {4, 2},
       {},
       R"(
.........####.......
.........####.......
.........####.......
....................
....................
#######........#####
#######........#####
#######........#####
#######........#####
....................
)"},
      {"the cursor's rectangle is left out",
       kView,
       {104, 202},
       {2, 1},
       {10, 4, 14, 8},
       R"(
........##..........
........##..........
........##..........
....................
#######.......######
#######.......######
....................
........##..........
........##..........
........##..........
)"},
      {"a cursor over a line cuts it in two",
       kView,
       {104, 202},
       {2, 1},
       {8, 1, 10, 2},
       R"(
........##..........
....................
........##..........
....................
#######....#########
#######....#########
....................
........##..........
........##..........
........##..........
)"},
      {"a gap wider than the glass leaves nothing", kView, {104, 202}, {2, 30}, {}, kNothing},
      {"right of the source: nothing", kView, {110, 202}, {2, 1}, {}, kNothing},
      {"above the source: nothing", kView, {104, 199}, {2, 1}, {}, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Art(CrosshairRects(c.view, c.point, c.shape, c.cursor)), c.expected);
  }
}

// FollowedPlace is a rectangle plus whether it is a caret. The ring is three pixels thick, lies
// just outside the magnified rectangle and is clipped to the glass, so columns 4 to 9 give a ring
// over columns 1 to 12. A caret is widened to two source pixels before it is magnified and
// mirrored. The cursor's rectangle is cut out of the ring, and an empty rectangle draws nothing.
TEST(FocusRing, ThreePixelsOutsideTheControlOrTheWidenedCaret) {
  const struct {
    const char* why;
    MagnifiedView view;
    FollowedPlace place;
    Rect cursor;
    std::string expected;
  } cases[] = {
      {"a control of 3 by 2 at (102, 201): its magnified rectangle is columns 4 to 9 and rows 2 "
       "to 5; the ring is clipped at the top",
       kView,
       {{102, 201, 105, 203}, false},
       {},
       R"(
.############.......
.############.......
.###......###.......
.###......###.......
.###......###.......
.###......###.......
.############.......
.############.......
.############.......
....................
)"},
      {"a caret 1 pixel wide counts 2 wide: columns 12 to 15; clipped at the bottom",
       kView,
       {{106, 202, 107, 205}, true},
       {},
       R"(
....................
.........##########.
.........##########.
.........##########.
.........###....###.
.........###....###.
.........###....###.
.........###....###.
.........###....###.
.........###....###.
)"},
      {"a control is not widened, and the cursor is left out of the ring",
       kView,
       {{106, 202, 107, 205}, false},
       {14, 0, 20, 6},
       R"(
....................
.........#####......
.........#####......
.........#####......
.........###........
.........###........
.........###..###...
.........###..###...
.........###..###...
.........###..###...
)"},
      {"mirrored across, the caret widens before it is mirrored",
       Flipped(true, false),
       {{106, 202, 107, 205}, true},
       {},
       R"(
....................
.##########.........
.##########.........
.##########.........
.###....###.........
.###....###.........
.###....###.........
.###....###.........
.###....###.........
.###....###.........
)"},
      {"an empty control has no ring", kView, {{104, 202, 104, 204}, false}, {}, kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Art(FocusRingRects(c.view, c.place, c.cursor)), c.expected);
  }
}

// Each channel is (pixel·(255 − a) + colour·a + 127) div 255, and the pixel's top byte is kept, as
// 0x80 in the first case shows. MarkAlpha turns an opacity percentage into that a.
TEST(BlendMark, TheFormulaAtTheEndsOfTheOpacity) {
  const struct {
    const char* why;
    std::uint32_t pixel;
    std::uint32_t colour;
    int opacity;
    std::uint32_t expected;
  } cases[] = {
      {"100%: the colour itself, the alpha byte kept", 0x80123456, 0xFF0000, 100, 0x80FF0000},
      {"10%, alpha 26: (255 * 26 + 127) div 255 = 26", 0xFF000000, 0xFFFFFF, 10, 0xFF1A1A1A},
      {"10% black over white: (255 * 229 + 127) div 255 = 229", 0x00FFFFFF, 0x000000, 10,
       0x00E5E5E5},
      {"66%, alpha 168, on blue alone", 0x00000000, 0x0000FF, 66, 0x000000A8},
      {"50%, alpha 128: (100 * 127 + 200 * 128 + 127) div 255 = 150", 0x00646464, 0xC8C8C8, 50,
       0x00969696},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(BlendMark(c.pixel, c.colour, MarkAlpha(c.opacity)), c.expected);
  }
  EXPECT_EQ(MarkAlpha(10), 26);
  EXPECT_EQ(MarkAlpha(66), 168);
  EXPECT_EQ(MarkAlpha(100), 255);
}

// Overlapping marks of two draws, then a copy of the marked picture: erasing gives back the
// picture as it was before both.
TEST(GlassMarks, ACopyWithoutTheMarks) {
  const auto pixels = [](const Bitmap32& bitmap) {
    return std::vector<std::uint32_t>(bitmap.Pixels().begin(), bitmap.Pixels().end());
  };
  const auto copyOf = [&](const Bitmap32& bitmap) {
    Bitmap32 copy(bitmap.Width(), bitmap.Height());
    std::ranges::copy(bitmap.Pixels(), copy.Pixels().begin());
    return copy;
  };
  Bitmap32 picture(20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // Every pixel has a different value, so a value restored to the wrong place would show.
      picture.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(y * 20 + x);
    }
  }
  const std::vector<std::uint32_t> before = pixels(picture);
  // Erase must give back, for a pixel that both draws covered, its value from before the first
  // draw, not the line-blended value the ring was drawn over.
  GlassMarks marks;
  marks.Begin(20, 10);
  marks.Draw(picture, CrosshairRects(kView, {104, 202}, {2, 1}, {}), 0xFF0000, 168);
  marks.Draw(picture, FocusRingRects(kView, {{102, 201, 105, 203}, false}, {}), 0x00FF00, 255);
  // Both pixels lie under the line and the ring; the ring, drawn second at full alpha, leaves them
  // pure green.
  ASSERT_NE(picture.At(8, 0), before[8]);
  ASSERT_EQ(picture.At(8, 1), 0xFF00FF00u) << "the ring over the line";
  Bitmap32 copy = copyOf(picture);
  // Only the copy is erased; the marked picture stays as it is for the later checks.
  marks.Erase(copy);
  EXPECT_EQ(pixels(copy), before);

  Bitmap32 otherSize(10, 5);
  // A new Bitmap32 is all zero, as the expected vector shows, and a bitmap whose size differs from
  // the recorded one is not touched.
  marks.Erase(otherSize);
  EXPECT_EQ(pixels(otherSize), std::vector<std::uint32_t>(50, 0)) << "left as it is";

  // Calling Begin again forgets the recorded marks, so erasing now changes nothing.
  marks.Begin(20, 10);
  copy = copyOf(picture);
  marks.Erase(copy);
  EXPECT_EQ(pixels(copy), pixels(picture)) << "a new frame has no marks yet";
}

}  // namespace
}  // namespace vellora
