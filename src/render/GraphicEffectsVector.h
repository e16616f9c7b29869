#pragma once

// The simple effects at either vector width, a register of pixels at a time; the pixels that do
// not fill a register are left to the kernels of the level below. Included by the file of each
// width after it defines VELLORA_WIDTH_TARGET (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Width is a VectorWidth with Reverse, the pixels of a register in the opposite order;
// SpreadLuma(luma, pixel), the low byte of each 32-bit lane of luma copied into the three colour
// bytes beside the alpha of pixel; and kBelow, the kernels of the level below.

template <typename Width>
VELLORA_WIDTH_TARGET void SwapRows(std::uint32_t* a, std::uint32_t* b, std::size_t width) {
  std::size_t x = 0;
  for (; x + Width::kLanes <= width; x += Width::kLanes) {
    const typename Width::Ints upper = Width::Load(a + x);
    Width::Store(a + x, Width::Load(b + x));
    Width::Store(b + x, upper);
  }
  Width::kBelow.SwapRows(a + x, b + x, width - x);
}

// A register of pixels from each end swap places reversed, until fewer than two registers are
// left between; the level below reverses those.
template <typename Width>
VELLORA_WIDTH_TARGET void ReverseRow(std::uint32_t* row, std::size_t width) {
  std::uint32_t* left = row;
  std::uint32_t* right = row + width;
  while (right - left >= 2 * Width::kLanes) {
    right -= Width::kLanes;
    const typename Width::Ints front = Width::Load(left);
    Width::Store(left, Width::Reverse(Width::Load(right)));
    Width::Store(right, Width::Reverse(front));
    left += Width::kLanes;
  }
  Width::kBelow.ReverseRow(left, static_cast<std::size_t>(right - left));
}

template <typename Width>
VELLORA_WIDTH_TARGET void Invert(std::uint32_t* pixels, std::size_t count) {
  const typename Width::Ints colourBits = Width::Set32(0x00FFFFFF);
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    Width::Store(pixels + i, Width::Xor(Width::Load(pixels + i), colourBits));
  }
  Width::kBelow.Invert(pixels + i, count - i);
}

// Blue and red sit in the low halves of the two 16-bit lanes of a pixel, green and alpha after
// a shift by 8: one multiply-add each gives 21 B + 61 R and 174 G + 0 A, at most 65280 in
// total. The gray is then copied into the three colour bytes.
template <typename Width>
VELLORA_WIDTH_TARGET void Gray(std::uint32_t* pixels, std::size_t count) {
  using Ints = typename Width::Ints;
  const Ints lowBytes = Width::Set32(0x00FF00FF);
  const Ints blueRedWeights = Width::Set32(61 << 16 | 21);
  const Ints greenWeight = Width::Set32(174);
  const Ints alpha = Width::Set32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    const Ints pixel = Width::Load(pixels + i);
    const Ints blueRed = Width::And(pixel, lowBytes);
    const Ints greenAlpha = Width::And(Width::ShiftRight32(pixel, 8), lowBytes);
    const Ints sum = Width::Add32(Width::MultiplyAdd16(blueRed, blueRedWeights),
                                  Width::MultiplyAdd16(greenAlpha, greenWeight));
    const Ints gray = Width::ShiftRight32(sum, 8);
    const Ints grays =
        Width::Or(Width::Or(gray, Width::ShiftLeft32(gray, 8)), Width::ShiftLeft32(gray, 16));
    Width::Store(pixels + i, Width::Or(Width::And(pixel, alpha), grays));
  }
  Width::kBelow.Gray(pixels + i, count - i);
}

// The low byte of each pixel copied into its three colour bytes; alpha is 0.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints SpreadLowByte(
    typename Width::Ints low) {
  return Width::Or(Width::Or(low, Width::ShiftLeft32(low, 8)), Width::ShiftLeft32(low, 16));
}

