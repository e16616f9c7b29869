#pragma once

// The inner loops of the brightness and contrast table for the vector levels. Each gives exactly
// the table's bytes, which the plain code in ToneTable.cpp looks up.

#include <cstddef>
#include <cstdint>

#include "render/ToneTable.h"

namespace vellora {

// The division of the hundredths by 100 in 16-bit lanes: for every N up to 25600, N / 100 is
// (N * 10486 >> 16) >> 4.
inline constexpr int kHundredthsFactor = 10486;
inline constexpr int kHundredthsShift = 4;

struct ToneKernels {
  void (*Apply)(std::uint32_t* pixels, std::size_t count, const ToneTable& table);
};

// The lookup, which also finishes the pixels the vector code leaves over.
extern const ToneKernels kToneKernelsPlain;

#ifdef VELLORA_X86
extern const ToneKernels kToneKernelsSse2;
extern const ToneKernels kToneKernelsAvx2;
#endif

}  // namespace vellora
