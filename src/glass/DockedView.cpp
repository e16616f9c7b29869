/*
 * Geometry for the docked glass. DockThickness sizes the strip, StripAt places it at the edge and
 * DockedImageArea shrinks it by the border. RestOfMonitor gives the source area beside the strip,
 * and MonitorHolding picks the monitor. All of them use Rects whose right and bottom edges are
 * exclusive.
 */
#include "glass/DockedView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vellora {
namespace {

bool AlongWidth(DockEdge edge) { return edge == DockEdge::Left || edge == DockEdge::Right; }

// How far the point lies outside the rectangle, squared; 0 inside.
std::int64_t DistanceSquared(Point p, const Rect& r) {
  // Right and Bottom are exclusive, so a point at x == Right is already one pixel out, at distance
  // 1.
  const std::int64_t dx = p.X < r.Left ? r.Left - p.X : p.X >= r.Right ? p.X - r.Right + 1 : 0;
  const std::int64_t dy = p.Y < r.Top ? r.Top - p.Y : p.Y >= r.Bottom ? p.Y - r.Bottom + 1 : 0;
  return dx * dx + dy * dy;
}

}  // namespace

int DockThickness(DockEdge edge, int dockSize, const Rect& monitor) {
  const int side = AlongWidth(edge) ? monitor.Width() : monitor.Height();
  const int wanted = dockSize > 0 ? dockSize : side / 4;
  // The result is clamped to [1, side/2], and the low bound drops to side/2 when that is below 1
  // so that it never exceeds the high bound. A 1920-wide monitor docked left with dockSize 0 gives
  // 480, and dockSize 1200 is cut to 960.
  return std::clamp(wanted, std::min(1, side / 2), side / 2);
}

Rect StripAt(DockEdge edge, const Rect& area, int thickness) {
  switch (edge) {
    case DockEdge::Top:
      return {area.Left, area.Top, area.Right, area.Top + thickness};
    case DockEdge::Bottom:
      return {area.Left, area.Bottom - thickness, area.Right, area.Bottom};
    case DockEdge::Left:
      return {area.Left, area.Top, area.Left + thickness, area.Bottom};
    case DockEdge::Right:
      return {area.Right - thickness, area.Top, area.Right, area.Bottom};
    // None has no strip, so an empty rectangle is returned.
    case DockEdge::None:
      break;
  }
  return {};
}

Rect RestOfMonitor(DockEdge edge, const Rect& monitor, const Rect& strip) {
  Rect rest = monitor;
  switch (edge) {
    case DockEdge::Top:
      // Clamping keeps the rest inside the monitor even when the strip reaches past it.
      rest.Top = std::clamp(strip.Bottom, monitor.Top, monitor.Bottom);
      break;
    case DockEdge::Bottom:
      rest.Bottom = std::clamp(strip.Top, monitor.Top, monitor.Bottom);
      break;
    case DockEdge::Left:
      rest.Left = std::clamp(strip.Right, monitor.Left, monitor.Right);
      break;
    case DockEdge::Right:
      rest.Right = std::clamp(strip.Left, monitor.Left, monitor.Right);
      break;
    case DockEdge::None:
      break;
  }
  return rest;
}

Rect DockedImageArea(const Rect& strip, int borderWidth) {
  const int left = strip.Left + borderWidth;
  const int top = strip.Top + borderWidth;
  // A strip thinner than twice the border still gives at least one pixel: a strip 10 wide with
  // border 6 yields right = left + 1.
  return {left, top, std::max(left + 1, strip.Right - borderWidth),
          std::max(top + 1, strip.Bottom - borderWidth)};
}

Rect MonitorHolding(Point p, const std::vector<Rect>& monitors, const Rect& fallback) {
  const Rect* nearest = nullptr;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const Rect& monitor : monitors) {
    const std::int64_t distance = DistanceSquared(p, monitor);
    // Strict < keeps the first monitor on a tie, so a point inside overlapping monitors goes to
    // the earlier one in the list.
    if (distance < best) {
      best = distance;
      nearest = &monitor;
    }
  }
  // An empty list leaves nearest null, which gives the fallback.
  return nearest ? *nearest : fallback;
}

}  // namespace vellora
