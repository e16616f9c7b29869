#pragma once

// The brightness and contrast table's arithmetic forms at either vector width, each byte of a
// register of pixels widened to a 16-bit lane, worked as ToneByArithmetic in ToneTable.cpp
// does, and narrowed back with saturation, which limits the line to 0..255. The lanes of alpha
// take forms that give every byte back. A table without a form, and the pixels that do not fill
// a register, are left to the level below. Included by the file of each width after it defines
// VELLORA_WIDTH_TARGET (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include <cstddef>
#include <cstdint>

#include "render/ToneKernels.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Width is a VectorWidth with kBelow, the kernels of the level below.

// The four 16-bit lanes of a pixel, blue, green, red and alpha: colour in the first three.
constexpr std::int64_t PixelLanes(std::int32_t colour, std::int32_t alpha) {
  const auto lane = [](std::int32_t value) { return static_cast<std::uint64_t>(value & 0xFFFF); };
  return static_cast<std::int64_t>(lane(colour) * 0x100010001u | lane(alpha) << 48);
}

template <typename Width>
struct LineLanes {
  typename Width::Ints Fraction;
  typename Width::Ints Whole;
  typename Width::Ints High;
  typename Width::Ints CarryAbove;
};

// Alpha's line is c * 65536.
template <typename Width>
VELLORA_WIDTH_TARGET LineLanes<Width> LanesOfLine(const ToneTable& table) {
  const std::int32_t low = table.Offset & 0xFFFF;
  return {Width::Set64(PixelLanes(table.Slope & 0xFFFF, 0)),
          Width::Set64(PixelLanes(table.Slope >> 16, 1)),
          Width::Set64(PixelLanes(table.Offset >> 16, 0)),
          Width::Set64(PixelLanes((0xFFFF - low) ^ 0x8000, 0x7FFF))};
}

template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints ByLine(
    typename Width::Ints c, const LineLanes<Width>& line) {
  using Ints = typename Width::Ints;
  const Ints lowProduct = Width::MultiplyLow16(c, line.Fraction);
  const Ints highHalf = Width::Add16(
      Width::Add16(Width::MultiplyHigh16(c, line.Fraction), Width::MultiplyLow16(c, line.Whole)),
      line.High);
  const Ints carry = Width::Greater16(
      Width::Xor(lowProduct, Width::Set64(PixelLanes(0x8000, 0x8000))), line.CarryAbove);
  return Width::Subtract16(highHalf, carry);
}

template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints Hundredth(typename Width::Ints n) {
  return Width::ShiftRight16(
      Width::MultiplyHigh16(n, Width::Set64(PixelLanes(kHundredthsFactor, kHundredthsFactor))),
      kHundredthsShift);
}

// Alpha's hundredths are c * 100.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints ByHundredths(
    typename Width::Ints c, typename Width::Ints slope, typename Width::Ints offset) {
  using Ints = typename Width::Ints;
  const Ints n = Width::Add16(Width::MultiplyLow16(c, slope), offset);
  const Ints odd = Width::And(Hundredth<Width>(n), Width::Set64(PixelLanes(1, 1)));
  return Hundredth<Width>(Width::Add16(Width::Add16(n, odd), Width::Set64(PixelLanes(49, 49))));
}

template <typename Width>
VELLORA_WIDTH_TARGET void ApplyTone(std::uint32_t* pixels, std::size_t count,
                                    const ToneTable& table) {
  using Ints = typename Width::Ints;
  std::size_t i = 0;
  if (table.Arithmetic == ToneArithmetic::Line) {
    const LineLanes<Width> line = LanesOfLine<Width>(table);
    for (; i + Width::kLanes <= count; i += Width::kLanes) {
      const Ints pixel = Width::Load(pixels + i);
      Width::Store(pixels + i,
                   Width::PackUnsigned16(ByLine<Width>(Width::WidenLowBytes(pixel), line),
                                         ByLine<Width>(Width::WidenHighBytes(pixel), line)));
    }
  } else if (table.Arithmetic == ToneArithmetic::Hundredths) {
    const Ints slope = Width::Set64(PixelLanes(table.Slope, 100));
    const Ints offset = Width::Set64(PixelLanes(table.Offset, 0));
    for (; i + Width::kLanes <= count; i += Width::kLanes) {
      const Ints pixel = Width::Load(pixels + i);
      Width::Store(
          pixels + i,
          Width::PackUnsigned16(ByHundredths<Width>(Width::WidenLowBytes(pixel), slope, offset),
                                ByHundredths<Width>(Width::WidenHighBytes(pixel), slope, offset)));
    }
  }
  Width::kBelow.Apply(pixels + i, count - i, table);
}

}  // namespace
}  // namespace vellora
