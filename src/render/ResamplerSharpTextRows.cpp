#include "render/ResamplerSharpTextRows.h"

#include <algorithm>

namespace vellora {
namespace {

void SteepenPlain(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                  const std::uint8_t* weight, std::size_t count, int steepness) {
  SteepenTail(row, low, high, weight, 0, count, steepness);
}

constexpr SharpTextRowSteps kSharpTextRowsPlain = {.steepenRow = SteepenPlain};

}  // namespace

const SharpTextRowSteps& SharpTextRowStepsFor(SimdLevel level) {
#ifdef VELLORA_X86
  switch (level) {
    case SimdLevel::Plain:
      return kSharpTextRowsPlain;
    case SimdLevel::Sse2:
      return kSharpTextRowsSse2;
    case SimdLevel::Avx2:
      return kSharpTextRowsAvx2;
  }
  return kSharpTextRowsPlain;
#else
  static_cast<void>(level);
  return kSharpTextRowsPlain;
#endif
}

void SteepenTail(std::uint8_t* row, const std::uint8_t* low, const std::uint8_t* high,
                 const std::uint8_t* weight, std::size_t from, std::size_t count, int steepness) {
  for (std::size_t i = from; i < count; ++i) {
    const int value = row[i];
    const int mid2 = low[i] + high[i];
    const int steep = std::clamp((16 * mid2 + (2 * value - mid2) * steepness) >> 5,
                                 static_cast<int>(low[i]), static_cast<int>(high[i]));
    row[i] = static_cast<std::uint8_t>(value + (((steep - value) * weight[i]) >> 7));
  }
}

}  // namespace vellora
