#pragma once

// The registers of the two vector levels behind one set of names, so that code whose lines are
// the same at both widths is written once, as a template over the width: Sse2Width works on
// 128-bit registers, Avx2Width on 256-bit ones, and each name is the same instruction at both
// widths. What a width does differently (an SSE2 emulation of an instruction it lacks, the
// reordering after AVX2 packs, which work within each half) lives beside the code of that
// width, in a type derived from its width here.
//
// No AVX2 instruction may reach code that runs on processors without it. Every function here is
// forced inline, and those of Avx2Width carry the AVX2 target, so the compiler refuses to put
// one into a function without that target instead of compiling a copy that such code could
// call. A template over the widths must therefore carry the target of its width too: it lives in
// a header that the file of each width includes after defining VELLORA_WIDTH_TARGET (as
// VELLORA_TARGET_AVX2 for AVX2, as nothing for SSE2), which marks every function of the
// template, and in an unnamed namespace, so that each file compiles its own copy.

#include "render/SimdLevel.h"

#ifdef VELLORA_X86

#include <immintrin.h>

#include <cstdint>

#define VELLORA_FORCE_INLINE inline __attribute__((always_inline))

namespace vellora {

struct Sse2Width {
  using Ints = __m128i;
  using Floats = __m128;
  // 32-bit lanes: pixels, or floats.
  static constexpr int kLanes = 4;

  static VELLORA_FORCE_INLINE Ints Load(const void* at) {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
  }
  static VELLORA_FORCE_INLINE void Store(void* at, Ints value) {
    _mm_storeu_si128(static_cast<__m128i*>(at), value);
  }
  static VELLORA_FORCE_INLINE Ints Zero() { return _mm_setzero_si128(); }
  static VELLORA_FORCE_INLINE Ints Set32(std::int32_t value) { return _mm_set1_epi32(value); }
  // The same four 16-bit lanes, a pixel's worth, all along the register.
  static VELLORA_FORCE_INLINE Ints Set64(std::int64_t value) { return _mm_set1_epi64x(value); }
  static VELLORA_FORCE_INLINE Ints And(Ints a, Ints b) { return _mm_and_si128(a, b); }
  static VELLORA_FORCE_INLINE Ints Or(Ints a, Ints b) { return _mm_or_si128(a, b); }
  static VELLORA_FORCE_INLINE Ints Xor(Ints a, Ints b) { return _mm_xor_si128(a, b); }
  static VELLORA_FORCE_INLINE Ints Add32(Ints a, Ints b) { return _mm_add_epi32(a, b); }
  static VELLORA_FORCE_INLINE Ints ShiftLeft32(Ints a, int bits) { return _mm_slli_epi32(a, bits); }
  static VELLORA_FORCE_INLINE Ints ShiftRight32(Ints a, int bits) {
    return _mm_srli_epi32(a, bits);
  }
  static VELLORA_FORCE_INLINE Ints ShiftRightSigned32(Ints a, int bits) {
    return _mm_srai_epi32(a, bits);
  }
  // Pairs of neighbouring 16-bit products added into 32 bits.
  static VELLORA_FORCE_INLINE Ints MultiplyAdd16(Ints a, Ints b) { return _mm_madd_epi16(a, b); }
  // The high halves of the unsigned 16-bit products.
  static VELLORA_FORCE_INLINE Ints MultiplyHigh16(Ints a, Ints b) { return _mm_mulhi_epu16(a, b); }
  // Narrowing with saturation; at AVX2 within each 128-bit half, the lanes of a before those of
  // b in each.
  static VELLORA_FORCE_INLINE Ints PackSigned32(Ints a, Ints b) { return _mm_packs_epi32(a, b); }
  static VELLORA_FORCE_INLINE Ints PackUnsigned16(Ints a, Ints b) { return _mm_packus_epi16(a, b); }
  // The larger and the smaller of each pair of unsigned bytes.
  static VELLORA_FORCE_INLINE Ints MaxBytes(Ints a, Ints b) { return _mm_max_epu8(a, b); }
  static VELLORA_FORCE_INLINE Ints MinBytes(Ints a, Ints b) { return _mm_min_epu8(a, b); }
  // Each byte alike; bytes added and subtracted with wrapping, and subtracted with saturation
  // at 0.
  static VELLORA_FORCE_INLINE Ints Set8(std::int8_t value) { return _mm_set1_epi8(value); }
  static VELLORA_FORCE_INLINE Ints AddBytes(Ints a, Ints b) { return _mm_add_epi8(a, b); }
  static VELLORA_FORCE_INLINE Ints SubtractBytes(Ints a, Ints b) { return _mm_sub_epi8(a, b); }
  static VELLORA_FORCE_INLINE Ints SubtractBytesSaturated(Ints a, Ints b) {
    return _mm_subs_epu8(a, b);
  }
  static VELLORA_FORCE_INLINE Ints Subtract32(Ints a, Ints b) { return _mm_sub_epi32(a, b); }
  static VELLORA_FORCE_INLINE Ints Add16(Ints a, Ints b) { return _mm_add_epi16(a, b); }
  static VELLORA_FORCE_INLINE Ints Subtract16(Ints a, Ints b) { return _mm_sub_epi16(a, b); }
  static VELLORA_FORCE_INLINE Ints ShiftRight16(Ints a, int bits) {
    return _mm_srli_epi16(a, bits);
  }
  // The low halves of the 16-bit products.
  static VELLORA_FORCE_INLINE Ints MultiplyLow16(Ints a, Ints b) { return _mm_mullo_epi16(a, b); }
  // All bits set in each signed 16-bit lane of a greater than that of b.
  static VELLORA_FORCE_INLINE Ints Greater16(Ints a, Ints b) { return _mm_cmpgt_epi16(a, b); }
  // The larger and the smaller of each pair of signed 16-bit lanes.
  static VELLORA_FORCE_INLINE Ints Max16(Ints a, Ints b) { return _mm_max_epi16(a, b); }
  static VELLORA_FORCE_INLINE Ints Min16(Ints a, Ints b) { return _mm_min_epi16(a, b); }
  static VELLORA_FORCE_INLINE Ints ShiftRightSigned16(Ints a, int bits) {
    return _mm_srai_epi16(a, bits);
  }
  // The low and the high four 16-bit lanes (at AVX2 of each 128-bit half) of a and b
  // interleaved, a's first; PackSigned32 of the two sums that pmaddwd makes of the results gives
  // the lanes back in their order.
  static VELLORA_FORCE_INLINE Ints InterleaveLow16(Ints a, Ints b) {
    return _mm_unpacklo_epi16(a, b);
  }
  static VELLORA_FORCE_INLINE Ints InterleaveHigh16(Ints a, Ints b) {
    return _mm_unpackhi_epi16(a, b);
  }
  // The low and the high eight bytes (at AVX2 of each 128-bit half) widened to 16 bits;
  // PackUnsigned16 of the two gives the bytes back in their order.
  static VELLORA_FORCE_INLINE Ints WidenLowBytes(Ints a) {
    return _mm_unpacklo_epi8(a, _mm_setzero_si128());
  }
  static VELLORA_FORCE_INLINE Ints WidenHighBytes(Ints a) {
    return _mm_unpackhi_epi8(a, _mm_setzero_si128());
  }

