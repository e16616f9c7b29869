/*
 * Builds the SSE2 tone kernel from the shared vector template at 128-bit width with no extra
 * target, leaving remainders to the plain lookup.
 */
#include <cstdint>

#include "render/ToneKernels.h"

#ifdef VELLORA_X86
#include "render/VectorWidth.h"

namespace vellora {
namespace {

struct ToneSse2 : Sse2Width {
  static constexpr const ToneKernels& kBelow = kToneKernelsPlain;
};

}  // namespace
}  // namespace vellora

#define VELLORA_WIDTH_TARGET
#include "render/ToneTableVector.h"

namespace vellora {

const ToneKernels kToneKernelsSse2 = {ApplyTone<ToneSse2>};

}  // namespace vellora
#endif
