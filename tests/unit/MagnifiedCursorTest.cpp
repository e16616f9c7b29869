// The magnified cursor: the shapes the glass draws itself, pixel by pixel, and what the glass
// draws and hides on the fake system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cursor/DrawnCursors.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

using fakes::FakeCursors;
using fakes::FakeSystem;

constexpr std::uint32_t kBackground = 0x00123456;

// Every pixel starts as kBackground, which matches none of the cursor colours. This lets Picture
// tell untouched pixels from drawn ones.
Bitmap32 Blank(int width, int height) {
  Bitmap32 bitmap(width, height);
  std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), kBackground);
  return bitmap;
}

// One character per pixel: W white, K black, Y yellow, S silver, . untouched.
std::vector<std::string> Picture(const Bitmap32& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Any colour outside the five known values becomes '?', so a stray colour shows up in the
      // failure text.
      switch (bitmap.At(x, y)) {
        case kCursorWhite: row += 'W'; break;
        case kCursorBlack: row += 'K'; break;
        case kCursorYellow: row += 'Y'; break;
        case kCursorSilver: row += 'S'; break;
        case kBackground: row += '.'; break;
        default: row += '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::string>;

TEST(DrawnCursors, CrossesIncludeTheEndsOfTheirArms) {
  Bitmap32 cross = Blank(7, 7);
  // The arms are 2 pixels long on each side of (3, 3) and both ends are drawn, so row 3 is filled
  // from column 1 to column 5.
  DrawCrossCursor(cross, {3, 3}, 2, true);
  EXPECT_EQ(Picture(cross), (Rows{".......",
                                  "...K...",
                                  "...K...",
                                  ".KKKKK.",
                                  "...K...",
                                  "...K...",
                                  "......."}));
  Bitmap32 centerless = Blank(7, 7);
  // Without the centre, the pixel at (3, 3) is left untouched and the four arms stay.
  DrawCrossCursor(centerless, {3, 3}, 2, false);
  EXPECT_EQ(Picture(centerless)[3], ".KK.KK.");
  EXPECT_EQ(Picture(centerless)[2], "...K...");
}

TEST(DrawnCursors, GridLinesEveryTenPixelsCoverTheArms) {
  Bitmap32 grid = Blank(23, 23);
  // The arms of length 10 from (11, 11) reach columns and rows 1 and 21. The grid lines sit at
  // those same places, forming a silver frame one pixel inside the 23 by 23 bitmap. Row 0 and
  // column 0 stay untouched.
  DrawGridCursor(grid, {11, 11}, 10);
  const Rows rows = Picture(grid);
  EXPECT_EQ(rows[1], ".SSSSSSSSSSSSSSSSSSSSS.");
  EXPECT_EQ(rows[21], rows[1]);
  EXPECT_EQ(rows[11], ".SKKKKKKKKK.KKKKKKKKKS.") << "silver drawn last, over the arm ends";
  EXPECT_EQ(rows[5], ".S.........K.........S.");
  EXPECT_EQ(rows[0], std::string(23, '.'));

  Bitmap32 small = Blank(23, 23);
  // With size 9 no grid is drawn, so the result equals a cross without its centre.
  DrawGridCursor(small, {11, 11}, 9);
  Bitmap32 centerless = Blank(23, 23);
  DrawCrossCursor(centerless, {11, 11}, 9, false);
  EXPECT_EQ(Picture(small), Picture(centerless)) << "below 10 there is no grid line";
}

TEST(DrawnCursors, ArrowsPointUpAndLeftFromTheTip) {
  Bitmap32 white = Blank(7, 7);
  DrawArrowCursor(white, {1, 1}, 5, kCursorWhite, kCursorBlack);
  // Corners (1, 1), (1 + round(4.619), 1 + round(1.913)) and (1 + 2, 1 + 5): (1, 1), (6, 3), (3, 6).
  EXPECT_EQ(Picture(white), (Rows{".......",
                                  ".KK....",
                                  ".KWKK..",
                                  "..KWWKK",
                                  "..KWWK.",
                                  "...KK..",
                                  "...K..."}));
  Bitmap32 black = Blank(7, 7);
  // Swapping the two colours gives a black fill with a white outline. Row 3 shows this, with W
  // where the white arrow had K.
  DrawArrowCursor(black, {1, 1}, 5, kCursorBlack, kCursorWhite);
  EXPECT_EQ(Picture(black)[3], "..WKKWW");
}

TEST(DrawnCursors, ShapesBeyondTheEdgesAreCut) {
  Bitmap32 bitmap = Blank(4, 4);
  // The grid's centre lies far outside the bitmap, so only the parts of its lines that fall within
  // 4 by 4 are drawn. The arrow of size 999 from (2, 2) is likewise clipped.
  DrawGridCursor(bitmap, {-5, 30}, 40);
  DrawArrowCursor(bitmap, {2, 2}, 999, kCursorYellow, kCursorBlack);
  EXPECT_EQ(Picture(bitmap)[3], "..KY") << "the outline runs on beyond the edge";
}

class MagnifiedCursorTest : public testing::Test {
 protected:
  // The glass is shown at start and the cursor is moved to the desktop's centre. The last Advance
  // lets the source follow it before a test reads positions.
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n";
    program = system.Start();
    system.Advance(1000);
    system.desktop.cursor = {640, 512};
    system.Advance(200);
  }
  Settings& Options() { return program->Options; }
  Bitmap32& Source() { return program->Renderer.GlassBitmap; }
  // A screen point is mapped into the source bitmap by subtracting the source rect's top-left
  // corner.
  Point InSource(Point screen) {
    const Rect& source = program->Glass.State.SourceRect;
    return {screen.X - source.Left, screen.Y - source.Top};
  }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(MagnifiedCursorTest, DrawnShapesSitAtTheMouseInTheSource) {
  Options().CursorType.Pick(static_cast<int>(CursorType::Cross));
  Options().CursorSize.SetValue(3);
  program->Renderer.RenderFrame();
  const Point at = InSource(system.desktop.cursor);
  EXPECT_EQ(Source().At(at.X, at.Y), kCursorBlack);
  // A cross of size 3 reaches 3 pixels from the mouse, so the pixel at +3 is black and the one at
  // +4 is not.
  EXPECT_EQ(Source().At(at.X + 3, at.Y), kCursorBlack);
  EXPECT_NE(Source().At(at.X + 4, at.Y), kCursorBlack);

  // When the input desktop cannot be read, the cursor position is taken as (0, 0), so nothing is
  // drawn at the mouse.
  system.desktop.inputReadable = false;
  program->Renderer.RenderFrame();
  EXPECT_NE(Source().At(at.X, at.Y), kCursorBlack) << "without the input desktop: at (0, 0)";
}

TEST_F(MagnifiedCursorTest, ImagesComeFromTheSystemAndFlipWithTheGlass) {
  const Point at = InSource(system.desktop.cursor);
  const struct {
    CursorType type;
    CursorImage image;
  } cases[] = {{CursorType::CopyOriginal, CursorImage::CopyOriginal},
               {CursorType::WhiteCursor, CursorImage::WhiteSet},
               {CursorType::YellowCursor, CursorImage::YellowSet},
               {CursorType::BlackCursor, CursorImage::BlackSet}};
  for (const auto& c : cases) {
    Options().CursorType.Pick(static_cast<int>(c.type));
    program->Renderer.RenderFrame();
    // Each cursor type draws the image set's marker pixel at the mouse's place in the source.
    EXPECT_EQ(Source().At(at.X, at.Y), FakeCursors::Marker(c.image));
  }
  // The last type picked in the loop was BlackCursor. With a horizontal flip, its marker lands at
  // the mirrored column Width - 1 - x.
  Options().FlipHorizontal.SetChecked(true);
  program->Renderer.RenderFrame();
  EXPECT_EQ(Source().At(Source().Width() - 1 - at.X, at.Y),
            FakeCursors::Marker(CursorImage::BlackSet));

  Options().FlipHorizontal.SetChecked(false);
  Options().CursorType.Pick(static_cast<int>(CursorType::CopyOriginal));
  system.cursors.cursorShowing = false;
  program->Renderer.RenderFrame();
  EXPECT_NE(Source().At(at.X, at.Y), FakeCursors::Marker(CursorImage::CopyOriginal))
      << "a cursor an application hid is not copied";
}

TEST_F(MagnifiedCursorTest, TheSizeEditorServesOnlyShapesWithASize) {
  for (int type = 0; type < kCursorTypeCount; ++type) {
    Options().CursorType.Pick(type);
    // Only types at or after WhiteArrow in the enum have a size, so only for those is the size
    // editor enabled.
    EXPECT_EQ(Options().CursorSize.Enabled, type >= static_cast<int>(CursorType::WhiteArrow))
        << type;
  }
}

TEST_F(MagnifiedCursorTest, SystemCursorsHideOnlyWhileTheGlassShows) {
  // visibleCalls logs each call that sets the system cursors' visibility: false hides them and
  // true shows them.
  std::vector<bool>& calls = system.cursors.visibleCalls;
  calls.clear();
  Options().HideOriginalCursor.Toggle();
  EXPECT_EQ(calls, (std::vector<bool>{false}));
  program->ToggleGlass();
  EXPECT_EQ(calls, (std::vector<bool>{false, true})) << "hiding the glass restores them";
  // Two toggles while the glass is hidden return the switch to on without any call. The next
  // ToggleGlass then applies the hide.
  Options().HideOriginalCursor.Toggle();
  Options().HideOriginalCursor.Toggle();
  EXPECT_EQ(calls.size(), 2u) << "with the glass hidden the switch waits";
  program->ToggleGlass();
  EXPECT_EQ(calls.back(), false) << "showing the glass applies it";
  system.Close(*program);
  EXPECT_FALSE(system.cursors.hidden) << "the end of the program restores them";
}

}  // namespace
}  // namespace vellora
