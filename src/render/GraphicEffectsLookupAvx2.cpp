// Red, green and blue looked up in a table of 256 entries eight pixels at a time, with the gathers
// of AVX2; SSE2 has no gathers and runs the plain code.

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {

using W = Avx2Width;

namespace {

VELLORA_TARGET_AVX2 VELLORA_FORCE_INLINE W::Ints Gather(const std::uint32_t* table, W::Ints index) {
  return _mm256_i32gather_epi32(reinterpret_cast<const int*>(table), index, 4);
}

}  // namespace

VELLORA_TARGET_AVX2 void LookUpChannelsAvx2(std::uint32_t* pixels, std::size_t count,
                                            const std::uint32_t* table) {
  const W::Ints lowByte = W::Set32(0xFF);
  const W::Ints alpha = W::Set32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + W::kLanes <= count; i += W::kLanes) {
    const W::Ints pixel = W::Load(pixels + i);
    const W::Ints blue = Gather(table, W::And(pixel, lowByte));
    const W::Ints green = Gather(table, W::And(W::ShiftRight32(pixel, 8), lowByte));
    const W::Ints red = Gather(table, W::And(W::ShiftRight32(pixel, 16), lowByte));
    const W::Ints colour = W::Or(W::Or(W::ShiftLeft32(red, 16), W::ShiftLeft32(green, 8)), blue);
    W::Store(pixels + i, W::Or(W::And(pixel, alpha), colour));
  }
  LookUpChannelsPlain(pixels + i, count - i, table);
}

}  // namespace vellora
#endif
