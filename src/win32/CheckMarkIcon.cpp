/*
 * Draws a check mark as two strokes on a vector canvas and takes its premultiplied pixels. It then
 * widens them with clear columns before they become an icon.
 */
#include "win32/CheckMarkIcon.h"

#include <algorithm>

#include "win32/VectorCanvas.h"

namespace vellora::win32 {
namespace {

constexpr Colour kFill{46, 170, 66};
constexpr Colour kEdge{0, 100, 20};

// The mark with gap clear columns on its right.
std::vector<std::uint32_t> WithGap(const std::vector<std::uint32_t>& mark, int size, int gap) {
  // Each row is copied into a wider buffer whose extra columns stay zero, fully transparent. For
  // size 16 and gap 4, rows of 16 pixels start 20 apart.
  const int width = size + gap;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * size, 0);
  for (int y = 0; y < size; ++y) {
    std::copy_n(mark.begin() + y * size, size, pixels.begin() + y * width);
  }
  return pixels;
}

}  // namespace

void DrawCheckMark(VectorCanvas& canvas) {
  const std::vector<CanvasPoint> stroke{{3.1, 8.2}, {6.56, 11.53}, {12.9, 4.47}};
  // The wider dark stroke goes first, so the green one over it leaves an edge of (4.18 − 2.74) / 2
  // = 0.72 on each side.
  canvas.Polyline(stroke, 4.18, kEdge);
  canvas.Polyline(stroke, 2.74, kFill);
}

std::vector<std::uint32_t> CheckMarkPixels(int size) {
  VectorCanvas canvas(size);
  DrawCheckMark(canvas);
  return canvas.Premultiplied();
}

CheckMarkIcon::CheckMarkIcon(int size, int gap)
    : icon_(WithGap(CheckMarkPixels(size), size, gap), size + gap, size) {}

}  // namespace vellora::win32
