#pragma once

// The pictures the benchmarks work on, the same in every run.

#include "render/Bitmap32.h"

namespace vellora::bench {

// The worst case for the colour conversions and a fair one for the resamplers: hardly a colour
// repeats, and every hue region is hit in no order. Alpha is random too.
Bitmap32 NoiseImage(int width, int height);

// What a desktop mostly shows: flat areas of a few colours, here opaque blocks of 16 x 8 pixels
// in 64 colours.
Bitmap32 DesktopImage(int width, int height);

}  // namespace vellora::bench
