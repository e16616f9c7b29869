#pragma once

// A snapshot as the bytes of a picture file. Alpha is not kept: both formats store red, green
// and blue only.

#include <string>

#include "render/Bitmap32.h"

namespace vellora {

// An uncompressed Windows bitmap file, 24 bits per pixel, rows stored bottom-up. An empty
// bitmap gives a file with a valid header and no pixels.
std::string EncodeBmp(const Bitmap32& image);

// A baseline JFIF file compressed at the quality (1 to 100; libjpeg takes 0 as 1 and anything
// above 100 as 100). Throws std::invalid_argument for an empty bitmap and std::runtime_error
// with libjpeg's message when the compression fails.
std::string EncodeJpeg(const Bitmap32& image, int quality);

}  // namespace vellora
