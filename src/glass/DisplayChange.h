#pragma once

// What a change of the display (monitors added, removed or moved, another resolution, another
// work area) means for the glass: the rules as pure functions.

#include <optional>
#include <vector>

#include "platform/Geometry.h"

namespace vellora {

// The selected zone as the glass uses it on the desktop: the part of it on the desktop, or the
// whole desktop when none of it is.
Rect ZoneOnDesktop(const Rect& zone, const Rect& desktop);

// Where a fixed glass's image area stands instead of at its fixed position: nothing while its
// window there, window (in screen coordinates), lies on a monitor; else the image area that
// puts the window at the top-left corner of the primary monitor's work area.
std::optional<Point> FixedStandIn(const Rect& window, int borderWidth,
                                  const std::vector<Rect>& monitors, const Rect& primaryWorkArea);

}  // namespace vellora
