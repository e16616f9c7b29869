// The cursor pictures the glass draws into its source, at the mouse.

#include "win32/ShowGlobalCursor.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>

#include "win32/DibPixelStorage.h"

namespace vellora::win32 {
namespace {

// The top byte is 0, and Count masks the top byte off, so any alpha matches.
constexpr std::uint32_t kGrey = 0x00808080;

// A source of 64 x 64 whose top-left corner lies 16 pixels left of and above the mouse.
class CursorImageTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GetCursorPos(&mouse_));
    // The source is filled grey before each test, so any pixel that is not grey was drawn by the
    // cursor.
    source.SetSize(64, 64);
    std::fill(source.Pixels().begin(), source.Pixels().end(), kGrey);
  }
  // Puts the mouse at (16, 16) in the source's coordinates.
  Point TopLeft() const { return {mouse_.x - 16, mouse_.y - 16}; }
  int Count(std::uint32_t colour) const {
    return static_cast<int>(std::count_if(source.Pixels().begin(), source.Pixels().end(),
                                          [colour](std::uint32_t p) {
                                            // Compares only the colour bytes, ignoring the top
                                            // byte.
                                            return (p & 0xFFFFFF) == colour;
                                          }));
  }

  // A bitmap backed by DIB pixel storage, set to 64 x 64 in SetUp.
  Bitmap32 source{std::make_unique<DibPixelStorage>()};
  ShowGlobalCursor cursors;

 private:
  POINT mouse_{};
};

TEST_F(CursorImageTest, TheColouredSetsDrawTheirArrowWithItsTipOnTheMouse) {
  const struct {
    CursorImage image;
    std::uint32_t fill;
    std::uint32_t outline;
  } sets[] = {{CursorImage::WhiteSet, 0xFFFFFF, 0x000000},
              {CursorImage::YellowSet, 0xFFFF00, 0x000000},
              {CursorImage::BlackSet, 0x000000, 0xFFFFFF}};
  for (const auto& set : sets) {
    SCOPED_TRACE(static_cast<int>(set.image));
    // Refills the source, so each set is checked on its own.
    std::fill(source.Pixels().begin(), source.Pixels().end(), kGrey);
    const Rect drawn = cursors.DrawCursorImage(set.image, TopLeft(), source);
    EXPECT_EQ(drawn.Width(), GetSystemMetrics(SM_CXCURSOR)) << "the system's cursor size";
    EXPECT_EQ(drawn.Height(), GetSystemMetrics(SM_CYCURSOR));
    for (int y = 0; y < source.Height(); ++y) {
      for (int x = 0; x < source.Width(); ++x) {
        if ((source.At(x, y) & 0xFFFFFF) != kGrey) {
          // The rectangle returned must hold every pixel that was drawn.
          ASSERT_TRUE(drawn.Contains({x, y})) << "a pixel drawn at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(Count(set.fill), 20);
    EXPECT_GT(Count(set.outline), 10);
    // The arrow's tip is drawn on the mouse at (16, 16).
    EXPECT_NE(source.At(16, 16) & 0xFFFFFF, kGrey) << "the hotspot on the mouse";
    // (10, 10) lies up and to the left of the tip, where the arrow never reaches.
    EXPECT_EQ(source.At(10, 10) & 0xFFFFFF, kGrey) << "nothing above the tip";
    EXPECT_EQ(source.At(63, 63) & 0xFFFFFF, kGrey);
  }
}

TEST_F(CursorImageTest, NothingIsDrawnOutsideTheBitmap) {
  const Rect drawn =
      cursors.DrawCursorImage(CursorImage::WhiteSet, {TopLeft().X + 500, TopLeft().Y}, source);
  EXPECT_EQ(Count(kGrey), 64 * 64);
  // A rectangle is still returned, lying wholly to the left of the bitmap.
  EXPECT_LT(drawn.Right, 0) << "its rectangle lies left of the bitmap";
}

}  // namespace
}  // namespace vellora::win32
