/*
 * Lays out the peek and draws it: LayOutPeek finds where the reduced zone and the source's outline
 * fall in the glass's image, PlacePicture copies the reduced zone there, and DrawFrame outlines
 * the source, each clipping to its target bitmap.
 */
#include "render/PeekView.h"

#include <algorithm>
#include <cstdint>

namespace vellora {
namespace {

// n * num / den rounded down or up, for den > 0.
int ScaleDown(std::int64_t n, std::int64_t num, std::int64_t den) {
  const std::int64_t product = n * num;
  // Truncation already floors a non-negative product; a negative one is negated, rounded up and
  // negated back, so ScaleDown(-3, 1, 2) gives -((3 + 1) / 2) = -2, the floor of -1.5.
  return static_cast<int>(product >= 0 ? product / den : -((-product + den - 1) / den));
}

int ScaleUp(std::int64_t n, std::int64_t num, std::int64_t den) { return -ScaleDown(-n, num, den); }

void Fill(Bitmap32& target, Rect area, std::uint32_t colour) {
  area = Rect{std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, target.Width()),
              std::min(area.Bottom, target.Height())};
  for (int y = area.Top; y < area.Bottom; ++y) {
    // The larger of left and right keeps an area wholly outside the target from giving a reversed
    // range to fill.
    std::fill(target.Row(y) + area.Left, target.Row(y) + std::max(area.Left, area.Right), colour);
  }
}

}  // namespace

PeekLayout LayOutPeek(const Rect& zone, const Rect& source, int glassWidth, int glassHeight) {
  // A zone of zero width or height counts as one pixel, so no ratio divides by zero.
  const std::int64_t zw = std::max(1, zone.Width());
  const std::int64_t zh = std::max(1, zone.Height());
  // The ratio is gw / zw when the zone is the wider of the two shapes, else gh / zh.
  const bool widthBound = glassWidth * zh <= glassHeight * zw;
  const std::int64_t num = widthBound ? glassWidth : glassHeight;
  const std::int64_t den = widthBound ? zw : zh;
  const auto rounded = [num, den](std::int64_t side) {
    // (2·side·num + den) / (2·den) floors side·num/den plus one half: a 1920 x 1080 zone in a 400
    // x 300 glass is width-bound, its height 1080·400/1920 = 225, and the picture starts at (300 −
    // 225) / 2 = 37.
    return std::max(1, static_cast<int>((2 * side * num + den) / (2 * den)));
  };
  const int width = widthBound ? glassWidth : rounded(zw);
  const int height = widthBound ? rounded(zh) : glassHeight;
  const Rect picture =
      Rect::FromSize((glassWidth - width) / 2, (glassHeight - height) / 2, width, height);
  const auto mapX = [&](int x, bool up) {
    const int offset = up ? ScaleUp(x - zone.Left, width, zw) : ScaleDown(x - zone.Left, width, zw);
    return picture.Left + std::clamp(offset, 0, width);
  };
  const auto mapY = [&](int y, bool up) {
    const int offset = up ? ScaleUp(y - zone.Top, height, zh) : ScaleDown(y - zone.Top, height, zh);
    return picture.Top + std::clamp(offset, 0, height);
  };
  return {picture, Rect{mapX(source.Left, false), mapY(source.Top, false), mapX(source.Right, true),
                        mapY(source.Bottom, true)}};
}

void PlacePicture(const Bitmap32& picture, Point topLeft, Bitmap32& target) {
  const int left = std::max(topLeft.X, 0);
  const int right = std::min(topLeft.X + picture.Width(), target.Width());
  if (left >= right) return;
  for (int y = std::max(topLeft.Y, 0); y < std::min(topLeft.Y + picture.Height(), target.Height());
       ++y) {
    const std::uint32_t* from = picture.Row(y - topLeft.Y) + (left - topLeft.X);
    std::copy(from, from + (right - left), target.Row(y) + left);
  }
}

void DrawFrame(Bitmap32& target, const Rect& frame, int width, std::uint32_t colour) {
  const int w = std::min({width, frame.Width(), frame.Height()});
  if (w <= 0) return;
  Fill(target, {frame.Left, frame.Top, frame.Right, frame.Top + w}, colour);
  Fill(target, {frame.Left, frame.Bottom - w, frame.Right, frame.Bottom}, colour);
  // The side bars run only between the top and bottom bars; when those two meet or overlap, the
  // side rectangles are empty and Fill draws nothing for them.
  Fill(target, {frame.Left, frame.Top + w, frame.Left + w, frame.Bottom - w}, colour);
  Fill(target, {frame.Right - w, frame.Top + w, frame.Right, frame.Bottom - w}, colour);
}

}  // namespace vellora
