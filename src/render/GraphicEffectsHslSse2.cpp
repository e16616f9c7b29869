// AdjustHsl four pixels at a time, looking up their colours in the cache one by one. SSE2 has
// no float floor, rounding or blend: the conversion builds them from several instructions.

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

constexpr std::size_t kLanes = 4;
// After this many groups in a row needed converting, this many more are converted without
// looking for their colours in the cache.
constexpr int kMissesBeforePause = 16;
constexpr int kGroupsWithoutCache = 112;

struct HslSse2 : Sse2Width {
  static VELLORA_FORCE_INLINE Floats Select(Floats mask, Floats whenSet, Floats otherwise) {
    return _mm_or_ps(_mm_and_ps(mask, whenSet), _mm_andnot_ps(mask, otherwise));
  }

  static VELLORA_FORCE_INLINE Ints Select(Ints mask, Ints whenSet, Ints otherwise) {
    return _mm_or_si128(_mm_and_si128(mask, whenSet), _mm_andnot_si128(mask, otherwise));
  }

  // std::floor without SSE4.1. Below 2^23 in magnitude the value truncated toward zero is exact
  // and one too high for negative fractions; the sign bit keeps -0 at -0. From 2^23 on every
  // float is whole, and infinities and NaN stay as they are.
  static VELLORA_FORCE_INLINE Floats Floor(Floats h) {
    const __m128 signBit = _mm_set1_ps(-0.0f);
    const __m128 truncated = _mm_cvtepi32_ps(_mm_cvttps_epi32(h));
    const __m128 tooHigh = _mm_and_ps(_mm_cmpgt_ps(truncated, h), _mm_set1_ps(1.0f));
    const __m128 floored = _mm_or_ps(_mm_sub_ps(truncated, tooHigh), _mm_and_ps(h, signBit));
    const __m128 fractional = _mm_cmplt_ps(_mm_andnot_ps(signBit, h), _mm_set1_ps(8388608.0f));
    return Select(fractional, floored, h);
  }

  // The fraction left by truncation decides: above a half, or a half and the whole number odd.
  static VELLORA_FORCE_INLINE Ints RoundHalfEven(Floats v) {
    const __m128i whole = _mm_cvttps_epi32(v);
    const __m128 fraction = _mm_sub_ps(v, _mm_cvtepi32_ps(whole));
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i one = _mm_set1_epi32(1);
    const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(whole, one), one);
    const __m128i up =
        _mm_or_si128(_mm_castps_si128(_mm_cmpgt_ps(fraction, half)),
                     _mm_and_si128(_mm_castps_si128(_mm_cmpeq_ps(fraction, half)), odd));
    return _mm_sub_epi32(whole, up);
  }
};

bool AllSet(__m128i mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET
#include "render/GraphicEffectsHslVector.h"

namespace vellora {

// As AdjustHslAvx2, four pixels at a time, looking up their colours one by one.
void AdjustHslSse2(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                   HslColourCache& cache) {
  const OffsetLanes<HslSse2> lanes = LanesOf<HslSse2>(offsets);
  const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
  int missesInARow = 0;
  int groupsWithoutCache = 0;
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    __m128i* group = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i colours = _mm_and_si128(_mm_loadu_si128(group), colourBits);
    if (groupsWithoutCache > 0) {
      --groupsWithoutCache;
      _mm_storeu_si128(group, Adjust<HslSse2>(colours, lanes));
      continue;
    }
    std::uint32_t known[2][kLanes];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(known[0]), colours);
    if (AllSet(_mm_cmpeq_epi32(colours, _mm_shuffle_epi32(colours, 0)))) {
      const HslColourCache::Entry& entry = cache.EntryFor(known[0][0]);
      if (entry.Rgb == known[0][0]) {
        _mm_storeu_si128(group, _mm_set1_epi32(static_cast<int>(entry.Converted)));
        missesInARow = 0;
        continue;
      }
    }
    const HslColourCache::Entry* entries[kLanes];
    bool allKnown = true;
    for (std::size_t k = 0; k < kLanes; ++k) {
      entries[k] = &cache.EntryFor(known[0][k]);
      allKnown &= entries[k]->Rgb == known[0][k];
    }
    if (allKnown) {
      _mm_storeu_si128(group, _mm_setr_epi32(static_cast<int>(entries[0]->Converted),
                                             static_cast<int>(entries[1]->Converted),
                                             static_cast<int>(entries[2]->Converted),
                                             static_cast<int>(entries[3]->Converted)));
      missesInARow = 0;
      continue;
    }
    const __m128i adjusted = Adjust<HslSse2>(colours, lanes);
    _mm_storeu_si128(group, adjusted);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(known[1]), adjusted);
    for (std::size_t k = 0; k < kLanes; ++k)
      cache.EntryFor(known[0][k]) = {known[0][k], known[1][k]};
    if (++missesInARow == kMissesBeforePause) {
      missesInARow = 0;
      groupsWithoutCache = kGroupsWithoutCache;
    }
  }
  kEffectKernelsPlain.AdjustHsl(pixels + i, count - i, offsets, cache);
}

}  // namespace vellora
#endif
