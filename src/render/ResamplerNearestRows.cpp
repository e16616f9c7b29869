/*
 * Splits the nearest column indices into blocks of eight destination pixels. A block whose source
 * pixels lie within eight neighbours is read as one run and reordered. Other blocks gather their
 * pixels by absolute index. NearestRowFor returns the AVX2 row function on x86 at that level, and
 * a copy of one pixel at a time otherwise.
 */
#include "render/ResamplerNearestRows.h"

#include <algorithm>
#include <cstddef>

#include "render/ResamplerNearest.h"

#ifdef VELLORA_X86
#include <immintrin.h>
#endif

namespace vellora {
namespace {

constexpr int kBlock = 8;

void CopyColumns(const std::uint32_t* source, const int* indices, std::uint32_t* out,
                 std::size_t count) {
  for (std::size_t x = 0; x < count; ++x) out[x] = source[indices[x]];
}

void NearestRowOneByOne(const std::uint32_t* source, const NearestColumns& columns,
                        std::uint32_t* out) {
  CopyColumns(source, columns.indices.data(), out, columns.indices.size());
}

#ifdef VELLORA_X86
VELLORA_TARGET_AVX2 void NearestRowAvx2(const std::uint32_t* source, const NearestColumns& columns,
                                        std::uint32_t* out) {
  for (const NearestBlock& block : columns.blocks) {
    const __m256i offsets = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.offsets));
    __m256i pixels;
    if (block.packed) {
      const __m256i run =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + block.first));
      // Lane i takes the run's pixel at offsets[i], each offset in 0..7.
      pixels = _mm256_permutevar8x32_epi32(run, offsets);
    } else {
      // Block.first is 0 here, so the offsets are source indices, scaled by 4 bytes a pixel.
      pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(source), offsets, 4);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels);
    out += kBlock;
  }
  // The fewer than eight pixels after the last whole block are copied by index.
  const std::size_t done = columns.blocks.size() * kBlock;
  CopyColumns(source, columns.indices.data() + done, out, columns.indices.size() - done);
}
#endif

}  // namespace

NearestColumns BuildNearestColumns(int sourceSize, int targetSize) {
  NearestColumns columns{BuildNearestIndices(sourceSize, targetSize), {}};
  const std::vector<int>& indices = columns.indices;
  columns.blocks.resize(indices.size() / kBlock);
  for (std::size_t b = 0; b < columns.blocks.size(); ++b) {
    NearestBlock& block = columns.blocks[b];
    const int* blockIndices = indices.data() + b * kBlock;
    // The indices never decrease, so the span of a block is its last index minus its first.
    block.packed = sourceSize >= kBlock && blockIndices[kBlock - 1] - blockIndices[0] < kBlock;
    // A run near the row's end starts early enough to stay within the row.
    block.first = block.packed ? std::min(blockIndices[0], sourceSize - kBlock) : 0;
    for (int i = 0; i < kBlock; ++i) block.offsets[i] = blockIndices[i] - block.first;
  }
  return columns;
}

NearestRow NearestRowFor(SimdLevel level) {
#ifdef VELLORA_X86
  if (level == SimdLevel::Avx2) return NearestRowAvx2;
#endif
  static_cast<void>(level);
  return NearestRowOneByOne;
}

}  // namespace vellora
