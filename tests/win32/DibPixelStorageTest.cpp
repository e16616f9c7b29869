/*
 * Checks that a Bitmap32 on DibPixelStorage keeps its pixels in the DIB section selected into the
 * storage's DC, so GDI drawing on that DC and the pixel words share one memory. Resizing zeroes
 * the pixels, and DibStorageOf separates DIB-backed bitmaps from others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <windows.h>

#include "win32/DibPixelStorage.h"

namespace vellora::win32 {
namespace {

// Each call makes a new bitmap with its own DIB storage.
Bitmap32 DibBitmap() { return Bitmap32(std::make_unique<DibPixelStorage>()); }

HDC DcOf(const Bitmap32& bitmap) { return DibStorageOf(bitmap)->DC(); }

bool AllZero(const Bitmap32& bitmap) {
  return std::all_of(bitmap.Pixels().begin(), bitmap.Pixels().end(),
                     [](std::uint32_t word) { return word == 0; });
}

TEST(DibPixelStorageTest, EverySizeGivesZeroedPixelsAndTheDcHoldsADibOfThatSize) {
  const struct {
    int width;
    int height;
  } sizes[] = {{1, 1}, {7, 3}, {300, 200}, {0, 5}, {5, 0}, {0, 0}, {4, 9}};
  // One bitmap goes through every size, including zero sides, so each SetSize must replace the
  // previous section.
  Bitmap32 bitmap = DibBitmap();
  for (const auto& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    // What the previous size held must not show through.
    std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), 0xFFFFFFFFu);
    bitmap.SetSize(size.width, size.height);
    // The pixel count is width times height, and zero when either side is zero.
    ASSERT_EQ(bitmap.Pixels().size(), static_cast<std::size_t>(size.width) * size.height);
    EXPECT_TRUE(AllZero(bitmap));
    // Sizes with a zero side skip the check of the DC's bitmap.
    if (bitmap.Empty()) continue;
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(GetCurrentObject(DcOf(bitmap), OBJ_BITMAP), sizeof(section), &section),
              static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBm.bmWidth, size.width);
    EXPECT_EQ(section.dsBm.bmHeight, size.height);
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    // The DC's bitmap and the pixel buffer are the same memory.
    EXPECT_EQ(section.dsBm.bmBits, bitmap.Pixels().data());
  }
}

// Rows run from the top, and a GDI colour RGB(r, g, b) is the core's word 0x00RRGGBB.
TEST(DibPixelStorageTest, WhatGdiDrawsOnTheDcIsInThePixels) {
  Bitmap32 bitmap = DibBitmap();
  bitmap.SetSize(4, 3);
  SetDCBrushColor(DcOf(bitmap), RGB(0x12, 0x34, 0x56));
  const RECT topRowMiddle{1, 0, 3, 1};
  // DC_BRUSH paints in the colour that SetDCBrushColor set.
  ASSERT_TRUE(FillRect(DcOf(bitmap), &topRowMiddle, static_cast<HBRUSH>(GetStockObject(DC_BRUSH))));
  // Flushes batched GDI drawing before the pixels are read.
  GdiFlush();
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool painted = y == 0 && (x == 1 || x == 2);
      // Masks off the top byte, so only the colour is compared.
      EXPECT_EQ(bitmap.At(x, y) & 0x00FFFFFF, painted ? 0x123456u : 0u) << x << "," << y;
    }
  }
}

TEST(DibPixelStorageTest, OnlyBitmapsOnADibHaveOne) {
  // A Bitmap32 built from a size alone has no DIB storage.
  const Bitmap32 onTheHeap(2, 2);
  EXPECT_EQ(DibStorageOf(onTheHeap), nullptr);
  const Bitmap32 onADib = DibBitmap();
  EXPECT_NE(DibStorageOf(onADib), nullptr);
}

}  // namespace
}  // namespace vellora::win32
