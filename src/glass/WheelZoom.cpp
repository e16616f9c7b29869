#include "glass/WheelZoom.h"

#include <algorithm>
#include <cstdint>

namespace vellora {
namespace {

// numerator / denominator rounded to the nearest integer, halves to even; both positive.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  const std::int64_t twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
    return quotient + 1;
  }
  return quotient;
}

}  // namespace

Real WheelZoomStep(Real zoom, int notches, Real min, Real max) {
  // In tenths, where the products are exact: times 1.25 is times 5 / 4.
  const std::int64_t low = Round(min * 10);
  const std::int64_t high = Round(max * 10);
  std::int64_t tenths = std::clamp(Round(zoom * 10), low, high);
  for (; notches > 0; --notches) {
    tenths = std::min(high, std::max(tenths + 1, DivideRounded(tenths * 5, 4)));
  }
  for (; notches < 0; ++notches) {
    tenths = std::max(low, std::min(tenths - 1, DivideRounded(tenths * 4, 5)));
  }
  return static_cast<Real>(tenths) / 10;
}

}  // namespace vellora
