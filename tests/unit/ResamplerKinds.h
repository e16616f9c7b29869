#pragma once

// The eight resamplers, for tests that run over every one, and their names in test reports.

#include <gtest/gtest.h>

#include <string>

#include "render/Resampler.h"

namespace vellora::testing_kinds {

inline constexpr ResamplerKind kAllKinds[] = {
    ResamplerKind::Nearest,       ResamplerKind::Draft,          ResamplerKind::Linear,
    ResamplerKind::KernelBox,     ResamplerKind::KernelTriangle, ResamplerKind::KernelSpline,
    ResamplerKind::KernelLanczos, ResamplerKind::SharpText,
};

inline std::string KindName(ResamplerKind kind) {
  static const char* const kNames[] = {"Nearest",       "Draft",          "Linear",
                                       "KernelBox",     "KernelTriangle", "KernelSpline",
                                       "KernelLanczos", "SharpText"};
  return kNames[static_cast<int>(kind)];
}

// For INSTANTIATE_TEST_SUITE_P over testing::ValuesIn(kAllKinds).
inline std::string KindParamName(const testing::TestParamInfo<ResamplerKind>& info) {
  return KindName(info.param);
}

}  // namespace vellora::testing_kinds
