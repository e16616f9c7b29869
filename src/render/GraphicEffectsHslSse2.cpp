// AdjustHsl four pixels at a time: the conversions of HslColour.cpp and the limits of
// GraphicEffects.cpp with each float operation as the plain code does it, in the same order and
// with the same comparisons, the branches replaced by selecting between both results.

#include <cstddef>
#include <cstdint>

#include "render/GraphicEffectsKernels.h"

#ifdef VELLORA_X86
#include <emmintrin.h>

namespace vellora {
namespace {

constexpr std::size_t kLanes = 4;
// After this many groups in a row needed converting, this many more are converted without
// looking for their colours in the cache.
constexpr int kMissesBeforePause = 16;
constexpr int kGroupsWithoutCache = 112;

__m128 Select(__m128 mask, __m128 whenSet, __m128 otherwise) {
  return _mm_or_ps(_mm_and_ps(mask, whenSet), _mm_andnot_ps(mask, otherwise));
}

__m128i Select(__m128i mask, __m128i whenSet, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, whenSet), _mm_andnot_si128(mask, otherwise));
}

// std::floor without SSE4.1. Below 2^23 in magnitude the value truncated toward zero is exact
// and one too high for negative fractions; the sign bit keeps -0 at -0. From 2^23 on every
// float is whole, and infinities and NaN stay as they are.
__m128 Floor(__m128 h) {
  const __m128 signBit = _mm_set1_ps(-0.0f);
  const __m128 truncated = _mm_cvtepi32_ps(_mm_cvttps_epi32(h));
  const __m128 tooHigh = _mm_and_ps(_mm_cmpgt_ps(truncated, h), _mm_set1_ps(1.0f));
  const __m128 floored = _mm_or_ps(_mm_sub_ps(truncated, tooHigh), _mm_and_ps(h, signBit));
  const __m128 fractional = _mm_cmplt_ps(_mm_andnot_ps(signBit, h), _mm_set1_ps(8388608.0f));
  return Select(fractional, floored, h);
}

// 0..1 as LimitToUnit: max and min return their second operand unless the comparison holds,
// so a NaN and -0 pass as they do there.
__m128 LimitToUnit(__m128 v) {
  return _mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(_mm_setzero_ps(), v));
}

// 255 v rounded to the nearest byte, halves to even, limited to 0..255, a NaN giving 0.
__m128i ToByte(__m128 v) {
  const __m128 scaled = _mm_mul_ps(_mm_set1_ps(255.0f), v);
  const __m128 raised = _mm_max_ps(scaled, _mm_setzero_ps());
  const __m128 limited = _mm_min_ps(raised, _mm_set1_ps(255.0f));
  const __m128i whole = _mm_cvttps_epi32(limited);
  const __m128 fraction = _mm_sub_ps(limited, _mm_cvtepi32_ps(whole));
  const __m128 half = _mm_set1_ps(0.5f);
  const __m128i one = _mm_set1_epi32(1);
  const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(whole, one), one);
  const __m128i up =
      _mm_or_si128(_mm_castps_si128(_mm_cmpgt_ps(fraction, half)),
                   _mm_and_si128(_mm_castps_si128(_mm_cmpeq_ps(fraction, half)), odd));
  return _mm_sub_epi32(whole, up);
}

// One channel: the part of the hue circle counted by the limits passed, as in the plain code.
__m128i Channel(__m128 m1, __m128 m2, __m128 h) {
  h = _mm_sub_ps(h, Floor(h));
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 six = _mm_set1_ps(6.0f);
  const __m128 span = _mm_sub_ps(m2, m1);
  const __m128 rising = _mm_add_ps(m1, _mm_mul_ps(_mm_mul_ps(span, h), six));
  const __m128 falling =
      _mm_add_ps(m1, _mm_mul_ps(_mm_mul_ps(span, _mm_sub_ps(_mm_set1_ps(2.0f / 3), h)), six));
  // The parts follow each other around the circle, so each limit passed implies those before
  // it, and a NaN passes all three: selecting in turn picks the part the plain code counts.
  __m128 v = Select(_mm_cmpnlt_ps(_mm_mul_ps(six, h), one), m2, rising);
  v = Select(_mm_cmpnlt_ps(_mm_mul_ps(_mm_set1_ps(2.0f), h), one), falling, v);
  v = Select(_mm_cmpnlt_ps(_mm_mul_ps(_mm_set1_ps(3.0f), h), _mm_set1_ps(2.0f)), m1, v);
  return ToByte(v);
}

__m128 UnitChannel(__m128i colours, int shift) {
  const __m128i byte = _mm_and_si128(_mm_srli_epi32(colours, shift), _mm_set1_epi32(0xFF));
  return _mm_div_ps(_mm_cvtepi32_ps(byte), _mm_set1_ps(255.0f));
}

