#pragma once

// The colour-vision filters at either vector width, a register of pixels at a time, each step
// as ColourVision.h gives it. The linear light of red and green sits in the two 16-bit halves of
// a word and that of blue in the low half of another, each less 32768 so that it fits a signed
// half: one multiply-add of each gives a row of the matrix, and the 32768 times the sum of the
// row's weights comes back in its offset. The pixels that do not fill a register are left to
// the level below. Included by the file of each width after it defines VELLORA_WIDTH_TARGET
// (see VectorWidth.h).

#ifndef VELLORA_WIDTH_TARGET
#error "VELLORA_WIDTH_TARGET is the target of the width that includes this file"
#endif

#include <cstddef>
#include <cstdint>

#include "render/ColourVisionKernels.h"
#include "render/HslColourCache.h"
#include "render/VectorWidth.h"

namespace vellora {
namespace {

// Width is a VectorWidth with Gather(table, indices), the words of a table at 32-bit indices;
// ClampToLinear, each 32-bit lane limited to 0..65535; SameAsFirst, whether every lane equals
// the first; First, the first lane; and kBelow, the kernels of the level below.

// Weights of the two halves of the red and green word and of the blue word, and an offset, of a
// sum over the linear light of the three channels.
struct LinearSum {
  std::int32_t RedGreen;
  std::int32_t Blue;
  std::int32_t Offset;
};

constexpr LinearSum SumOf(std::int32_t red, std::int32_t green, std::int32_t blue,
                          std::int32_t offset) {
  return {static_cast<std::int32_t>((static_cast<std::uint32_t>(red) & 0xFFFF) |
                                    static_cast<std::uint32_t>(green) << 16),
          static_cast<std::int32_t>(static_cast<std::uint32_t>(blue) & 0xFFFF),
          32768 * (red + green + blue) + offset};
}

// A row of the matrix with the rounding of the sum: (sum + 2048) >> 12.
LinearSum SimulationRow(const VisionWeights& weights, std::size_t row) {
  return SumOf(weights[row][0], weights[row][1], weights[row][2], 2048);
}

template <typename Width>
struct DecodedLanes {
  typename Width::Ints RedGreen;
  typename Width::Ints Blue;
};

template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE DecodedLanes<Width> Decode(typename Width::Ints pixel) {
  using Ints = typename Width::Ints;
  const VisionVectorTables& tables = VectorTables();
  const Ints lowByte = Width::Set32(0xFF);
  const Ints red = Width::And(Width::ShiftRight32(pixel, 16), lowByte);
  const Ints green = Width::And(Width::ShiftRight32(pixel, 8), lowByte);
  const Ints blue = Width::And(pixel, lowByte);
  return {Width::Or(Width::Gather(tables.LowLinear.data(), red),
                    Width::Gather(tables.HighLinear.data(), green)),
          Width::Gather(tables.LowLinear.data(), blue)};
}

template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints Sum(const DecodedLanes<Width>& l,
                                                                   const LinearSum& sum) {
  return Width::Add32(Width::Add32(Width::MultiplyAdd16(l.RedGreen, Width::Set32(sum.RedGreen)),
                                   Width::MultiplyAdd16(l.Blue, Width::Set32(sum.Blue))),
                      Width::Set32(sum.Offset));
}

template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints Simulated(
    const DecodedLanes<Width>& linear, const LinearSum& row) {
  return Width::ShiftRightSigned32(Sum<Width>(linear, row), 12);
}

// Clamped, brought to 12 bits and encoded: for every L in 0..65535, (L * 4095 + 32767) / 65535
// is ((L * 65521 >> 16) + 8) >> 4, the 16-bit multiply on the low halves, where L lies.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints Encode(typename Width::Ints linear) {
  const typename Width::Ints step = Width::ShiftRight32(
      Width::Add32(Width::MultiplyHigh16(Width::ClampToLinear(linear), Width::Set32(65521)),
                   Width::Set32(8)),
      4);
  return Width::Gather(VectorTables().ByteOfStep.data(), step);
}

// A register of one colour is converted once, through the cache of converted colours; alpha
// stays. True when the register was one colour.
template <typename Width, typename Convert>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE bool ConvertedOneColour(std::uint32_t* at,
                                                                  typename Width::Ints pixel,
                                                                  HslColourCache& cache,
                                                                  Convert convert) {
  const typename Width::Ints colours = Width::And(pixel, Width::Set32(0x00FFFFFF));
  if (!Width::SameAsFirst(colours)) return false;
  const std::uint32_t converted = cache.Find(Width::First(colours), convert);
  Width::Store(at, Width::Or(Width::And(pixel, Width::Set32(static_cast<int>(0xFF000000u))),
                             Width::Set32(static_cast<std::int32_t>(converted))));
  return true;
}

template <typename Width>
VELLORA_WIDTH_TARGET void SimulateVision(std::uint32_t* pixels, std::size_t count,
                                         ColourVision vision) {
  using Ints = typename Width::Ints;
  const VisionWeights weights = SimulationWeights(vision);
  const LinearSum rows[3] = {SimulationRow(weights, 0), SimulationRow(weights, 1),
                             SimulationRow(weights, 2)};
  const Ints alpha = Width::Set32(static_cast<int>(0xFF000000u));
  const auto convert = [vision](std::uint32_t rgb) { return SimulateColour(rgb, vision); };
  HslColourCache cache;
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    const Ints pixel = Width::Load(pixels + i);
    if (ConvertedOneColour<Width>(pixels + i, pixel, cache, convert)) continue;
    const DecodedLanes<Width> linear = Decode<Width>(pixel);
    const Ints red = Encode<Width>(Simulated<Width>(linear, rows[0]));
    const Ints green = Encode<Width>(Simulated<Width>(linear, rows[1]));
    const Ints blue = Encode<Width>(Simulated<Width>(linear, rows[2]));
    Width::Store(pixels + i,
                 Width::Or(Width::Or(Width::And(pixel, alpha), Width::ShiftLeft32(red, 16)),
                           Width::Or(Width::ShiftLeft32(green, 8), blue)));
  }
  Width::kBelow.Simulate(pixels + i, count - i, vision);
}

