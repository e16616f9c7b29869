#pragma once

// A jump of the tracked point, to a new focus or a far caret, that the source glides over
// instead of snapping: the source is shown away from its place by an offset that shrinks as
// (1 - t/T)^3 and is gone at T, so the glide starts fast and settles gently.

#include <cstdint>

#include "platform/Geometry.h"

namespace vellora {

inline constexpr int kEasedJumpMs = 120;

// The part of an offset left after elapsedMs: offset (1 - t/T)^3, the nearest whole pixel with
// halves to even; the whole offset before the start and none from T on.
int EasedOffsetLeft(int offset, std::int64_t elapsedMs);

// A move of the tracked point farther than a quarter of the source's width or height.
bool IsJump(Point from, Point to, int sourceWidth, int sourceHeight);

// A glide under way: where the source was shown, less where it belongs, when the jump came.
struct EasedJump {
  Point Offset;
  std::int64_t StartMs = 0;
  friend bool operator==(const EasedJump&, const EasedJump&) = default;
};

// How far from its place the source is shown at nowMs.
Point OffsetLeft(const EasedJump& jump, std::int64_t nowMs);

}  // namespace vellora
