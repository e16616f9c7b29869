#pragma once

// The locator ring: a frame just outside the followed control or caret, so that the eye finds
// where the keyboard works.

#include "glass/GlassState.h"
#include "render/GlassMarks.h"
#include "render/MagnifiedPlaces.h"

namespace vellora {

inline constexpr int kFocusRingWidth = 3;

// The rectangles of the glass that the ring covers: the 3 pixels wide band around the followed
// place's magnified rectangle (MagnifiedRect), outside it, clipped to the glass and leaving out
// the cursor's rectangle on the glass. A caret narrower than 2 source pixels counts as 2 wide
// from its left edge, so that the ring around it has room inside. Nothing around an empty
// rectangle.
MarkRects FocusRingRects(const MagnifiedView& view, const FollowedPlace& place, const Rect& cursor);

}  // namespace vellora
