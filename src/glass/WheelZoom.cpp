/*
 * Decides which wheel events zoom and how far: it counts wheel deltas into notches, and it steps
 * the zoom in whole tenths so that each step is exact integer arithmetic.
 */
#include "glass/WheelZoom.h"

#include <algorithm>
#include <cstdint>

namespace vellora {
namespace {

// numerator / denominator rounded to the nearest integer, halves to even; both positive.
std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  const std::int64_t twiceRest = 2 * (numerator % denominator);
  // Example: 135 / 4 is 33 rest 3, and 6 > 4 gives 34; 150 / 4 is 37 rest 2, a half, and the odd
  // 37 gives 38.
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0)) {
    return quotient + 1;
  }
  return quotient;
}

}  // namespace

bool ModifierHeld(WheelZoomModifier modifier, const HeldModifiers& held) {
  switch (modifier) {
    case WheelZoomModifier::CtrlAlt:
      return held == HeldModifiers{.Ctrl = true, .Alt = true};
    case WheelZoomModifier::Ctrl:
      return held == HeldModifiers{.Ctrl = true};
    case WheelZoomModifier::Alt:
      return held == HeldModifiers{.Alt = true};
    case WheelZoomModifier::Shift:
      return held == HeldModifiers{.Shift = true};
    case WheelZoomModifier::Win:
      return held == HeldModifiers{.Win = true};
  }
  // Any modifier value outside the five cases matches nothing.
  return false;
}

WheelTurns::Turn WheelTurns::Add(int delta, const HeldModifiers& held,
                                 const WheelZoomState& state) {
  const bool up = delta > 0;
  if (delta == 0 || !ModifierHeld(state.Modifier, held) ||
      !(up ? state.CanZoomIn : state.CanZoomOut)) {
    // Any event that does not zoom drops the partial notches gathered so far.
    pending_ = 0;
    return {};
  }
  // Turning the other way drops the parts gathered the first way. Division truncates, so -200
  // gives -1 notch and keeps -80.
  if (pending_ != 0 && (pending_ > 0) != up) pending_ = 0;
  pending_ += delta;
  const int notches = pending_ / kNotch;
  pending_ -= notches * kNotch;
  return {.Zooms = true, .Notches = notches};
}

Real WheelZoomStep(Real zoom, int notches, Real min, Real max) {
  // In tenths, where the products are exact: times 1.25 is times 5 / 4.
  const std::int64_t low = Round(min * 10);
  const std::int64_t high = Round(max * 10);
  std::int64_t tenths = std::clamp(Round(zoom * 10), low, high);
  for (; notches > 0; --notches) {
    // Example: 20 tenths go to 25 (2.5), and 2 tenths go to 3, since a quarter more rounds back to
    // 2.
    tenths = std::min(high, std::max(tenths + 1, DivideRounded(tenths * 5, 4)));
  }
  for (; notches < 0; ++notches) {
    tenths = std::max(low, std::min(tenths - 1, DivideRounded(tenths * 4, 5)));
  }
  return static_cast<Real>(tenths) / 10;
}

}  // namespace vellora
