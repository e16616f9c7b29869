#pragma once

// The row steps of kernel resampling with vector instructions, one set per level above the plain
// code. They give exactly the sums of the plain code: every sum is an exact 32-bit integer, so
// the order of the additions does not matter.

#include <cstdint>

#include "render/ResamplerKernelPairs.h"
#include "render/SimdLevel.h"

namespace vellora {

struct KernelRowSteps {
  // Lays out a source row of width pixels as overlapping pairs (see PairedRowLength); the values
  // beyond the row's pairs are left as they are.
  void (*pairPixels)(const std::uint32_t* pixels, int width, std::int16_t* pairs);
  // The horizontal pass: four channel sums per destination pixel of the taps.
  void (*filterRow)(const std::int16_t* pairs, const PairedTaps& taps, std::int32_t* sums);
  // The vertical pass: count filtered rows of width pixels blended with their weights, and the
  // settled pixels written to out. partial holds 4 * width values between groups of taps.
  void (*blendRows)(const std::int32_t* const* rows, const std::int32_t* weights, int count,
                    int width, std::int32_t* partial, std::uint32_t* out);
};

// The steps of a vector level this processor supports; nullptr for the plain level, and on
// processors other than x86.
const KernelRowSteps* KernelRowStepsFor(SimdLevel level);

// How many filtered rows the vertical pass blends at a time before it keeps the partial sums:
// a few rows are read together, and the partial sums stay in the nearest cache.
inline constexpr int kBlendGroup = 8;

// The plain vertical pass for pixels from..width of a row: the tail that a vector step leaves.
void BlendTail(const std::int32_t* const* rows, const std::int32_t* weights, int count, int from,
               int width, std::uint32_t* out);

// The plain pairing of pixels from..width of a row.
void PairTail(const std::uint32_t* pixels, int from, int width, std::int16_t* pairs);

// The steps of each level; defined where the processor has them.
extern const KernelRowSteps kKernelRowsSse2;
extern const KernelRowSteps kKernelRowsAvx2;

}  // namespace vellora
