#pragma once

// The docked view: the glass fills a strip at one edge of a monitor and shows the area around
// the tracked point taken from the rest of that monitor. The strip's rules as pure functions.

#include <vector>

#include "platform/Geometry.h"
#include "settings/Enums.h"

namespace vellora {

// The strip's width (left, right) or height (top, bottom): the size asked for, 0 for a quarter
// of the monitor's, and never more than half the monitor's, so that the rest stays usable.
int DockThickness(DockEdge edge, int dockSize, const Rect& monitor);

// The rectangle of that thickness at the edge of the area: the whole of it along the edge.
Rect StripAt(DockEdge edge, const Rect& area, int thickness);

// The monitor minus the strip at its edge: where the docked glass takes its source from.
Rect RestOfMonitor(DockEdge edge, const Rect& monitor, const Rect& strip);

// The image area of a glass window that fills the strip: inside the border, a pixel at least.
Rect DockedImageArea(const Rect& strip, int borderWidth);

// The monitor that holds the point; the nearest one when none does, the fallback when there
// are none.
Rect MonitorHolding(Point p, const std::vector<Rect>& monitors, const Rect& fallback);

}  // namespace vellora
