#pragma once

// The per-row steps of Sharp text, plain and with vector instructions; every level gives the
// bytes of the plain one. A row is worked on as bytes, four a pixel.

#include <cstddef>
#include <cstdint>

#include "render/SimdLevel.h"

namespace vellora {

// The steepest ramp, in sixteenths, that keeps every product within 16 bits.
inline constexpr int kSharpSteepnessLimit = 127;

// The contrast below which a channel keeps Lanczos' value, and the width of the contrast's ramp
// from Lanczos' value to the steepened one.
inline constexpr int kSharpContrastFloor = 24;
inline constexpr int kSharpContrastRamp = 64;

struct SharpTextRowSteps {
  // Each byte of the row steepened between low and high at the given steepness in sixteenths
  // (at most kSharpSteepnessLimit) and blended with its own value by weight / 128: with
  // mid2 = low + high, steep = clamp((16 mid2 + (2 value - mid2) steepness) >> 5, low, high)
  // and value + (((steep - value) weight) >> 7), the shifts flooring.
  void (*steepenRow)(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                     const std::uint8_t* weight, std::size_t count, int steepness);
};

// The plain steps, the reference, and those of a level this processor supports.
const SharpTextRowSteps& SharpTextRowStepsFor(SimdLevel level);

// The plain step for bytes from..count of a row: the tail a vector step leaves.
void SteepenTail(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                 const std::uint8_t* weight, std::size_t from, std::size_t count, int steepness);

extern const SharpTextRowSteps kSharpTextRowsSse2;
extern const SharpTextRowSteps kSharpTextRowsAvx2;

}  // namespace vellora
