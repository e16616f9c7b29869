#pragma once

// The row steps of Sharp text that are the same at either vector width. Included by the file of
// each width after it defines VELLORA_WIDTH_TARGET (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "render/ResamplerSharpTextRows.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Half a register of bytes widened to 16 bits, steepened and blended as SteepenTail does. Every
// value stays within 16 bits: mid2 and 2 value - mid2 within +-510, the ramp's sum
// 16 mid2 + (2 value - mid2) steepness, made exactly in 32 bits by pmaddwd, within +-2^17, and
// (steep - value) weight within +-255 * 128.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints SteepenHalf(
    typename Width::Ints value, typename Width::Ints low, typename Width::Ints high,
    typename Width::Ints weight, typename Width::Ints factors) {
  const typename Width::Ints mid2 = Width::Add16(low, high);
  const typename Width::Ints offset = Width::Subtract16(Width::Add16(value, value), mid2);
  const typename Width::Ints first =
      Width::MultiplyAdd16(Width::InterleaveLow16(offset, mid2), factors);
  const typename Width::Ints second =
      Width::MultiplyAdd16(Width::InterleaveHigh16(offset, mid2), factors);
  const typename Width::Ints ramp = Width::PackSigned32(Width::ShiftRightSigned32(first, 5),
                                                        Width::ShiftRightSigned32(second, 5));
  const typename Width::Ints steep = Width::Min16(Width::Max16(ramp, low), high);
  const typename Width::Ints change = Width::MultiplyLow16(Width::Subtract16(steep, value), weight);
  return Width::Add16(value, Width::ShiftRightSigned16(change, 7));
}

template <typename Width>
VELLORA_WIDTH_TARGET void SpanRows(const std::uint8_t* const* rows, int count, std::size_t bytes,
                                   std::uint8_t* low, std::uint8_t* high) {
  constexpr std::size_t kBytes = 4 * Width::kLanes;
  const std::size_t blocked = bytes & ~(kBytes - 1);
  for (std::size_t i = 0; i < blocked; i += kBytes) {
    typename Width::Ints lowest = Width::Load(rows[0] + i);
    typename Width::Ints highest = lowest;
    for (int k = 1; k < count; ++k) {
      const typename Width::Ints level = Width::Load(rows[k] + i);
      lowest = Width::MinBytes(lowest, level);
      highest = Width::MaxBytes(highest, level);
    }
    Width::Store(low + i, lowest);
    Width::Store(high + i, highest);
  }
  SpanRowsTail(rows, count, blocked, bytes, low, high);
}

// The cells whose four columns all lie in the row, a register of bytes at a time: the first cell
// and the last ones are left to the plain step.
template <typename Width>
VELLORA_WIDTH_TARGET void SpanCells(const std::uint8_t* columnLow, const std::uint8_t* columnHigh,
                                    int width, std::uint8_t* low, std::uint8_t* high,
                                    std::uint8_t* weight) {
  constexpr int kCells = Width::kLanes;
  const typename Width::Ints floor = Width::Set8(kSharpContrastFloor);
  const typename Width::Ints ramp = Width::Set8(kSharpContrastRamp);
  int cell = 1;
  for (; cell + kCells <= width - 2; cell += kCells) {
    const std::size_t i = 4 * static_cast<std::size_t>(cell);
    const typename Width::Ints lowest = Width::MinBytes(
        Width::MinBytes(Width::Load(columnLow + i - 4), Width::Load(columnLow + i)),
        Width::MinBytes(Width::Load(columnLow + i + 4), Width::Load(columnLow + i + 8)));
    const typename Width::Ints highest = Width::MaxBytes(
        Width::MaxBytes(Width::Load(columnHigh + i - 4), Width::Load(columnHigh + i)),
        Width::MaxBytes(Width::Load(columnHigh + i + 4), Width::Load(columnHigh + i + 8)));
    const typename Width::Ints contrast = Width::MinBytes(
        Width::SubtractBytesSaturated(Width::SubtractBytes(highest, lowest), floor), ramp);
    Width::Store(low + i, lowest);
    Width::Store(high + i, highest);
    Width::Store(weight + i, Width::AddBytes(contrast, contrast));
  }
  SpanCellsTail(columnLow, columnHigh, width, 0, 1, low, high, weight);
  SpanCellsTail(columnLow, columnHigh, width, std::max(cell, 1), std::max(width - 1, 1), low, high,
                weight);
}

template <typename Width>
VELLORA_WIDTH_TARGET void SteepenRow(std::uint8_t* row, const std::uint8_t* low,
                                     const std::uint8_t* high, const std::uint8_t* weight,
                                     std::size_t count, int steepness) {
  constexpr std::size_t kBytes = 4 * Width::kLanes;
  const std::size_t blocked = count & ~(kBytes - 1);
  // pmaddwd's factors: the steepness for the offset, 16 for mid2.
  const typename Width::Ints factors = Width::Set32(16 << 16 | steepness);
  for (std::size_t i = 0; i < blocked; i += kBytes) {
    const typename Width::Ints value = Width::Load(row + i);
    const typename Width::Ints lows = Width::Load(low + i);
    const typename Width::Ints highs = Width::Load(high + i);
    const typename Width::Ints weights = Width::Load(weight + i);
    const typename Width::Ints first =
        SteepenHalf<Width>(Width::WidenLowBytes(value), Width::WidenLowBytes(lows),
                           Width::WidenLowBytes(highs), Width::WidenLowBytes(weights), factors);
    const typename Width::Ints second =
        SteepenHalf<Width>(Width::WidenHighBytes(value), Width::WidenHighBytes(lows),
                           Width::WidenHighBytes(highs), Width::WidenHighBytes(weights), factors);
    Width::Store(row + i, Width::PackUnsigned16(first, second));
  }
  SteepenTail(row, low, high, weight, blocked, count, steepness);
}

}  // namespace
}  // namespace vellora