// A corrected channel L + E + 0.7 E' in tenths, 10 (L + E) + 7 E' = 20 L + 7 L' - 10 S - 7 S'
// with E = L - S: the linear light's part by the multiply-adds, with the 5 that rounds halves
// up, and the simulated channels S and S'.
struct CorrectedChannel {
  LinearSum Linear;
  std::size_t Own;
  std::size_t Other;
  int Shift;
};

constexpr std::int32_t kHalfUp = 5;

// Protan and deutan correct green and blue by red, and keep red; tritan corrects red and green
// by blue, and keeps blue.
constexpr CorrectedChannel kRedGreenCorrections[2] = {{SumOf(7, 20, 0, kHalfUp), 1, 0, 8},
                                                      {SumOf(7, 0, 20, kHalfUp), 2, 0, 0}};
constexpr CorrectedChannel kBlueYellowCorrections[2] = {{SumOf(20, 0, 7, kHalfUp), 0, 2, 16},
                                                        {SumOf(0, 20, 7, kHalfUp), 1, 2, 8}};

// (tenths + 5) / 10, and 0 for a negative count of tenths, in floats: the tenths lie within
// 27 * 65535 + 17 * 1.52 * 65535 < 2^22 in magnitude, so with 0.5 added they are exact, and
// the quotient, whose fraction is 0.05 or more from a whole number, is within 0.03 of it.
template <typename Width>
VELLORA_WIDTH_TARGET VELLORA_FORCE_INLINE typename Width::Ints TenthsRounded(
    typename Width::Ints tenthsHalfUp) {
  const typename Width::Floats exact =
      Width::Add(Width::ToFloats(tenthsHalfUp), Width::SetFloat(0.5f));
  return Width::TruncateToInts(Width::Multiply(exact, Width::SetFloat(0.1f)));
}

// The channel that stays encodes to its own byte, as every byte survives the round trip.
template <typename Width, bool kTritan>
VELLORA_WIDTH_TARGET void CorrectVisionOf(std::uint32_t* pixels, std::size_t count,
                                          ColourVision vision) {
  using Ints = typename Width::Ints;
  const VisionWeights weights = SimulationWeights(vision);
  const LinearSum rows[3] = {SimulationRow(weights, 0), SimulationRow(weights, 1),
                             SimulationRow(weights, 2)};
  constexpr const CorrectedChannel* corrected =
      kTritan ? kBlueYellowCorrections : kRedGreenCorrections;
  const Ints kept = Width::Set32(static_cast<int>(kTritan ? 0xFF0000FFu : 0xFFFF0000u));
  const auto convert = [vision](std::uint32_t rgb) { return CorrectColour(rgb, vision); };
  HslColourCache cache;
  std::size_t i = 0;
  for (; i + Width::kLanes <= count; i += Width::kLanes) {
    const Ints pixel = Width::Load(pixels + i);
    if (ConvertedOneColour<Width>(pixels + i, pixel, cache, convert)) continue;
    const DecodedLanes<Width> linear = Decode<Width>(pixel);
    const Ints simulated[3] = {Simulated<Width>(linear, rows[0]), Simulated<Width>(linear, rows[1]),
                               Simulated<Width>(linear, rows[2])};
    Ints out = Width::And(pixel, kept);
    for (std::size_t c = 0; c < 2; ++c) {
      const Ints own = simulated[corrected[c].Own];
      const Ints other = simulated[corrected[c].Other];
      const Ints tenOwn = Width::Add32(Width::ShiftLeft32(own, 3), Width::ShiftLeft32(own, 1));
      const Ints sevenOther = Width::Subtract32(Width::ShiftLeft32(other, 3), other);
      const Ints tenths = Width::Subtract32(
          Width::Subtract32(Sum<Width>(linear, corrected[c].Linear), tenOwn), sevenOther);
      out = Width::Or(
          out, Width::ShiftLeft32(Encode<Width>(TenthsRounded<Width>(tenths)), corrected[c].Shift));
    }
    Width::Store(pixels + i, out);
  }
  Width::kBelow.Correct(pixels + i, count - i, vision);
}

template <typename Width>
VELLORA_WIDTH_TARGET void CorrectVision(std::uint32_t* pixels, std::size_t count,
                                        ColourVision vision) {
  if (vision == ColourVision::Tritan) return CorrectVisionOf<Width, true>(pixels, count, vision);
  CorrectVisionOf<Width, false>(pixels, count, vision);
}

}  // namespace
}  // namespace vellora
