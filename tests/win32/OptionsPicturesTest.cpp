/*
 * Checks the options window's pictures and the canvas they are drawn on. Every picture, at every
 * size asked, must leave its outer ring of pixels clear and keep its colour premultiplied, and a
 * picture drawn at 32 must average down to the one drawn at 16. Flags must leave bands above and
 * below, and a one-coloured picture is recoloured for contrast themes. Icons made from the
 * pictures are read back through IconColours and compared word for word with OptionsPicturePixels.
 * Canvas cases each check one pixel of one shape, and a contact sheet is written only when an
 * environment variable names a file.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "TestSupport.h"
#include "win32/CheckMarkIcon.h"
#include "win32/OptionsPictures.h"
#include "win32/VectorCanvas.h"

namespace vellora::win32 {
namespace {

using testing::IconColours;

// The sizes the options window asks for at 100% and 200% screen scaling, and odd ones.
constexpr int kSizes[] = {16, 20, 22, 26, 32, 40, 44, 52, 17, 33};

// Pixels are 32-bit words with alpha in the top byte.
constexpr std::uint32_t Alpha(std::uint32_t word) { return word >> 24; }
// Since >> binds tighter than &, this is (word >> shift) & 0xFF; shifts 16, 8 and 0 pick the three
// colour bytes from the highest down.
constexpr std::uint32_t Channel(std::uint32_t word, int shift) { return word >> shift & 0xFF; }

// The loops walk indices from 0 up to kOptionsPictureCount and turn each into a picture by this
// cast.
OptionsPicture PictureAt(int index) { return static_cast<OptionsPicture>(index); }

// Rows are size words long, top row first; for size 16, pixel (3, 2) is word 35. y is widened
// before the multiply so the index is computed in size_t.
std::uint32_t At(const std::vector<std::uint32_t>& pixels, int size, int x, int y) {
  return pixels[static_cast<std::size_t>(y) * size + x];
}

TEST(OptionsPicturesTest, EveryPictureAtEverySizeIsDrawnInsideAClearMarginInPremultipliedColour) {
  for (int index = 0; index < kOptionsPictureCount; ++index) {
    for (const int size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "picture " << index << " at " << size);
      const std::vector<std::uint32_t> pixels = OptionsPicturePixels(PictureAt(index), size);
      // One word per pixel, size rows of size, with no padding at the end of a row.
      ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size) * size);
      int marginDrawn = 0, opaque = 0, overbright = 0;
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const std::uint32_t word = At(pixels, size, x, y);
          // The margin is the one-pixel border on all four sides.
          const bool margin = x == 0 || y == 0 || x == size - 1 || y == size - 1;
          if (margin && word != 0) ++marginDrawn;
          if (Alpha(word) == 255) ++opaque;
          // Premultiplied colour never has a channel above its alpha: 0x80808080 passes, while
          // 0x80FF0000 counts once as overbright.
          for (const int shift : {16, 8, 0}) {
            if (Channel(word, shift) > Alpha(word)) ++overbright;
          }
        }
      }
      // Any nonzero word on the border fails, even one with zero alpha.
      EXPECT_EQ(marginDrawn, 0);
      EXPECT_EQ(overbright, 0);
      // A drawing, not a faint smudge.
      EXPECT_GE(opaque, size * size / 16);
    }
  }
}

// One drawing serves every size: a picture at 32 pixels, averaged down by two, is the picture
// at 16 pixels but for the smoothing of its edges.
TEST(OptionsPicturesTest, APictureAtTwiceTheSizeAveragedDownIsThePictureAtTheSize) {
  for (int index = 0; index < kOptionsPictureCount; ++index) {
    SCOPED_TRACE(::testing::Message() << "picture " << index);
    // The same picture drawn at both sizes, so each small pixel matches a 2 x 2 block of the large
    // one.
    const std::vector<std::uint32_t> small = OptionsPicturePixels(PictureAt(index), 16);
    const std::vector<std::uint32_t> large = OptionsPicturePixels(PictureAt(index), 32);
    long difference = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        for (const int shift : {24, 16, 8, 0}) {
          int sum = 0;
          for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
              // Adds the four large pixels of this channel that cover the small pixel (x, y).
              sum += static_cast<int>(Channel(At(large, 32, 2 * x + dx, 2 * y + dy), shift));
            }
          }
          // sum / 4 truncates, so a block of 255, 255, 255, 254 averages to 254.
          difference += std::abs(sum / 4 - static_cast<int>(Channel(At(small, 16, x, y), shift)));
        }
      }
    }
    // The mean absolute difference over the 16 * 16 * 4 = 1024 channel values, alpha included,
    // must stay below 6 out of 255.
    EXPECT_LT(difference / (16 * 16 * 4), 6);
  }
}

// Flags are wider than tall: clear above and below, drawn across nearly the whole width.
TEST(OptionsPicturesTest, FlagsLieAcrossTheSquareWithClearBandsAboveAndBelow) {
  for (const OptionsPicture flag : {OptionsPicture::FlagEnglish, OptionsPicture::FlagFrench,
                                    OptionsPicture::FlagGreek, OptionsPicture::FlagItalian}) {
    for (const int size : kSizes) {
      SCOPED_TRACE(::testing::Message() << "flag " << static_cast<int>(flag) << " at " << size);
      const std::vector<std::uint32_t> pixels = OptionsPicturePixels(flag, size);
      // At 16 pixels the band is 3 rows, at 32 it is 6, and at 17 it is 51 / 16 = 3.
      const int band = size * 3 / 16;
      for (int x = 0; x < size; ++x) {
        for (int y = 0; y < band; ++y) {
          EXPECT_EQ(At(pixels, size, x, y), 0u) << x << "," << y;
          EXPECT_EQ(At(pixels, size, x, size - 1 - y), 0u) << x << "," << size - 1 - y;
        }
      }
      // Along the middle row, from 2/16 to 14/16 of the width, every pixel is opaque; at 16 that
      // is columns 2 to 13 of row 8.
      for (int x = size * 2 / 16; x < size * 14 / 16; ++x) {
        EXPECT_EQ(Alpha(At(pixels, size, x, size / 2)), 255u) << x;
      }
    }
  }
}

// Under a contrast theme a picture of one colour takes the theme's text colour, its shape and
// its edges' alpha kept; a picture of several colours keeps them.
TEST(OptionsPicturesTest, APictureOfOneColourTakesAnother) {
  // Only the colour bytes are given; each recoloured pixel keeps its own alpha and gets the colour
  // scaled by it, so an alpha of 0x80 becomes 0x80808080.
  constexpr std::uint32_t kWhite = 0x00FFFFFF;
  const struct {
    const char* why;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> recoloured;
  } cases[] = {
      {"one colour, an edge half covered and a clear pixel",
       {0xFF0000FF, 0x80000080, 0x00000000},
       {0xFFFFFFFF, 0x80808080, 0x00000000}},
      {"a colour a little off on an edge is the same",
       {0xFF1020E0, 0x40000838},
       {0xFFFFFFFF, 0x40404040}},
      {"a faint pixel of another colour does not count",
       {0xFF0000FF, 0x20200000},
       {0xFFFFFFFF, 0x20202020}},
      {"two colours stay", {0xFF0000FF, 0xFFFF0000}, {0xFF0000FF, 0xFFFF0000}},
  };
  // Each case compares the whole vector, so a pixel that should stay clear must stay 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(InOneColour(c.pixels, kWhite), c.recoloured);
  }
}

// A PictureIcon holds the picture's premultiplied words unchanged, alpha included, at exactly the
// size it was made at.
TEST(PictureIconTest, AnIconHoldsThePicturesPixelsWithTheirAlphaAtTheSizeAsked) {
  for (const int size : {16, 26, 52}) {
    SCOPED_TRACE(size);
    const PictureIcon icon(OptionsPicture::GlassOpen, size);
    ASSERT_NE(icon.Handle(), nullptr);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> words = IconColours(icon.Handle(), &width, &height);
    EXPECT_EQ(width, size);
    EXPECT_EQ(height, size);
    // IconColours reads the colour bitmap top-down, so the order of its words matches that of
    // OptionsPicturePixels.
    EXPECT_EQ(words, OptionsPicturePixels(OptionsPicture::GlassOpen, size));
  }
}

TEST(PictureIconTest, TheCheckMarkIconKeepsAClearGapOnItsRight) {
  // A 20-pixel mark with a 6-pixel gap gives an icon 26 wide and 20 tall.
  const CheckMarkIcon icon(20, 6);
  int width = 0, height = 0;
  const std::vector<std::uint32_t> words = IconColours(icon.Handle(), &width, &height);
  ASSERT_EQ(width, 26);
  ASSERT_EQ(height, 20);
  const std::vector<std::uint32_t> mark = CheckMarkPixels(20);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Columns 0 to 19 hold the mark's own words, and columns 20 to 25 are clear.
      EXPECT_EQ(At(words, width, x, y), x < 20 ? At(mark, 20, x, y) : 0u) << x << "," << y;
    }
  }
}

// Coordinates are on a grid of 16 whatever the canvas size: at 32, Box(4, 4, 8, 8) covers pixels 8
// to 15, so pixel 15 is drawn and pixel 16 is not. A box runs from its first corner to its second,
// excluding the second.
TEST(VectorCanvasTest, ShapesCoverTheSamplesTheyLieOnAtAnySize) {
  const struct {
    const char* what;
    int size;
    std::function<void(VectorCanvas&)> draw;
    int x, y;
    std::uint32_t word;
  } cases[] = {
      {"inside a box", 16, [](VectorCanvas& c) { c.Box(4, 4, 8, 8, kBlue); }, 5, 5, 0xFF1E6FC8},
      {"beside a box", 16, [](VectorCanvas& c) { c.Box(4, 4, 8, 8, kBlue); }, 8, 5, 0},
      {"a box at twice the size", 32, [](VectorCanvas& c) { c.Box(4, 4, 8, 8, kBlue); }, 15, 8,
       0xFF1E6FC8},
      {"beside it at twice the size", 32, [](VectorCanvas& c) { c.Box(4, 4, 8, 8, kBlue); }, 16, 8,
       0},
      {"half a pixel covered", 16, [](VectorCanvas& c) { c.Box(4, 4, 4.5, 8, kWhite); }, 4, 5,
       0x80808080},
      {"a quarter covered, premultiplied", 16,
       [](VectorCanvas& c) { c.Box(4, 4, 4.5, 4.5, kWhite); }, 4, 4, 0x40404040},
      {"the later shape over the earlier", 16,
       [](VectorCanvas& c) {
         // An opaque later shape replaces the earlier one where they overlap; it is not mixed with
         // it.
         c.Box(0, 0, 16, 16, kRed);
         c.Disc(8, 8, 3, kGreen);
       },
       8, 8, 0xFF2E9D4F},
      {"a clear shape cuts a hole", 16,
       [](VectorCanvas& c) {
         c.Box(0, 0, 16, 16, kRed);
         // Drawing kClear leaves the pixel at 0 rather than leaving the red below it.
         c.Disc(8, 8, 3, kClear);
       },
       8, 8, 0},
      {"a ring's hole", 16, [](VectorCanvas& c) { c.Ring(8, 8, 5, 1, kInk); }, 8, 8, 0},
      {"a ring's line", 16, [](VectorCanvas& c) { c.Ring(8, 8, 5.5, 1, kInk); }, 13, 8, 0xFF263238},
      {"an arc's sweep", 16, [](VectorCanvas& c) { c.Arc(8, 8, 4.5, 3, 45, 135, kInk); }, 12, 7,
       0xFF263238},
      {"outside an arc's sweep", 16, [](VectorCanvas& c) { c.Arc(8, 8, 4.5, 3, 45, 135, kInk); }, 3,
       8, 0},
      {"a concave polygon's notch", 16,
       [](VectorCanvas& c) {
         // The vertex at (8, 8) points inwards, cutting a notch from the right edge; (12, 8) lies
         // in the notch and (4, 8) in the body.
         c.Polygon({{2, 2}, {14, 2}, {8, 8}, {14, 14}, {2, 14}}, kInk);
       },
       12, 8, 0},
      {"a concave polygon's body", 16,
       [](VectorCanvas& c) {
         c.Polygon({{2, 2}, {14, 2}, {8, 8}, {14, 14}, {2, 14}}, kInk);
       },
       4, 8, 0xFF263238},
      {"a rounded box's corner", 16, [](VectorCanvas& c) { c.RoundBox(2, 2, 14, 14, 4, kInk); }, 2,
       2, 0},
      {"a frame's middle", 16, [](VectorCanvas& c) { c.RoundFrame(2, 2, 14, 14, 0, 2, kInk); }, 8,
       8, 0},
      {"a frame's edge", 16, [](VectorCanvas& c) { c.RoundFrame(2, 2, 14, 14, 0, 2, kInk); }, 3, 8,
       0xFF263238},
  };
  // Each case draws on a fresh canvas of its own size, so no case sees another's shapes.
  for (const auto& c : cases) {
    VectorCanvas canvas(c.size);
    c.draw(canvas);
    // Premultiplied() gives the words to compare; a half-covered white pixel therefore reads
    // 0x80808080.
    EXPECT_EQ(At(canvas.Premultiplied(), c.size, c.x, c.y), c.word) << c.what;
  }
}

TEST(VectorCanvasTest, OpaquePixelsLayThePictureOverTheBackground) {
  VectorCanvas canvas(16);
  canvas.Box(4, 4, 4.5, 8, kWhite);
  canvas.Box(6, 4, 8, 8, kBlue);
  // Opaque lays each premultiplied pixel over the given background and makes the result fully
  // opaque.
  const std::vector<std::uint32_t> pixels = canvas.Opaque({0x00, 0x20, 0x40});
  // An untouched pixel is the background itself, at alpha 255.
  EXPECT_EQ(At(pixels, 16, 0, 0), 0xFF002040u);
  // Half-covered white over the background: 0x80 + 0x00 * 127 / 255 = 0x80, and 0x80 + 0x20 / 2 =
  // 0x90, and 0x80 + 0x40 / 2 = 0xA0.
  EXPECT_EQ(At(pixels, 16, 4, 5), 0xFF8090A0u);
  // A fully covered pixel hides the background completely.
  EXPECT_EQ(At(pixels, 16, 6, 5), 0xFF1E6FC8u);
}

// Writes every picture at 16, 22, 26 and 52 pixels, on light grey and on white, in the order
// of OptionsPicture, as a binary PPM to the file VELLORA_PICTURE_SHEET names; a review aid
// that does nothing unless asked.
TEST(OptionsPicturesTest, ContactSheet) {
  const char* path = std::getenv("VELLORA_PICTURE_SHEET");
  // Without the variable the test is reported as skipped, not passed.
  if (path == nullptr) GTEST_SKIP() << "VELLORA_PICTURE_SHEET names no file";
  constexpr int kColumns = 8, kPad = 4, kSheetSizes[] = {16, 22, 26, 52};
  constexpr std::uint32_t kBackgrounds[] = {0xE6E6E6, 0xFFFFFF};
  int cellWidth = kPad;
  // The four pictures sit side by side with 4 pixels around each: 4 + 20 + 26 + 30 + 56 = 136
  // pixels per cell.
  for (const int size : kSheetSizes) cellWidth += size + kPad;
  // Each background band fits the largest picture, 52 pixels, with padding: 60 rows, two bands and
  // a gap making 124.
  const int band = 52 + 2 * kPad, cellHeight = 2 * band + kPad;
  // Rounds up, so a partial last row of pictures still gets its own row.
  const int rows = (kOptionsPictureCount + kColumns - 1) / kColumns;
  const int width = kColumns * cellWidth, height = rows * cellHeight;
  // The sheet starts mid grey, which remains as the gaps between bands and cells.
  std::vector<std::uint32_t> sheet(static_cast<std::size_t>(width) * height, 0xA0A0A0);
  for (int index = 0; index < kOptionsPictureCount; ++index) {
    const int left = index % kColumns * cellWidth, top = index / kColumns * cellHeight;
    for (int b = 0; b < 2; ++b) {
      const std::uint32_t background = kBackgrounds[b];
      const int bandTop = top + b * band;
      for (int y = 0; y < band; ++y) {
        // Starting at 1 and ending one short leaves a column of sheet grey between neighbouring
        // cells.
        for (int x = 1; x < cellWidth - 1; ++x) {
          sheet[static_cast<std::size_t>(bandTop + y) * width + left + x] = background;
        }
      }
      int x0 = left + kPad;
      for (const int size : kSheetSizes) {
        const std::vector<std::uint32_t> pixels = OptionsPicturePixels(PictureAt(index), size);
        // Centres each picture on the 52 rows of the band: at 16 it starts 18 rows further down.
        const int y0 = bandTop + kPad + (52 - size) / 2;
        for (int y = 0; y < size; ++y) {
          for (int x = 0; x < size; ++x) {
            const std::uint32_t word = At(pixels, size, x, y);
            std::uint32_t out = 0;
            for (const int shift : {16, 8, 0}) {
              // Premultiplied over: the picture's channel plus the background's weighted by the
              // alpha that is left, so a clear pixel shows the background unchanged.
              out |= (Channel(word, shift) + Channel(background, shift) * (255 - Alpha(word)) / 255)
                     << shift;
            }
            sheet[static_cast<std::size_t>(y0 + y) * width + x0 + x] = out;
          }
        }
        x0 += size + kPad;
      }
    }
  }
  std::ofstream file(path, std::ios::binary);
  // A binary PPM header gives width, height and the largest channel value, followed by three raw
  // bytes per pixel.
  file << "P6\n" << width << " " << height << "\n255\n";
  for (const std::uint32_t word : sheet) {
    // Writes the channels from the highest byte down, in the order a PPM lists red, green and
    // blue.
    for (const int shift : {16, 8, 0}) file.put(static_cast<char>(Channel(word, shift)));
  }
  EXPECT_TRUE(file.good());
}

}  // namespace
}  // namespace vellora::win32
