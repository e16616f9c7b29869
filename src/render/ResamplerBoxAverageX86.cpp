#include "render/ResamplerBoxAverageRows.h"

#ifdef VELLORA_X86

#include <immintrin.h>

#include <algorithm>

namespace vellora {
namespace {

// The most rows whose channels add up in 16 bits: 257 * 255 = 65535.
constexpr int kMaxShortRun = 257;

// One column's sums, for the columns after the last whole strip of a row.
void AddColumn(const std::uint32_t* pixels, std::size_t stride, int rows, std::uint32_t* sums) {
  std::uint32_t blue = 0;
  std::uint32_t green = 0;
  std::uint32_t red = 0;
  std::uint32_t alpha = 0;
  for (int r = 0; r < rows; ++r, pixels += stride) {
    const std::uint32_t pixel = *pixels;
    blue += pixel & 0xFF;
    green += (pixel >> 8) & 0xFF;
    red += (pixel >> 16) & 0xFF;
    alpha += pixel >> 24;
  }
  sums[0] = blue;
  sums[1] = green;
  sums[2] = red;
  sums[3] = alpha;
}

void Store(std::uint32_t* words, __m128i value) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(words), value);
}

__m128i Load4(const std::uint32_t* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

// Adds the channels of four pixels, widened to 16 bits, to those of the first two and the last
// two pixels of a column run.
void AddWidened(__m128i four, __m128i& firstTwo, __m128i& lastTwo) {
  const __m128i zero = _mm_setzero_si128();
  firstTwo = _mm_add_epi16(firstTwo, _mm_unpacklo_epi8(four, zero));
  lastTwo = _mm_add_epi16(lastTwo, _mm_unpackhi_epi8(four, zero));
}

// Stores the sums of the first run of rows; adds those of later runs.
void AddOrStore(std::uint32_t* words, __m128i value, bool add) {
  if (add) value = _mm_add_epi32(value, Load4(words));
  Store(words, value);
}

// Two pixels' sums in 16 bits into eight words.
void AddOrStorePair(std::uint32_t* words, __m128i pair, bool add) {
  const __m128i zero = _mm_setzero_si128();
  AddOrStore(words, _mm_unpacklo_epi16(pair, zero), add);
  AddOrStore(words + 4, _mm_unpackhi_epi16(pair, zero), add);
}

VELLORA_TARGET_AVX2 void AddOrStoreEight(std::uint32_t* words, __m256i value, bool add) {
  auto* const place = reinterpret_cast<__m256i*>(words);
  if (add) value = _mm256_add_epi32(value, _mm256_loadu_si256(place));
  _mm256_storeu_si256(place, value);
}

// Four pixels' sums in 16 bits into sixteen words.
VELLORA_TARGET_AVX2 void AddOrStoreFour(std::uint32_t* words, __m256i four, bool add) {
  AddOrStoreEight(words, _mm256_cvtepu16_epi32(_mm256_castsi256_si128(four)), add);
  AddOrStoreEight(words + 8, _mm256_cvtepu16_epi32(_mm256_extracti128_si256(four, 1)), add);
}

// The four channels of a block's sums.
__m128i BlockTotal(const std::uint32_t* sums, int from, int to) {
  __m128i total = _mm_setzero_si128();
  for (int column = from; column < to; ++column) {
    total = _mm_add_epi32(total, Load4(sums + 4 * column));
  }
  return total;
}

// Four channel means of at most 255 each into one pixel.
std::uint32_t PackPixel(__m128i means) {
  const __m128i words = _mm_packs_epi32(means, means);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// Four pixels, each channel widened to 16 bits.
VELLORA_TARGET_AVX2 __m256i WidenFour(const std::uint32_t* pixels) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
}

}  // namespace

void SumColumnsSse2(const std::uint32_t* pixels, std::size_t stride, int rows, int width,
                    std::uint32_t* sums) {
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const std::uint32_t* row = pixels + x;
    for (int done = 0; done < rows;) {
      const int run = std::min(rows - done, kMaxShortRun);
      // Two pixels a register, each channel in 16 bits.
      __m128i first = zero;
      __m128i second = zero;
      __m128i third = zero;
      __m128i fourth = zero;
      for (int r = 0; r < run; ++r, row += stride) {
        AddWidened(Load4(row), first, second);
        AddWidened(Load4(row + 4), third, fourth);
      }
      const bool add = done > 0;
      AddOrStorePair(sums + 4 * x, first, add);
      AddOrStorePair(sums + 4 * x + 8, second, add);
      AddOrStorePair(sums + 4 * x + 16, third, add);
      AddOrStorePair(sums + 4 * x + 24, fourth, add);
      done += run;
    }
  }
  for (; x < width; ++x) AddColumn(pixels + x, stride, rows, sums + 4 * x);
}

VELLORA_TARGET_AVX2 void SumColumnsAvx2(const std::uint32_t* pixels, std::size_t stride, int rows,
                                        int width, std::uint32_t* sums) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const std::uint32_t* row = pixels + x;
    for (int done = 0; done < rows;) {
      const int run = std::min(rows - done, kMaxShortRun);
      // Four pixels a register, each channel in 16 bits: a whole cache line of each row.
      __m256i first = _mm256_setzero_si256();
      __m256i second = _mm256_setzero_si256();
      __m256i third = _mm256_setzero_si256();
      __m256i fourth = _mm256_setzero_si256();
      for (int r = 0; r < run; ++r, row += stride) {
        first = _mm256_add_epi16(first, WidenFour(row));
        second = _mm256_add_epi16(second, WidenFour(row + 4));
        third = _mm256_add_epi16(third, WidenFour(row + 8));
        fourth = _mm256_add_epi16(fourth, WidenFour(row + 12));
      }
      const bool add = done > 0;
      AddOrStoreFour(sums + 4 * x, first, add);
      AddOrStoreFour(sums + 4 * x + 16, second, add);
      AddOrStoreFour(sums + 4 * x + 32, third, add);
      AddOrStoreFour(sums + 4 * x + 48, fourth, add);
      done += run;
    }
  }
  for (; x < width; ++x) AddColumn(pixels + x, stride, rows, sums + 4 * x);
}

void BlockMeansSingle(const std::uint32_t* sums, const int* edges, int width, int blockHeight,
                      std::uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    const __m128 total = _mm_cvtepi32_ps(BlockTotal(sums, edges[x], edges[x + 1]));
    const __m128 count = _mm_set1_ps(static_cast<float>((edges[x + 1] - edges[x]) * blockHeight));
    out[x] = PackPixel(_mm_cvttps_epi32(_mm_div_ps(total, count)));
  }
}

void BlockMeansDouble(const std::uint32_t* sums, const int* edges, int width, int blockHeight,
                      std::uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    const __m128i total = BlockTotal(sums, edges[x], edges[x + 1]);
    const __m128d count = _mm_set1_pd(static_cast<double>((edges[x + 1] - edges[x]) * blockHeight));
    const __m128i blueGreen = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(total), count));
    const __m128i redAlpha =
        _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(_mm_srli_si128(total, 8)), count));
    out[x] = PackPixel(_mm_unpacklo_epi64(blueGreen, redAlpha));
  }
}

}  // namespace vellora

#endif
