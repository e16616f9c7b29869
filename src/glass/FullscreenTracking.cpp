/*
 * Places the source along each axis for the centred and the proportional tracking. It rounds
 * halves to even with integer arithmetic and clamps the result into the zone. TrackedStarts uses
 * one placement function for both axes and puts the core inside the source by the border distance.
 * Under the dead zone it returns nothing, so the caller keeps its dead-zone rectangles.
 */
#include "glass/FullscreenTracking.h"

#include <algorithm>
#include <cstdint>

namespace vellora {
namespace {

// n / d rounded to the nearest, halves to even, for d > 0.
std::int64_t DivideRoundingToEven(std::int64_t n, std::int64_t d) {
  // C++ division truncates toward zero, so a negative remainder is moved into [0, d) to make q the
  // floor: -3 / 2 gives q = -2 and r = 1, and that exact half then stays at the even -2.
  std::int64_t q = n / d;
  std::int64_t r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (2 * r > d || (2 * r == d && q % 2 != 0)) ++q;
  return q;
}

// The upper bound is never below low, so clamp's bounds stay ordered and a zone narrower than the
// source gives low; the 64-bit start takes sums the caller has not clamped.
int InsideZone(std::int64_t start, int sourceSize, int low, int high) {
  return static_cast<int>(std::clamp<std::int64_t>(start, low, std::max(low, high - sourceSize)));
}

}  // namespace

int CentredSourceStart(int p, int sourceSize, int low, int high) {
  // Example: p = 100 and size 10 give (201 - 10) / 2 = 95.5, which rounds to the even 96.
  return InsideZone(DivideRoundingToEven(2 * std::int64_t{p} + 1 - sourceSize, 2), sourceSize, low,
                    high);
}

int ProportionalSourceStart(int p, int sourceSize, int low, int high) {
  const std::int64_t width = std::int64_t{high} - low;
  // This also keeps the division below from using width - 1 = 0.
  if (width <= 1) return low;
  const std::int64_t offset = std::clamp<std::int64_t>(p, low, high - 1) - low;
  // Example: zone [0, 1000) and a 200-pixel source: p = 999 gives 999 * 800 / 999 = 800, so the
  // source ends at the zone's edge, and p = 0 gives 0.
  return InsideZone(low + DivideRoundingToEven(offset * (width - sourceSize), width - 1),
                    sourceSize, low, high);
}

std::optional<CoreAndSource> TrackedStarts(FullscreenTracking tracking, Point p, int sourceWidth,
                                           int sourceHeight, int borderDistance, const Rect& zone) {
  int (*start)(int, int, int, int) = nullptr;
  switch (tracking) {
    case FullscreenTracking::Centred:
      start = CentredSourceStart;
      break;
    case FullscreenTracking::Proportional:
      start = ProportionalSourceStart;
      break;
    case FullscreenTracking::DeadZone:
      return std::nullopt;
  }
  const Point source{start(p.X, sourceWidth, zone.Left, zone.Right),
                     start(p.Y, sourceHeight, zone.Top, zone.Bottom)};
  return CoreAndSource{{source.X + borderDistance, source.Y + borderDistance}, source};
}

}  // namespace vellora
