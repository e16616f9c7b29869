/*
 * Binds the SSE2 width's row steps into the table SharpTextRowStepsFor returns for SSE2, on x86
 * only, with an empty width target.
 */
#include "render/ResamplerSharpTextRows.h"

#ifdef VELLORA_X86

#define VELLORA_WIDTH_TARGET
#include "render/ResamplerSharpTextVector.h"

namespace vellora {

const SharpTextRowSteps kSharpTextRowsSse2 = {.spanRows = SpanRows<Sse2Width>,
                                              .spanCells = SpanCells<Sse2Width>,
                                              .steepenRow = SteepenRow<Sse2Width>};

}  // namespace vellora

#endif
