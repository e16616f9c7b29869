/*
 * Gives the plain row steps and picks a level's step table. The plain steps run each whole row
 * through the tail loops, which the vector steps also use for the bytes their registers leave, so
 * every level yields the same bytes.
 */
#include "render/ResamplerSharpTextRows.h"

#include <algorithm>

namespace vellora {
namespace {

void SpanRowsPlain(const std::uint8_t* const* rows, int count, std::size_t bytes, std::uint8_t* low,
                   std::uint8_t* high) {
  // The tail from byte 0 covers the whole row; rows[0] is always read, so count must be at least
  // 1.
  SpanRowsTail(rows, count, 0, bytes, low, high);
}

void SpanCellsPlain(const std::uint8_t* columnLow, const std::uint8_t* columnHigh, int width,
                    std::uint8_t* low, std::uint8_t* high, std::uint8_t* weight) {
  // Cells 0 to width - 2, or cell 0 alone when the row is one pixel wide.
  SpanCellsTail(columnLow, columnHigh, width, 0, std::max(width - 1, 1), low, high, weight);
}

void SteepenPlain(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                  const std::uint8_t* weight, std::size_t count, int steepness) {
  SteepenTail(row, low, high, weight, 0, count, steepness);
}

constexpr SharpTextRowSteps kSharpTextRowsPlain = {
    .spanRows = SpanRowsPlain, .spanCells = SpanCellsPlain, .steepenRow = SteepenPlain};

}  // namespace

const SharpTextRowSteps& SharpTextRowStepsFor(SimdLevel level) {
#ifdef VELLORA_X86
  switch (level) {
    case SimdLevel::Plain:
      return kSharpTextRowsPlain;
    case SimdLevel::Sse2:
      return kSharpTextRowsSse2;
    case SimdLevel::Avx2:
      return kSharpTextRowsAvx2;
  }
  // Reached only by a level outside the enumerators.
  return kSharpTextRowsPlain;
#else
  static_cast<void>(level);
  return kSharpTextRowsPlain;
#endif
}

void SpanRowsTail(const std::uint8_t* const* rows, int count, std::size_t from, std::size_t bytes,
                  std::uint8_t* low, std::uint8_t* high) {
  for (std::size_t i = from; i < bytes; ++i) {
    std::uint8_t lowest = rows[0][i];
    std::uint8_t highest = rows[0][i];
    for (int k = 1; k < count; ++k) {
      lowest = std::min(lowest, rows[k][i]);
      highest = std::max(highest, rows[k][i]);
    }
    low[i] = lowest;
    high[i] = highest;
  }
}

void SpanCellsTail(const std::uint8_t* columnLow, const std::uint8_t* columnHigh, int width,
                   int from, int to, std::uint8_t* low, std::uint8_t* high, std::uint8_t* weight) {
  // The doubling below is 128 / kSharpContrastRamp, so a contrast at the ramp's top gives the full
  // weight of 128.
  static_assert(128 / kSharpContrastRamp == 2);
  for (int cell = from; cell < to; ++cell) {
    const int first = std::max(cell - 1, 0);
    const int last = std::min(cell + 2, width - 1);
    for (int c = 0; c < 4; ++c) {
      std::uint8_t lowest = columnLow[4 * first + c];
      std::uint8_t highest = columnHigh[4 * first + c];
      for (int column = first + 1; column <= last; ++column) {
        lowest = std::min(lowest, columnLow[4 * column + c]);
        highest = std::max(highest, columnHigh[4 * column + c]);
      }
      const int i = 4 * cell + c;
      low[i] = lowest;
      high[i] = highest;
      // Example: a contrast of 60 gives 2 * clamp(36, 0, 64) = 72; a contrast of 88 or more gives
      // 128, and 24 or less gives 0.
      weight[i] = static_cast<std::uint8_t>(
          2 * std::clamp(highest - lowest - kSharpContrastFloor, 0, kSharpContrastRamp));
    }
  }
}

void SteepenTail(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                 const std::uint8_t* weight, std::size_t from, std::size_t count, int steepness) {
  for (std::size_t i = from; i < count; ++i) {
    const int value = row[i];
    const int mid2 = low[i] + high[i];
    // Example, steepness 32, low 0, high 255, value 100: mid2 = 255, (4080 - 55 * 32) >> 5 = 2320
    // >> 5 = 72, twice as far from the middle 127.5 as the value.
    const int steep = std::clamp((16 * mid2 + (2 * value - mid2) * steepness) >> 5,
                                 static_cast<int>(low[i]), static_cast<int>(high[i]));
    // With a weight of at most 128 the result lies between value and steep, so it fits a byte;
    // weight 0 keeps the value.
    row[i] = static_cast<std::uint8_t>(value + (((steep - value) * weight[i]) >> 7));
  }
}

}  // namespace vellora
