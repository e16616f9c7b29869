#pragma once

// The colour filters of the glass, one at a time, applied in place to rows of its picture;
// alpha stays. Each works on every row on its own, so bands of rows give the whole picture's
// bytes.

#include <cstdint>

#include "render/Bitmap32.h"
#include "render/SimdLevel.h"
#include "settings/Enums.h"

namespace vellora {

// The two colours of the two-colour scheme, each 0x00RRGGBB.
struct TwoColours {
  std::uint32_t Text = 0xFFFF00;
  std::uint32_t Background = 0x000000;
};

// The luma Y = (299 R + 587 G + 114 B + 500) / 1000 of each pixel picks its colour between
// text and background: each channel becomes (text * (255 - Y) + background * Y + 127) / 255,
// so that dark ink takes the text colour and light paper the background.
void ApplyTwoColours(PixelRows rows, const TwoColours& colours,
                     SimdLevel level = SupportedSimdLevel());

// The filter on the rows; NONE, or a value beyond the filters, leaves them alone.
void ApplyColourFilter(PixelRows rows, ColourFilter filter, const TwoColours& colours,
                       SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