struct Offsets {
  __m128 Hue;
  __m128 Saturation;
  __m128 Lightness;
};

__m128i Adjust(__m128i colours, const Offsets& offsets) {
  // RgbToHsl. The largest and smallest of the correctly rounded quotients are those of the
  // largest and smallest bytes, as there.
  const __m128 r = UnitChannel(colours, 16);
  const __m128 g = UnitChannel(colours, 8);
  const __m128 b = UnitChannel(colours, 0);
  const __m128 mx = _mm_max_ps(_mm_max_ps(r, g), b);
  const __m128 mn = _mm_min_ps(_mm_min_ps(r, g), b);
  const __m128 sum = _mm_add_ps(mx, mn);
  // Halving is exact either way: the product gives the quotient's bits.
  const __m128 lightness = _mm_mul_ps(sum, _mm_set1_ps(0.5f));
  const __m128 gray = _mm_cmpeq_ps(mx, mn);
  const __m128 d = _mm_sub_ps(mx, mn);
  const __m128 two = _mm_set1_ps(2.0f);
  const __m128 denominator =
      Select(_mm_cmplt_ps(lightness, _mm_set1_ps(0.5f)), sum, _mm_sub_ps(_mm_sub_ps(two, mx), mn));
  const __m128 saturation = _mm_andnot_ps(gray, _mm_div_ps(d, denominator));
  const __m128 redLargest = _mm_cmpeq_ps(r, mx);
  const __m128 greenLargest = _mm_andnot_ps(redLargest, _mm_cmpeq_ps(g, mx));
  const __m128 difference = Select(redLargest, _mm_sub_ps(g, b),
                                   Select(greenLargest, _mm_sub_ps(b, r), _mm_sub_ps(r, g)));
  const __m128 sector =
      Select(redLargest, _mm_setzero_ps(), Select(greenLargest, two, _mm_set1_ps(4.0f)));
  __m128 hue = _mm_div_ps(_mm_add_ps(sector, _mm_div_ps(difference, d)), _mm_set1_ps(6.0f));
  const __m128 one = _mm_set1_ps(1.0f);
  hue = Select(_mm_cmplt_ps(hue, _mm_setzero_ps()), _mm_add_ps(hue, one), hue);
  hue = _mm_andnot_ps(gray, hue);

  // The offsets.
  const __m128 h = _mm_add_ps(hue, offsets.Hue);
  const __m128 s = LimitToUnit(_mm_add_ps(saturation, offsets.Saturation));
  const __m128 l = LimitToUnit(_mm_add_ps(lightness, offsets.Lightness));

  // HslToRgb.
  const __m128 m2 = Select(_mm_cmple_ps(l, _mm_set1_ps(0.5f)), _mm_mul_ps(l, _mm_add_ps(one, s)),
                           _mm_sub_ps(_mm_add_ps(l, s), _mm_mul_ps(l, s)));
  const __m128 m1 = _mm_sub_ps(_mm_mul_ps(two, l), m2);
  const __m128 third = _mm_set1_ps(1.0f / 3);
  const __m128i noSaturation = _mm_castps_si128(_mm_cmpeq_ps(s, _mm_setzero_ps()));
  const __m128i grayByte = ToByte(l);
  const __m128i red = Select(noSaturation, grayByte, Channel(m1, m2, _mm_add_ps(h, third)));
  const __m128i green = Select(noSaturation, grayByte, Channel(m1, m2, h));
  const __m128i blue = Select(noSaturation, grayByte, Channel(m1, m2, _mm_sub_ps(h, third)));
  return _mm_or_si128(
      _mm_or_si128(_mm_set1_epi32(static_cast<int>(0xFF000000u)), _mm_slli_epi32(red, 16)),
      _mm_or_si128(_mm_slli_epi32(green, 8), blue));
}

bool AllSet(__m128i mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }

}  // namespace

// As AdjustHslAvx2, four pixels at a time, looking up their colours one by one.
void AdjustHslSse2(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                   HslColourCache& cache) {
  const Offsets lanes{_mm_set1_ps(offsets.Hue), _mm_set1_ps(offsets.Saturation),
                      _mm_set1_ps(offsets.Lightness)};
  const __m128i colourBits = _mm_set1_epi32(0x00FFFFFF);
  int missesInARow = 0;
  int groupsWithoutCache = 0;
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    __m128i* group = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i colours = _mm_and_si128(_mm_loadu_si128(group), colourBits);
    if (groupsWithoutCache > 0) {
      --groupsWithoutCache;
      _mm_storeu_si128(group, Adjust(colours, lanes));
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
    const __m128i adjusted = Adjust(colours, lanes);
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
