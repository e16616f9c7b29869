#pragma once

// PNG files as the glass's pictures: read into 32-bit pixels as a screen copy gives them, written
// as 8-bit RGB.

#include <stdexcept>
#include <string>

#include "render/Bitmap32.h"

namespace vellora::magnify {

// A file that cannot be read or written, with what went wrong.
class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any PNG: grey, grey and alpha, RGB, RGBA or a palette, at any bit depth, interlaced or not.
// Each pixel becomes 0x00RRGGBB, alpha 0 as in a screen copy: the colour as stored, its alpha
// and any transparent colour left out, 16-bit samples scaled to 8 bits with rounding. Throws
// PngError for what is no PNG, is damaged, or holds more than kMaxPixels pixels.
Bitmap32 ReadPng(const std::string& path);

// An 8-bit RGB PNG of the pixels' colour; alpha is left out. Throws PngError.
void WritePng(const std::string& path, const Bitmap32& image);

}  // namespace vellora::magnify
