#pragma once

// The sizes shared by our cases and their peers, so that both work on the same pixels, and the
// names under which the cases report them.

#include <string>

#include "settings/Enums.h"

namespace vellora::bench {

struct Stretch {
  int SourceWidth;
  int SourceHeight;
  int TargetWidth;
  int TargetHeight;
};

// The glass only enlarges: a small glass at zoom 2, full HD at zoom 2 and at zoom 4.
inline constexpr Stretch kEnlargements[] = {
    {200, 150, 400, 300},
    {960, 540, 1920, 1080},
    {480, 270, 1920, 1080},
};

// The fullscreen thumbnail reduces the full-HD source with the draft resampler.
inline constexpr Stretch kThumbnailReduction{1920, 1080, 320, 180};

// The qualities the cases time and measure.
using vellora::NamedQuality;
inline constexpr const auto& kQualities = kQualityNames;

// The frames of a 4K glass are timed on one thread and on a thread for each processor; the
// case names end in "/threads:<count>".
std::string ThreadsName(int threads);

// The effects run on the source of a full-HD glass at zoom 2.
inline constexpr int kEffectWidth = 960;
inline constexpr int kEffectHeight = 540;
// The colour filters and the brightness and contrast, on a full-HD picture.
inline constexpr int kFilterWidth = 1920;
inline constexpr int kFilterHeight = 1080;

// "960x540"
std::string SizeName(int width, int height);
// "960x540to1920x1080"
std::string StretchName(const Stretch& stretch);

}  // namespace vellora::bench
