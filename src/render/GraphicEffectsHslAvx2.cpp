// AdjustHsl eight pixels at a time, the float operations of GraphicEffectsHslSse2.cpp on wider
// vectors: each as the plain code does it, in the same order and with the same comparisons.

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include <immintrin.h>

namespace vellora {
namespace {

constexpr std::size_t kLanes = 8;
// After this many groups in a row needed converting, this many more are converted without
// looking for their colours in the cache.
constexpr int kMissesBeforePause = 8;
constexpr int kGroupsWithoutCache = 56;

VELLORA_TARGET_AVX2 __m256 Select(__m256 mask, __m256 whenSet, __m256 otherwise) {
  return _mm256_blendv_ps(otherwise, whenSet, mask);
}

VELLORA_TARGET_AVX2 __m256i Select(__m256i mask, __m256i whenSet, __m256i otherwise) {
  return _mm256_blendv_epi8(otherwise, whenSet, mask);
}

VELLORA_TARGET_AVX2 __m256 Constant(float value) { return _mm256_set1_ps(value); }

// max and min return their second operand unless the comparison holds, so a NaN and -0 pass
// as they do in LimitToUnit.
VELLORA_TARGET_AVX2 __m256 LimitToUnit(__m256 v) {
  return _mm256_min_ps(Constant(1.0f), _mm256_max_ps(_mm256_setzero_ps(), v));
}

// 255 v limited to 0..255, a NaN giving 0, and rounded to the nearest byte, halves to even, by
// the rounding that the instruction names rather than the one the control register holds.
VELLORA_TARGET_AVX2 __m256i ToByte(__m256 v) {
  const __m256 scaled = _mm256_mul_ps(Constant(255.0f), v);
  const __m256 raised = _mm256_max_ps(scaled, _mm256_setzero_ps());
  const __m256 limited = _mm256_min_ps(raised, Constant(255.0f));
  return _mm256_cvttps_epi32(
      _mm256_round_ps(limited, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
}

// "Not less than" holds for a NaN, as !(a < b) does.
VELLORA_TARGET_AVX2 __m256 NotBelow(__m256 a, __m256 b) { return _mm256_cmp_ps(a, b, _CMP_NLT_UQ); }

VELLORA_TARGET_AVX2 __m256i Channel(__m256 m1, __m256 m2, __m256 h) {
  h = _mm256_sub_ps(h, _mm256_floor_ps(h));
  const __m256 one = Constant(1.0f);
  const __m256 six = Constant(6.0f);
  const __m256 span = _mm256_sub_ps(m2, m1);
  const __m256 rising = _mm256_add_ps(m1, _mm256_mul_ps(_mm256_mul_ps(span, h), six));
  const __m256 falling = _mm256_add_ps(
      m1, _mm256_mul_ps(_mm256_mul_ps(span, _mm256_sub_ps(Constant(2.0f / 3), h)), six));
  // The parts follow each other around the circle, so each limit passed implies those before
  // it, and a NaN passes all three: selecting in turn picks the part the plain code counts.
  __m256 v = Select(NotBelow(_mm256_mul_ps(six, h), one), m2, rising);
  v = Select(NotBelow(_mm256_mul_ps(Constant(2.0f), h), one), falling, v);
  v = Select(NotBelow(_mm256_mul_ps(Constant(3.0f), h), Constant(2.0f)), m1, v);
  return ToByte(v);
}

VELLORA_TARGET_AVX2 __m256 UnitChannel(__m256i colours, int shift) {
  const __m256i byte = _mm256_and_si256(_mm256_srl_epi32(colours, _mm_cvtsi32_si128(shift)),
                                        _mm256_set1_epi32(0xFF));
  return _mm256_div_ps(_mm256_cvtepi32_ps(byte), Constant(255.0f));
}

struct Offsets {
  __m256 Hue;
  __m256 Saturation;
  __m256 Lightness;
};

VELLORA_TARGET_AVX2 __m256i Adjust(__m256i colours, const Offsets& offsets) {
  // RgbToHsl.
  const __m256 r = UnitChannel(colours, 16);
  const __m256 g = UnitChannel(colours, 8);
  const __m256 b = UnitChannel(colours, 0);
  const __m256 mx = _mm256_max_ps(_mm256_max_ps(r, g), b);
  const __m256 mn = _mm256_min_ps(_mm256_min_ps(r, g), b);
  const __m256 sum = _mm256_add_ps(mx, mn);
  const __m256 lightness = _mm256_mul_ps(sum, Constant(0.5f));
  const __m256 gray = _mm256_cmp_ps(mx, mn, _CMP_EQ_OQ);
  const __m256 d = _mm256_sub_ps(mx, mn);
  const __m256 two = Constant(2.0f);
  const __m256 denominator = Select(_mm256_cmp_ps(lightness, Constant(0.5f), _CMP_LT_OQ), sum,
                                    _mm256_sub_ps(_mm256_sub_ps(two, mx), mn));
  const __m256 saturation = _mm256_andnot_ps(gray, _mm256_div_ps(d, denominator));
  const __m256 redLargest = _mm256_cmp_ps(r, mx, _CMP_EQ_OQ);
  const __m256 greenLargest = _mm256_andnot_ps(redLargest, _mm256_cmp_ps(g, mx, _CMP_EQ_OQ));
  const __m256 difference = Select(redLargest, _mm256_sub_ps(g, b),
                                   Select(greenLargest, _mm256_sub_ps(b, r), _mm256_sub_ps(r, g)));
  const __m256 sector =
      Select(redLargest, _mm256_setzero_ps(), Select(greenLargest, two, Constant(4.0f)));
  __m256 hue = _mm256_div_ps(_mm256_add_ps(sector, _mm256_div_ps(difference, d)), Constant(6.0f));
  const __m256 one = Constant(1.0f);
  hue = Select(_mm256_cmp_ps(hue, _mm256_setzero_ps(), _CMP_LT_OQ), _mm256_add_ps(hue, one), hue);
  hue = _mm256_andnot_ps(gray, hue);

  // The offsets.
  const __m256 h = _mm256_add_ps(hue, offsets.Hue);
  const __m256 s = LimitToUnit(_mm256_add_ps(saturation, offsets.Saturation));
  const __m256 l = LimitToUnit(_mm256_add_ps(lightness, offsets.Lightness));

  // HslToRgb.
  const __m256 m2 =
      Select(_mm256_cmp_ps(l, Constant(0.5f), _CMP_LE_OQ), _mm256_mul_ps(l, _mm256_add_ps(one, s)),
             _mm256_sub_ps(_mm256_add_ps(l, s), _mm256_mul_ps(l, s)));
  const __m256 m1 = _mm256_sub_ps(_mm256_mul_ps(two, l), m2);
  const __m256 third = Constant(1.0f / 3);
  const __m256i noSaturation =
      _mm256_castps_si256(_mm256_cmp_ps(s, _mm256_setzero_ps(), _CMP_EQ_OQ));
  const __m256i grayByte = ToByte(l);
  const __m256i red = Select(noSaturation, grayByte, Channel(m1, m2, _mm256_add_ps(h, third)));
  const __m256i green = Select(noSaturation, grayByte, Channel(m1, m2, h));
  const __m256i blue = Select(noSaturation, grayByte, Channel(m1, m2, _mm256_sub_ps(h, third)));
  return _mm256_or_si256(
      _mm256_or_si256(_mm256_set1_epi32(static_cast<int>(0xFF000000u)), _mm256_slli_epi32(red, 16)),
      _mm256_or_si256(_mm256_slli_epi32(green, 8), blue));
}

VELLORA_TARGET_AVX2 bool AllSet(__m256i mask) { return _mm256_movemask_epi8(mask) == -1; }

}  // namespace

// Each group of eight pixels takes its colours from the cache when all of them are there (one
// lookup for a group of one colour); otherwise all eight are converted, which costs no more than
// converting the missing ones, and remembered. Where groups keep missing, as on photographs and
// noise, the lookups only cost time: the following groups are converted without them for a while.
VELLORA_TARGET_AVX2 void AdjustHslAvx2(std::uint32_t* pixels, std::size_t count,
                                       const HslOffsets& offsets, HslColourCache& cache) {
  const Offsets lanes{_mm256_set1_ps(offsets.Hue), _mm256_set1_ps(offsets.Saturation),
                      _mm256_set1_ps(offsets.Lightness)};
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
      _mm256_storeu_si256(group, Adjust(colours, lanes));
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
    const __m256i adjusted = Adjust(colours, lanes);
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
