#pragma once

// Panning from the keyboard: each press of a panning key moves the view of a fullscreen glass or
// of a glass at a fixed position by an eighth of its source, away from where the tracking puts
// it and within the active zone. The view stays there until the pointer moves more than a few
// pixels from where it was at the last press, or the followed caret or control moves.

#include <optional>

#include "glass/GlassState.h"
#include "platform/Geometry.h"
#include "settings/Settings.h"

namespace vellora {

enum class PanDirection { Left, Right, Up, Down };

// How far the pointer may move from its place at the last press before the view goes back.
inline constexpr int kPanPointerSlack = 8;

// One step along a side of the source: an eighth of it, rounded down, and at least a pixel.
int PanStep(int sourceSize);

// The tracked source moved by the offset and kept inside the zone, at the zone's low edge on an
// axis where the zone is narrower than the source.
Rect PannedSource(const Rect& tracked, Point offset, const Rect& zone);

// The offset after one more step that way: the step is cut where the source meets the zone's
// edge, so the offset always tells where the view is and a step back moves it at once.
Point PanFurther(const Rect& tracked, Point offset, PanDirection direction, const Rect& zone);

// Whether the view goes back to the tracked point: the pointer is more than kPanPointerSlack
// pixels (in a straight line) from where it was at the last press, or what the glass follows is
// not the caret or control it followed then.
bool PanReleased(const PanHold& hold, Point pointer, const std::optional<FollowedPlace>& followed);

// Whether the panning keys move the view: KeyboardPanning on, and a fullscreen glass or a glass
// at a fixed position.
bool PanningApplies(const Settings& settings);

// The source the glass shows: the tracked one, moved while the view is panned.
void ShowPannedSource(GlassState& state);

// A press of a panning key with the pointer at that place.
void PanView(GlassState& state, PanDirection direction, Point pointer);

}  // namespace vellora
