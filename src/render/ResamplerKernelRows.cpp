/*
 * Picks the vector row steps of kernel resampling for a processor level and supplies the plain
 * routines those steps fall back to. They handle the pixels after the last whole register in the
 * vertical blend and in the pairing of a source row.
 */
#include "render/ResamplerKernelRows.h"

#include <algorithm>
#include <cstddef>

namespace vellora {

const KernelRowSteps* KernelRowStepsFor(SimdLevel level) {
#ifdef VELLORA_X86
  switch (level) {
    case SimdLevel::Plain:
      return nullptr;
    case SimdLevel::Sse2:
      return &kKernelRowsSse2;
    case SimdLevel::Avx2:
      return &kKernelRowsAvx2;
  }
  return nullptr;
#else
  static_cast<void>(level);
  return nullptr;
#endif
}

void BlendTail(const std::int32_t* const* rows, const std::int32_t* weights, int count, int from,
               int width, std::uint32_t* out) {
  for (int x = from; x < width; ++x) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
      const std::size_t i = 4 * static_cast<std::size_t>(x) + c;
      std::int32_t sum = 0;
      for (int k = 0; k < count; ++k) sum += weights[k] * rows[k][i];
      // sum >> 16 is the floor of sum / 65536, clamped to 0..255, and channel c lands in byte c of
      // the pixel.
      pixel |= static_cast<std::uint32_t>(std::clamp(sum >> 16, 0, 255)) << (8 * c);
    }
    out[x] = pixel;
  }
}

void PairTail(const std::uint32_t* pixels, int from, int width, std::int16_t* pairs) {
  for (int j = from; j < width; ++j) {
    const std::uint32_t pixel = pixels[j];
    // The last pixel has no neighbour, so its second half of each pair is 0. Each pixel takes
    // eight values: pair[2c] is its channel c and pair[2c + 1] is the next pixel's.
    const std::uint32_t next = j + 1 < width ? pixels[j + 1] : 0;
    std::int16_t* pair = pairs + 8 * static_cast<std::size_t>(j);
    for (int c = 0; c < 4; ++c) {
      pair[2 * c] = static_cast<std::int16_t>((pixel >> (8 * c)) & 0xFF);
      pair[2 * c + 1] = static_cast<std::int16_t>((next >> (8 * c)) & 0xFF);
    }
  }
}

}  // namespace vellora
