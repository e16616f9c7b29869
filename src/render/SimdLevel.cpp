#include "render/SimdLevel.h"

namespace vellora {

SimdLevel SupportedSimdLevel() {
#ifdef VELLORA_X86
  // The compiler's check covers the system side too: AVX2 counts only where the system saves
  // the wide registers.
  static const SimdLevel level = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? SimdLevel::Avx2 : SimdLevel::Sse2;
  }();
  return level;
#else
  return SimdLevel::Plain;
#endif
}

const char* SimdLevelName(SimdLevel level) {
  switch (level) {
    case SimdLevel::Plain:
      return "plain";
    case SimdLevel::Sse2:
      return "sse2";
    case SimdLevel::Avx2:
      return "avx2";
  }
  return "plain";
}

}  // namespace vellora
