#pragma once

// The inner loops of the colour-vision filters for the vector levels. Each gives exactly the
// bytes of the plain code in ColourVision.cpp, which stays the reference and runs at the plain
// level.

#include <array>
#include <cstddef>
#include <cstdint>

#include "render/ColourVision.h"

namespace vellora {

// The decoding and encoding tables in the forms that the vector code looks up, one word each.
struct VisionVectorTables {
  // The linear light of each byte less 32768, which fits a signed 16-bit half: in the low half
  // of the word, the high half 0, and in the high half, the low half 0.
  std::array<std::int32_t, 256> LowLinear;
  std::array<std::int32_t, 256> HighLinear;
  // The byte of each 12-bit step.
  std::array<std::int32_t, kEncodeSteps> ByteOfStep;
};

const VisionVectorTables& VectorTables();

struct VisionKernels {
  void (*Simulate)(std::uint32_t* pixels, std::size_t count, ColourVision vision);
  void (*Correct)(std::uint32_t* pixels, std::size_t count, ColourVision vision);
};

// The reference, which also finishes the pixels the vector code leaves over.
extern const VisionKernels kVisionKernelsPlain;

#ifdef VELLORA_X86
extern const VisionKernels kVisionKernelsSse2;
extern const VisionKernels kVisionKernelsAvx2;
#endif

}  // namespace vellora
