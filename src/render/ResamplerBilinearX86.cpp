#include "render/ResamplerBilinearRows.h"

#ifdef VELLORA_X86

#include <immintrin.h>

#include <cstddef>

// Each channel is blended in a 16-bit lane: a * w + b * (256 - w) is at most 255 * 256, so the
// low 16 bits of the products (pmullw) and their sum are exact, and the shift by 8 rounds down
// as the plain code does.

namespace vellora {
namespace {

constexpr int kBlock = 8;

__m128i Blend16(__m128i a, __m128i b, __m128i weight) {
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), weight);
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weight), _mm_mullo_epi16(b, rest)), 8);
}

// Four pixels of a blended with four of b; low holds the weights of the first two pixels, each
// repeated in four lanes, high those of the last two.
__m128i Blend4(__m128i a, __m128i b, __m128i low, __m128i high) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i first = Blend16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), low);
  const __m128i last = Blend16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), high);
  return _mm_packus_epi16(first, last);
}

__m128i Load4(const std::uint32_t* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

void Store4(std::uint32_t* pixels, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), value);
}

// The pixel pair a tap blends, in the low 64 bits.
__m128i LoadPair(const std::uint32_t* source, const BilinearTap& tap) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + tap.index));
}

void HorizontalSse2(const std::uint32_t* source, const BilinearColumns& columns,
                    std::uint32_t* out) {
  const BilinearTap* taps = columns.taps.data();
  const std::size_t width = columns.taps.size();
  std::size_t x = 0;
  for (; x + 4 <= width; x += 4) {
    const __m128i firstPairs =
        _mm_unpacklo_epi32(LoadPair(source, taps[x]), LoadPair(source, taps[x + 1]));
    const __m128i lastPairs =
        _mm_unpacklo_epi32(LoadPair(source, taps[x + 2]), LoadPair(source, taps[x + 3]));
    const __m128i weights = Load4(columns.weightPairs.data() + x);
    Store4(
        out + x,
        Blend4(_mm_unpacklo_epi64(firstPairs, lastPairs), _mm_unpackhi_epi64(firstPairs, lastPairs),
               _mm_unpacklo_epi32(weights, weights), _mm_unpackhi_epi32(weights, weights)));
  }
  for (; x < width; ++x) {
    out[x] = BilinearBlend(source[taps[x].index], source[taps[x].index + 1], taps[x].weight);
  }
}

void VerticalSse2(const std::uint32_t* top, const std::uint32_t* bottom, int weight,
                  std::uint32_t* out, int width) {
  const __m128i weights = _mm_set1_epi16(static_cast<short>(weight));
  int x = 0;
  for (; x + 4 <= width; x += 4) {
    Store4(out + x, Blend4(Load4(top + x), Load4(bottom + x), weights, weights));
  }
  for (; x < width; ++x) out[x] = BilinearBlend(top[x], bottom[x], weight);
}

VELLORA_TARGET_AVX2 __m256i Blend16Avx2(__m256i a, __m256i b, __m256i weight) {
  const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), weight);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(a, weight), _mm256_mullo_epi16(b, rest)), 8);
}

// Eight pixels of a blended with eight of b. Unpacking works within each 128-bit half, so low
// holds the weights of pixels 0, 1, 4 and 5 and high those of 2, 3, 6 and 7, each repeated in
// four lanes.
VELLORA_TARGET_AVX2 __m256i Blend8(__m256i a, __m256i b, __m256i low, __m256i high) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i first =
      Blend16Avx2(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), low);
  const __m256i last =
      Blend16Avx2(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), high);
  return _mm256_packus_epi16(first, last);
}

VELLORA_TARGET_AVX2 __m256i Load8(const void* pixels) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(pixels));
}

VELLORA_TARGET_AVX2 void HorizontalAvx2(const std::uint32_t* source, const BilinearColumns& columns,
                                        std::uint32_t* out) {
  const std::uint32_t* weightPairs = columns.weightPairs.data();
  for (const BilinearBlock& block : columns.blocks) {
    const __m256i offsets = Load8(block.offsets);
    __m256i left;
    __m256i right;
    if (block.packed) {
      left = _mm256_permutevar8x32_epi32(Load8(source + block.first), offsets);
      right = _mm256_permutevar8x32_epi32(Load8(source + block.first + 1), offsets);
    } else {
      left = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source), offsets, 4);
      right = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source + 1), offsets, 4);
    }
    const __m256i weights = Load8(weightPairs);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        Blend8(left, right, _mm256_unpacklo_epi32(weights, weights),
                               _mm256_unpackhi_epi32(weights, weights)));
    weightPairs += kBlock;
    out += kBlock;
  }
  const std::size_t done = columns.blocks.size() * kBlock;
  for (std::size_t x = done; x < columns.taps.size(); ++x) {
    const BilinearTap& tap = columns.taps[x];
    *out++ = BilinearBlend(source[tap.index], source[tap.index + 1], tap.weight);
  }
}

VELLORA_TARGET_AVX2 void VerticalAvx2(const std::uint32_t* top, const std::uint32_t* bottom,
                                      int weight, std::uint32_t* out, int width) {
  const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                        Blend8(Load8(top + x), Load8(bottom + x), weights, weights));
  }
  for (; x < width; ++x) out[x] = BilinearBlend(top[x], bottom[x], weight);
}

}  // namespace

BilinearRows BilinearRowsSse2() { return {HorizontalSse2, VerticalSse2}; }

BilinearRows BilinearRowsAvx2() { return {HorizontalAvx2, VerticalAvx2}; }

}  // namespace vellora

#endif
