#pragma once

// The vector instructions the resamplers and effects may use. SSE2 is on every x86 processor
// the program supports; AVX2 is used where the processor has it and the system saves its
// registers. The plain code is the reference: every vector path gives exactly its bytes, and
// each level can be chosen below the supported one, so that tests compare them all on one
// machine.

namespace vellora {

enum class SimdLevel { Plain, Sse2, Avx2 };

// The best level this processor and system run; Plain on processors other than x86.
SimdLevel SupportedSimdLevel();

// Every level, lowest first; those up to the supported one can run here.
inline constexpr SimdLevel kSimdLevels[] = {SimdLevel::Plain, SimdLevel::Sse2, SimdLevel::Avx2};

// A short name for reports: "plain", "sse2", "avx2".
const char* SimdLevelName(SimdLevel level);

}  // namespace vellora

#if defined(__x86_64__) || defined(__i386__)
#define VELLORA_X86 1
// Marks a function that may use AVX2; only called where SupportedSimdLevel() allows it. Code
// outside such functions stays within the baseline, so no AVX2 instruction reaches a processor
// without it through a shared inline function.
#define VELLORA_TARGET_AVX2 __attribute__((target("avx2")))
#endif
