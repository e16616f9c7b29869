/*
 * Eases a jump of the view. IsJump decides whether a move is big enough to ease. OffsetLeft gives,
 * on each axis, how much of the jump's offset is still to be covered, decaying as a cube to zero
 * once kEasedJumpMs has passed.
 */
#include "glass/EasedJump.h"

#include <cstdlib>

namespace vellora {

int EasedOffsetLeft(int offset, std::int64_t elapsedMs) {
  if (elapsedMs <= 0) return offset;
  if (elapsedMs >= kEasedJumpMs) return 0;
  const std::int64_t rest = kEasedJumpMs - elapsedMs;
  constexpr std::int64_t kWhole = std::int64_t{kEasedJumpMs} * kEasedJumpMs * kEasedJumpMs;
  // |offset| rest^3 stays far inside 64 bits for any offset on a desktop.
  const std::int64_t scaled = std::llabs(offset) * rest * rest * rest;
  // This computes round(|offset| * (rest / kEasedJumpMs)^3) in integers, with halves rounded to
  // even, then restores the sign. Halfway through, 1/8 of the offset remains, so 80 pixels leaves
  // 10.
  std::int64_t left = scaled / kWhole;
  const std::int64_t remainder = scaled % kWhole;
  if (2 * remainder > kWhole || (2 * remainder == kWhole && left % 2 != 0)) ++left;
  return static_cast<int>(offset < 0 ? -left : left);
}

bool IsJump(Point from, Point to, int sourceWidth, int sourceHeight) {
  // A jump is a move of more than a quarter of the source's width or height: with a source 200
  // wide, 51 pixels sideways counts and 50 does not.
  return 4 * std::abs(to.X - from.X) > sourceWidth || 4 * std::abs(to.Y - from.Y) > sourceHeight;
}

Point OffsetLeft(const EasedJump& jump, std::int64_t nowMs) {
  // An elapsed time of zero or less keeps the whole offset.
  const std::int64_t elapsed = nowMs - jump.StartMs;
  return {EasedOffsetLeft(jump.Offset.X, elapsed), EasedOffsetLeft(jump.Offset.Y, elapsed)};
}

}  // namespace vellora
