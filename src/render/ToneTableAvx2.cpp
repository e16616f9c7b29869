/*
 * Builds the AVX2 tone kernel from the shared vector template at 256-bit width, leaving remainders
 * and tables without a form to the SSE2 kernel.
 */
#include <cstdint>

#include "render/ToneKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

struct ToneAvx2 : Avx2Width {
  static constexpr const ToneKernels& kBelow = kToneKernelsSse2;
};

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include "render/ToneTableVector.h"

namespace vellora {

const ToneKernels kToneKernelsAvx2 = {ApplyTone<ToneAvx2>};

}  // namespace vellora
#endif
