/*
 * Two pure rules for display changes, working only on the rectangles the caller passes in.
 */
#include "glass/DisplayChange.h"

#include <algorithm>

namespace vellora {

Rect ZoneOnDesktop(const Rect& zone, const Rect& desktop) {
  const Rect part = Intersection(zone, desktop);
  // An empty intersection, as with a zone left on a removed monitor, falls back to the whole
  // desktop.
  return part.Empty() ? desktop : part;
}

std::optional<Point> FixedStandIn(const Rect& window, int borderWidth,
                                  const std::vector<Rect>& monitors, const Rect& primaryWorkArea) {
  const bool shown = std::ranges::any_of(
      monitors, [&window](const Rect& monitor) { return !Intersection(window, monitor).Empty(); });
  if (shown) return std::nullopt;
  // Adding the border width puts the window's outer corner on the work area's corner, since the
  // image area lies inside the border.
  return Point{primaryWorkArea.Left + borderWidth, primaryWorkArea.Top + borderWidth};
}

}  // namespace vellora
