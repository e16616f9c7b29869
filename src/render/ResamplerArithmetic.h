#pragma once

// Exact arithmetic on integer fractions. Positions and weights are decided from integers, so that
// every floor, ceiling and tie comes out the same on every compiler and processor.

#include <cstdint>

namespace vellora {

// floor(numerator / denominator) for a positive denominator.
inline std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

// ceil(numerator / denominator) for a positive denominator.
inline std::int64_t CeilDiv(std::int64_t numerator, std::int64_t denominator) {
  return -FloorDiv(-numerator, denominator);
}

// numerator / denominator rounded to the nearest integer, halves to the even neighbour, for a
// positive denominator.
inline std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t floor = FloorDiv(numerator, denominator);
  const std::int64_t twiceRest = 2 * (numerator - floor * denominator);
  const bool up = twiceRest > denominator || (twiceRest == denominator && floor % 2 != 0);
  return up ? floor + 1 : floor;
}

}  // namespace vellora