// The largest and smallest colour byte of each pixel gather in its low byte, by the byte-wise
// maximum and minimum of the pixel and the pixel shifted by one and two bytes, and are copied
// into the three colour bytes. Then c - min and 255 - max each lie in 0..255 and their sum
// c + 255 - max - min too, so the 32-bit subtraction and addition carry nothing from byte to
// byte, and alpha meets zeros.
template <typename Width>
VELLORA_WIDTH_TARGET void InvertLightness(std::uint32_t* pixels, std::size_t count) {
  using Ints = typename Width::Ints;
  const Ints lowByte = Width::Set32(0xFF);
  const Ints colourBits = Width::Set32(0x00FFFFFF);
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    const Ints pixel = Width::Load(pixels + i);
    const Ints green = Width::ShiftRight32(pixel, 8);
    const Ints red = Width::ShiftRight32(pixel, 16);
    const Ints most = Width::And(Width::MaxBytes(Width::MaxBytes(pixel, green), red), lowByte);
    const Ints least = Width::And(Width::MinBytes(Width::MinBytes(pixel, green), red), lowByte);
    const Ints lighter = Width::Subtract32(pixel, SpreadLowByte<Width>(least));
    const Ints darker = Width::Xor(SpreadLowByte<Width>(most), colourBits);
    Width::Store(pixels + i, Width::Add32(lighter, darker));
  }
  Width::kBelow.InvertLightness(pixels + i, count - i);
}

// The four 16-bit lanes of a pixel widened from its bytes: blue, green, red and alpha.
constexpr std::int64_t PixelLanes(std::uint32_t blue, std::uint32_t green, std::uint32_t red,
                                  std::uint32_t alpha) {
  return static_cast<std::int64_t>(
      std::uint64_t{blue & 0xFFFF} | std::uint64_t{green & 0xFFFF} << 16 |
      std::uint64_t{red & 0xFFFF} << 32 | std::uint64_t{alpha & 0xFFFF} << 48);
}

// The luma as in Gray: 114 B + 299 R and 587 G + 0 A by two multiply-adds; the sum s with 500 is
// at most 255500, so s >> 3 fits in 16 bits, and s / 1000 = ((s >> 3) * 33555 >> 16) >> 6 for
// every such s. The luma is spread into the three colour bytes beside the pixel's alpha, and
// each byte widened to a 16-bit lane, where a channel's text * (255 - Y) + background * Y + 127
// is 255 text + 127 + (background - text) * Y, within 0..65152: its low 16 bits, which the
// lanes keep, are all of it. Alpha's lane makes 255 A + 127 of A. Then x / 255 is
// (x + 1) * 257 >> 16 for every x below 65535, and the offsets hold the 1.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints MixedLanes(
    typename Width::Ints lumas, typename Width::Ints weights, typename Width::Ints offsets) {
  const typename Width::Ints x = Width::Add16(Width::MultiplyLow16(lumas, weights), offsets);
  return Width::MultiplyHigh16(x, Width::Set32(257 << 16 | 257));
}

template <typename Width>
VELLORA_WIDTH_TARGET void MixTwoColours(std::uint32_t* pixels, std::size_t count,
                                        std::uint32_t text, std::uint32_t background) {
  using Ints = typename Width::Ints;
  const Ints lowBytes = Width::Set32(0x00FF00FF);
  const Ints blueRedWeights = Width::Set32(299 << 16 | 114);
  const Ints greenWeight = Width::Set32(587);
  const auto difference = [text, background](int shift) {
    return (background >> shift & 0xFF) - (text >> shift & 0xFF);
  };
  const auto base = [text](int shift) { return 255 * (text >> shift & 0xFF) + 128; };
  const Ints weights = Width::Set64(PixelLanes(difference(0), difference(8), difference(16), 255));
  const Ints offsets = Width::Set64(PixelLanes(base(0), base(8), base(16), 128));
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    const Ints pixel = Width::Load(pixels + i);
    const Ints blueRed = Width::And(pixel, lowBytes);
    const Ints greenAlpha = Width::ShiftRight16(pixel, 8);
    const Ints sum = Width::Add32(Width::Add32(Width::MultiplyAdd16(blueRed, blueRedWeights),
                                               Width::MultiplyAdd16(greenAlpha, greenWeight)),
                                  Width::Set32(500));
    const Ints luma = Width::ShiftRight32(
        Width::MultiplyHigh16(Width::ShiftRight32(sum, 3), Width::Set32(33555)), 6);
    const Ints lumas = Width::SpreadLuma(luma, pixel);
    Width::Store(
        pixels + i,
        Width::PackUnsigned16(MixedLanes<Width>(Width::WidenLowBytes(lumas), weights, offsets),
                              MixedLanes<Width>(Width::WidenHighBytes(lumas), weights, offsets)));
  }
  Width::kBelow.MixTwoColours(pixels + i, count - i, text, background);
}

}  // namespace
}  // namespace vellora
