#pragma once

// The per-row steps of Sharp text, plain and with vector instructions; every level gives the
// bytes of the plain one. Rows are worked on as bytes, four a pixel.

#include <cstddef>
#include <cstdint>

#include "render/SimdLevel.h"

namespace vellora {

// The steepest ramp, in sixteenths, that keeps every product within 16 bits.
inline constexpr int kSharpSteepnessLimit = 127;

// The contrast up to which a channel keeps Lanczos' value, and the width of the contrast's ramp
// from Lanczos' value to the steepened one: a weight of 2 (contrast - floor) in 128ths, from 0 to
// 128.
inline constexpr int kSharpContrastFloor = 24;
inline constexpr int kSharpContrastRamp = 64;

struct SharpTextRowSteps {
  // The lowest and the highest of each byte of count rows of the given length in bytes.
  void (*spanRows)(const std::uint8_t* const* rows, int count, std::size_t bytes, std::uint8_t* low,
                   std::uint8_t* high);
  // For each cell of a source row of width pixels, width - 1 cells (1 for a single pixel), the
  // lowest and highest of each channel over the columns from the one before the cell to the
  // second after it, within the row, from the columns' lowest and highest levels; and the weight
  // of the steepened level, from their contrast.
  void (*spanCells)(const std::uint8_t* columnLow, const std::uint8_t* columnHigh, int width,
                    std::uint8_t* low, std::uint8_t* high, std::uint8_t* weight);
  // Each byte of the row steepened between low and high at the given steepness in sixteenths
  // (at most kSharpSteepnessLimit) and blended with its own value by weight / 128: with
  // mid2 = low + high, steep = clamp((16 mid2 + (2 value - mid2) steepness) >> 5, low, high)
  // and value + (((steep - value) weight) >> 7), the shifts flooring.
  void (*steepenRow)(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                     const std::uint8_t* weight, std::size_t count, int steepness);
};

// The plain steps, the reference, and those of a level this processor supports.
const SharpTextRowSteps& SharpTextRowStepsFor(SimdLevel level);

// The plain steps for bytes from..bytes of rows, cells from..to of a row, and bytes from..count
// of a row: the tails a vector step leaves.
void SpanRowsTail(const std::uint8_t* const* rows, int count, std::size_t from, std::size_t bytes,
                  std::uint8_t* low, std::uint8_t* high);
void SpanCellsTail(const std::uint8_t* columnLow, const std::uint8_t* columnHigh, int width,
                   int from, int to, std::uint8_t* low, std::uint8_t* high, std::uint8_t* weight);
void SteepenTail(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                 const std::uint8_t* weight, std::size_t from, std::size_t count, int steepness);

extern const SharpTextRowSteps kSharpTextRowsSse2;
extern const SharpTextRowSteps kSharpTextRowsAvx2;

}  // namespace vellora
