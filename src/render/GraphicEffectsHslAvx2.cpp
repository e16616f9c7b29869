// AdjustHsl eight pixels at a time, looking up a group's colours in the cache with gathers.
// AVX2 has the float floor, rounding and blend that the conversion needs.

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

constexpr std::size_t kLanes = 8;
// After this many groups in a row needed converting, this many more are converted without
// looking for their colours in the cache.
constexpr int kMissesBeforePause = 8;
constexpr int kGroupsWithoutCache = 56;

struct HslAvx2 : Avx2Width {
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Select(Floats mask, Floats whenSet,
                                                                Floats otherwise) {
    return _mm256_blendv_ps(otherwise, whenSet, mask);
  }

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Select(Ints mask, Ints whenSet,
                                                              Ints otherwise) {
    return _mm256_blendv_epi8(otherwise, whenSet, mask);
  }

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Floor(Floats h) {
    return _mm256_floor_ps(h);
  }

  // By the rounding that the instruction names rather than the one the control register holds.
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints RoundHalfEven(Floats v) {
    return _mm256_cvttps_epi32(_mm256_round_ps(v, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
  }
};

VELLORA_TARGET_AVX2 bool AllSet(__m256i mask) { return _mm256_movemask_epi8(mask) == -1; }

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include "render/GraphicEffectsHslVector.h"

namespace vellora {

// Each group of eight pixels takes its colours from the cache when all of them are there (one
// lookup for a group of one colour); otherwise all eight are converted, which costs no more than
// converting the missing ones, and remembered. Where groups keep missing, as on photographs and
// noise, the lookups only cost time: the following groups are converted without them for a while.
VELLORA_TARGET_AVX2 void AdjustHslAvx2(std::uint32_t* pixels, std::size_t count,
                                       const HslOffsets& offsets, HslColourCache& cache) {
  const OffsetLanes<HslAvx2> lanes = LanesOf<HslAvx2>(offsets);
  const __m256i colourBits = _mm256_set1_epi32(0x00FFFFFF);
  const __m256i hashFactor = _mm256_set1_epi32(static_cast<int>(HslColourCache::kHashFactor));
  const int* keys = reinterpret_cast<const int*>(&cache.Entries()->Rgb);
  const int* converted = reinterpret_cast<const int*>(&cache.Entries()->Converted);
  constexpr int kEntryScale = sizeof(HslColourCache::Entry);
  int missesInARow = 0;
  int groupsWithoutCache = 0;
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    __m256i* group = reinterpret_cast<__m256i*>(pixels + i);
    const __m256i colours = _mm256_and_si256(_mm256_loadu_si256(group), colourBits);
    if (groupsWithoutCache > 0) {
      --groupsWithoutCache;
      _mm256_storeu_si256(group, Adjust<HslAvx2>(colours, lanes));
      continue;
    }
    const __m128i firstColour = _mm256_castsi256_si128(colours);
    if (AllSet(_mm256_cmpeq_epi32(colours, _mm256_broadcastd_epi32(firstColour)))) {
      const HslColourCache::Entry& entry =
          cache.EntryFor(static_cast<std::uint32_t>(_mm_cvtsi128_si32(firstColour)));
      if (entry.Rgb == static_cast<std::uint32_t>(_mm_cvtsi128_si32(firstColour))) {
        _mm256_storeu_si256(group, _mm256_set1_epi32(static_cast<int>(entry.Converted)));
        missesInARow = 0;
        continue;
      }
    }
    const __m256i indices =
        _mm256_srli_epi32(_mm256_mullo_epi32(colours, hashFactor), 32 - HslColourCache::kIndexBits);
    if (AllSet(_mm256_cmpeq_epi32(_mm256_i32gather_epi32(keys, indices, kEntryScale), colours))) {
      _mm256_storeu_si256(group, _mm256_i32gather_epi32(converted, indices, kEntryScale));
      missesInARow = 0;
      continue;
    }
    const __m256i adjusted = Adjust<HslAvx2>(colours, lanes);
    _mm256_storeu_si256(group, adjusted);
    std::uint32_t known[2][kLanes];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(known[0]), colours);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(known[1]), adjusted);
    for (std::size_t k = 0; k < kLanes; ++k)
      cache.EntryFor(known[0][k]) = {known[0][k], known[1][k]};
    if (++missesInARow == kMissesBeforePause) {
      missesInARow = 0;
      groupsWithoutCache = kGroupsWithoutCache;
    }
  }
  AdjustHslSse2(pixels + i, count - i, offsets, cache);
}

}  // namespace vellora
#endif
