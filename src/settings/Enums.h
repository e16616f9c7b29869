#pragma once

#include <array>
#include <string_view>

namespace vellora {

// Enumerations held by a radio group or a list are stored as the button or entry index.

enum class PlacementMode { UnderCursor, FixedPosition, FollowMouseSecurely };
enum class ActiveZoneMode { FullScreen, SelectedRange };
enum class SnapshotRegion { Zoomed, Original };
enum class SnapshotFormat { Bmp, Jpeg };

enum class Quality {
  Nearest,
  Draft,
  Linear,
  KernelBox,
  KernelLinear,
  KernelSpline,
  KernelLanczos,
  SharpText,
};
inline constexpr int kQualityCount = 8;

// The qualities by their enumerators' names, which the command-line tools and the benches take
// and report, in the order of the quality list.
struct NamedQuality {
  const char* Name;
  Quality Value;
};
inline constexpr NamedQuality kQualityNames[] = {
    {"Nearest", Quality::Nearest},
    {"Draft", Quality::Draft},
    {"Linear", Quality::Linear},
    {"KernelBox", Quality::KernelBox},
    {"KernelLinear", Quality::KernelLinear},
    {"KernelSpline", Quality::KernelSpline},
    {"KernelLanczos", Quality::KernelLanczos},
    {"SharpText", Quality::SharpText},
};

enum class CursorType {
  None,
  CopyOriginal,
  WhiteCursor,
  YellowCursor,
  BlackCursor,
  WhiteArrow,
  YellowArrow,
  BlackArrow,
  Cross,
  CenterlessCross,
  Grid,
};
inline constexpr int kCursorTypeCount = 11;
inline constexpr int kLanguageCount = 4;

// The modifiers that make the mouse wheel zoom, stored as these tokens; the first is the one a
// new user gets.
enum class WheelZoomModifier { CtrlAlt, Ctrl, Alt, Shift, Win };
inline constexpr std::array<std::string_view, 5> kWheelZoomModifiers = {"CTRL+ALT", "CTRL", "ALT",
                                                                        "SHIFT", "WIN"};

// The colour filters, one at a time, stored as these tokens; the first is none.
enum class ColourFilter {
  None,
  InvertLightness,
  Protan,
  Deutan,
  Tritan,
  SimulateProtan,
  SimulateDeutan,
  SimulateTritan,
  TwoColour,
};
inline constexpr std::array<std::string_view, 9> kColourFilters = {
    "NONE",      "INVERT_LIGHTNESS", "PROTAN",          "DEUTAN",
    "TRITAN",    "SIMULATE_PROTAN",  "SIMULATE_DEUTAN", "SIMULATE_TRITAN",
    "TWO_COLOUR"};

// How a fullscreen glass's source follows the tracked point, stored as these tokens.
enum class FullscreenTracking { DeadZone, Centred, Proportional };
inline constexpr std::array<std::string_view, 3> kFullscreenTrackings = {"DEADZONE", "CENTRED",
                                                                         "PROPORTIONAL"};

// The edge of the monitor that a docked glass fills a strip of; None for the other placements.
enum class DockEdge { None, Top, Bottom, Left, Right };
inline constexpr std::array<std::string_view, 5> kDockEdges = {"NONE", "TOP", "BOTTOM", "LEFT",
                                                               "RIGHT"};
// The widest strip a docked glass is given, in pixels; a strip never takes more than half its
// monitor either.
inline constexpr int kMaxDockSize = 2000;

}  // namespace vellora
