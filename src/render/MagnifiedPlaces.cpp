#include "render/MagnifiedPlaces.h"

#include <cstdint>

namespace vellora {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The pixel centre's glass pixel along one axis, from the pixel's offset in the source.
int Centre(std::int64_t offset, int glassSide, int sourceSide) {
  return static_cast<int>(FloorDiv((2 * offset + 1) * glassSide, 2 * std::int64_t{sourceSide}));
}

// The first glass pixel whose centre lies at or past a source edge, at that edge's offset:
// glass j shows source (j + 1/2) · source / glass.
int FirstAtOrPast(std::int64_t offset, int glassSide, int sourceSide) {
  return static_cast<int>(
      CeilDiv(2 * offset * glassSide - sourceSide, 2 * std::int64_t{sourceSide}));
}

}  // namespace

Point MagnifiedPoint(const MagnifiedView& view, Point pixel) {
  const Rect& s = view.Source;
  const int x = view.FlipHorizontal ? s.Left + s.Right - 1 - pixel.X : pixel.X;
  const int y = view.FlipVertical ? s.Top + s.Bottom - 1 - pixel.Y : pixel.Y;
  return {Centre(x - s.Left, view.GlassWidth, s.Width()),
          Centre(y - s.Top, view.GlassHeight, s.Height())};
}

Rect MagnifiedRect(const MagnifiedView& view, const Rect& rect) {
  const Rect& s = view.Source;
  // A mirrored rectangle covers the mirrored pixels: [L, R) becomes [l + r − R, l + r − L).
  const Rect r{view.FlipHorizontal ? s.Left + s.Right - rect.Right : rect.Left,
               view.FlipVertical ? s.Top + s.Bottom - rect.Bottom : rect.Top,
               view.FlipHorizontal ? s.Left + s.Right - rect.Left : rect.Right,
               view.FlipVertical ? s.Top + s.Bottom - rect.Top : rect.Bottom};
  return {FirstAtOrPast(r.Left - s.Left, view.GlassWidth, s.Width()),
          FirstAtOrPast(r.Top - s.Top, view.GlassHeight, s.Height()),
          FirstAtOrPast(r.Right - s.Left, view.GlassWidth, s.Width()),
          FirstAtOrPast(r.Bottom - s.Top, view.GlassHeight, s.Height())};
}

}  // namespace vellora
