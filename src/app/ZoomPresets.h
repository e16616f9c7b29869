#pragma once

#include <array>
#include <string_view>

#include "settings/Extended.h"

namespace vellora {

// The zoom factors the tray menu offers, in its order.
struct ZoomPreset {
  std::string_view Caption;
  Real Factor;
};

inline constexpr std::array<ZoomPreset, 12> kZoomPresets{{
    {"X 1", 1.0L},
    {"X 1.5", 1.5L},
    {"X 2", 2.0L},
    {"X 2.5", 2.5L},
    {"X 3", 3.0L},
    {"X 3.5", 3.5L},
    {"X 4", 4.0L},
    {"X 6", 6.0L},
    {"X 8", 8.0L},
    {"X 10", 10.0L},
    {"X 12", 12.0L},
    {"X 16", 16.0L},
}};

}  // namespace vellora
