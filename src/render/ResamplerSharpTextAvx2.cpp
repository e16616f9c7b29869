/*
 * Binds the AVX2 width's span, cell and steepen steps into the table SharpTextRowStepsFor returns
 * for AVX2, built only on x86.
 */
#include "render/ResamplerSharpTextRows.h"

#ifdef VELLORA_X86

#define VELLORA_WIDTH_TARGET VELLORA_TARGET_AVX2
#include "render/ResamplerSharpTextVector.h"

namespace vellora {

const SharpTextRowSteps kSharpTextRowsAvx2 = {.spanRows = SpanRows<Avx2Width>,
                                              .spanCells = SpanCells<Avx2Width>,
                                              .steepenRow = SteepenRow<Avx2Width>};

}  // namespace vellora

#endif
