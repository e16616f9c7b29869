#pragma once

// What the fidelity bench renders: the fonts, sizes, zooms, colour schemes and the text, and
// the quick subset for a test run.

#include <cstdint>
#include <span>
#include <string_view>

namespace vellora::fidelity {

struct Font {
  std::string_view Name;
  const char* Path;  // found by CMake
};

inline constexpr Font kFonts[] = {
    {"DejaVu Sans", VELLORA_FONT_DEJAVU_SANS},
    {"DejaVu Serif", VELLORA_FONT_DEJAVU_SERIF},
    {"DejaVu Sans Mono", VELLORA_FONT_DEJAVU_SANS_MONO},
    {"Liberation Sans", VELLORA_FONT_LIBERATION_SANS},
    {"Liberation Serif", VELLORA_FONT_LIBERATION_SERIF},
    {"Liberation Mono", VELLORA_FONT_LIBERATION_MONO},
};
inline constexpr int kSizes[] = {9, 10, 11, 12, 13, 14, 15, 16};  // pixels per em
inline constexpr double kZooms[] = {1.5, 2, 3, 4, 6};

// Ink and paper as 0xRRGGBB.
struct Scheme {
  std::string_view Name;
  std::uint32_t Ink;
  std::uint32_t Paper;
};
inline constexpr Scheme kSchemes[] = {
    {"dark on light", 0x000000, 0xFFFFFF},
    {"light on dark", 0xFFFFFF, 0x1E1E1E},
    {"grey on grey", 0x505050, 0xAAAAAA},
};
// The subpixel track: dark on light, as most text on a screen.
inline constexpr Scheme kSubpixelScheme = kSchemes[0];

// Round and straight strokes, diagonals, serifs, dots, digits and punctuation.
inline constexpr std::string_view kText = "Hamburgefonstiv, judge my quick vow: 0123456789 (W&@?)";

// The quick subset: two fonts, two sizes, two zooms, every track.
inline constexpr Font kQuickFonts[] = {kFonts[0], kFonts[4]};
inline constexpr int kQuickSizes[] = {11, 13};
inline constexpr double kQuickZooms[] = {2, 3};

// The photograph and gradient patches' size in small pixels.
inline constexpr int kPatchSize = 64;

}  // namespace vellora::fidelity