  static VELLORA_FORCE_INLINE Floats SetFloat(float value) { return _mm_set1_ps(value); }
  static VELLORA_FORCE_INLINE Floats ZeroFloats() { return _mm_setzero_ps(); }
  static VELLORA_FORCE_INLINE Floats Add(Floats a, Floats b) { return _mm_add_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats Subtract(Floats a, Floats b) { return _mm_sub_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats Multiply(Floats a, Floats b) { return _mm_mul_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats Divide(Floats a, Floats b) { return _mm_div_ps(a, b); }
  // The second operand unless the comparison holds, as the instructions do.
  static VELLORA_FORCE_INLINE Floats Min(Floats a, Floats b) { return _mm_min_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats Max(Floats a, Floats b) { return _mm_max_ps(a, b); }
  // Not a and b.
  static VELLORA_FORCE_INLINE Floats AndNot(Floats a, Floats b) { return _mm_andnot_ps(a, b); }
  // The comparisons give masks: all bits set where they hold.
  static VELLORA_FORCE_INLINE Floats Equal(Floats a, Floats b) { return _mm_cmpeq_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats Less(Floats a, Floats b) { return _mm_cmplt_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats LessOrEqual(Floats a, Floats b) { return _mm_cmple_ps(a, b); }
  // Holds for a NaN, as !(a < b) does.
  static VELLORA_FORCE_INLINE Floats NotLess(Floats a, Floats b) { return _mm_cmpnlt_ps(a, b); }
  static VELLORA_FORCE_INLINE Floats ToFloats(Ints a) { return _mm_cvtepi32_ps(a); }
  // Rounded towards zero.
  static VELLORA_FORCE_INLINE Ints TruncateToInts(Floats a) { return _mm_cvttps_epi32(a); }
  // The same bits.
  static VELLORA_FORCE_INLINE Ints AsInts(Floats a) { return _mm_castps_si128(a); }
};

struct Avx2Width {
  using Ints = __m256i;
  using Floats = __m256;
  static constexpr int kLanes = 8;

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Load(const void* at) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE void Store(void* at, Ints value) {
    _mm256_storeu_si256(static_cast<__m256i*>(at), value);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Zero() { return _mm256_setzero_si256(); }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Set32(std::int32_t value) {
    return _mm256_set1_epi32(value);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Set64(std::int64_t value) {
    return _mm256_set1_epi64x(value);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints And(Ints a, Ints b) {
    return _mm256_and_si256(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Or(Ints a, Ints b) {
    return _mm256_or_si256(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Xor(Ints a, Ints b) {
    return _mm256_xor_si256(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Add32(Ints a, Ints b) {
    return _mm256_add_epi32(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ShiftLeft32(Ints a, int bits) {
    return _mm256_slli_epi32(a, bits);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ShiftRight32(Ints a, int bits) {
    return _mm256_srli_epi32(a, bits);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ShiftRightSigned32(Ints a, int bits) {
    return _mm256_srai_epi32(a, bits);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints MultiplyAdd16(Ints a, Ints b) {
    return _mm256_madd_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints MultiplyHigh16(Ints a, Ints b) {
    return _mm256_mulhi_epu16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints PackSigned32(Ints a, Ints b) {
    return _mm256_packs_epi32(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints PackUnsigned16(Ints a, Ints b) {
    return _mm256_packus_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints MaxBytes(Ints a, Ints b) {
    return _mm256_max_epu8(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints MinBytes(Ints a, Ints b) {
    return _mm256_min_epu8(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Set8(std::int8_t value) {
    return _mm256_set1_epi8(value);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints AddBytes(Ints a, Ints b) {
    return _mm256_add_epi8(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints SubtractBytes(Ints a, Ints b) {
    return _mm256_sub_epi8(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints SubtractBytesSaturated(Ints a, Ints b) {
    return _mm256_subs_epu8(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Subtract32(Ints a, Ints b) {
    return _mm256_sub_epi32(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Add16(Ints a, Ints b) {
    return _mm256_add_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Subtract16(Ints a, Ints b) {
    return _mm256_sub_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ShiftRight16(Ints a, int bits) {
    return _mm256_srli_epi16(a, bits);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints MultiplyLow16(Ints a, Ints b) {
    return _mm256_mullo_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Greater16(Ints a, Ints b) {
    return _mm256_cmpgt_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Max16(Ints a, Ints b) {
    return _mm256_max_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints Min16(Ints a, Ints b) {
    return _mm256_min_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints ShiftRightSigned16(Ints a, int bits) {
    return _mm256_srai_epi16(a, bits);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints InterleaveLow16(Ints a, Ints b) {
    return _mm256_unpacklo_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints InterleaveHigh16(Ints a, Ints b) {
    return _mm256_unpackhi_epi16(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints WidenLowBytes(Ints a) {
    return _mm256_unpacklo_epi8(a, _mm256_setzero_si256());
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints WidenHighBytes(Ints a) {
    return _mm256_unpackhi_epi8(a, _mm256_setzero_si256());
  }

  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats SetFloat(float value) {
    return _mm256_set1_ps(value);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats ZeroFloats() {
    return _mm256_setzero_ps();
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Add(Floats a, Floats b) {
    return _mm256_add_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Subtract(Floats a, Floats b) {
    return _mm256_sub_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Multiply(Floats a, Floats b) {
    return _mm256_mul_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Divide(Floats a, Floats b) {
    return _mm256_div_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Min(Floats a, Floats b) {
    return _mm256_min_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Max(Floats a, Floats b) {
    return _mm256_max_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats AndNot(Floats a, Floats b) {
    return _mm256_andnot_ps(a, b);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Equal(Floats a, Floats b) {
    return _mm256_cmp_ps(a, b, _CMP_EQ_OQ);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats Less(Floats a, Floats b) {
    return _mm256_cmp_ps(a, b, _CMP_LT_OQ);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats LessOrEqual(Floats a, Floats b) {
    return _mm256_cmp_ps(a, b, _CMP_LE_OQ);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats NotLess(Floats a, Floats b) {
    return _mm256_cmp_ps(a, b, _CMP_NLT_UQ);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Floats ToFloats(Ints a) {
    return _mm256_cvtepi32_ps(a);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints TruncateToInts(Floats a) {
    return _mm256_cvttps_epi32(a);
  }
  VELLORA_TARGET_AVX2 static VELLORA_FORCE_INLINE Ints AsInts(Floats a) {
    return _mm256_castps_si256(a);
  }
};

}  // namespace vellora

#endif
