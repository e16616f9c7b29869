/*
 * Derives the dead-zone rectangles, parses zone values and lays out the parts of the glass window.
 * ComputeGlassRects sizes the source as the glass divided by the zoom, and the core as the source
 * less twice the border distance. It places the core from the tracked point, the source from the
 * core and the glass from the source. A fullscreen tracking other than the dead zone replaces the
 * core and source starts before the glass is placed.
 */
#include "glass/GlassGeometry.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "glass/DeadZone.h"
#include "glass/FullscreenTracking.h"
#include "i18n/Translation.h"

namespace vellora {
namespace {

// One axis of the core: centred on the point, its near edge on the point within half a core
// of a zone edge, pinned to the zone beyond it.
int CoreStart(int p, int low, int high, int half, int size) {
  // Example: zone [0, 1920), core 180, half 90: p = 50 gives 50, p = 500 gives 410, p = 1900 gives
  // 1720 so the core ends on the point, and p = 2000 gives 1740.
  if (p < low) return low;
  if (p < low + half) return p;
  if (p < high - half) return p - half;
  if (p < high) return p - size;
  return high - size;
}

}  // namespace

GlassRects ComputeGlassRects(const GeometryInput& in) {
  const Real z = in.Zoom;
  const int d = in.BorderDistance;
  // Example: a 400 by 300 glass at zoom 2 with d = 10 gives a 200 by 150 source and a 180 by 130
  // core.
  const int sw = static_cast<int>(Round(in.GlassWidth / z));
  const int sh = static_cast<int>(Round(in.GlassHeight / z));
  const int cw = sw - 2 * d;
  const int ch = sh - 2 * d;
  const int rx = static_cast<int>(Round(static_cast<Real>(cw) / 2));
  const int ry = static_cast<int>(Round(static_cast<Real>(ch) / 2));
  const Rect& zone = in.Zone;

  int cx = CoreStart(in.TrackPoint.X, zone.Left, zone.Right, rx, cw);
  int cy = CoreStart(in.TrackPoint.Y, zone.Top, zone.Bottom, ry, ch);
  int sl = SourceStart(cx, cw, d, sw, zone.Left, zone.Right);
  int st = SourceStart(cy, ch, d, sh, zone.Top, zone.Bottom);
  if (const auto tracked = TrackedStarts(in.Tracking, in.TrackPoint, sw, sh, d, zone)) {
    cx = tracked->Core.X;
    cy = tracked->Core.Y;
    sl = tracked->Source.X;
    st = tracked->Source.Y;
  }
  // The glass is placed from the final source start, so a tracked start moves the glass as well.
  const int gx = GlassStart(sl, sw, z, in.GlassWidth, zone.Left, zone.Right);
  const int gy = GlassStart(st, sh, z, in.GlassHeight, zone.Top, zone.Bottom);

  return {Rect::FromSize(cx, cy, cw, ch), Rect::FromSize(sl, st, sw, sh),
          Rect::FromSize(gx, gy, in.GlassWidth, in.GlassHeight)};
}

int ParseZoneValue(std::string_view text) {
  std::string_view digits = text;
  // std::from_chars accepts a leading minus but not a plus, so one plus is dropped here; a second
  // plus still fails.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Empty text, a lone sign, trailing characters and values beyond int's range all throw, and the
  // message quotes the text as it was given.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::runtime_error("'" + std::string(text) + Tr("' is not a valid integer value"));
  }
  return value;
}

GlassLayout LayOutGlass(const Rect& glassRect, int b, std::int32_t borderColor) {
  // Example: for a 400 by 300 image and b = 5, the top and bottom panels are 410 by 5 at y 0 and
  // 305, and the side panels are 5 by 300 at x 0 and 405.
  const int width = glassRect.Width() + 2 * b;
  const int height = glassRect.Height() + 2 * b;
  return {
      .PanelTop = Rect::FromSize(0, 0, width, b),
      .PanelBottom = Rect::FromSize(0, height - b, width, b),
      .PanelLeft = Rect::FromSize(0, b, b, height - 2 * b),
      .PanelRight = Rect::FromSize(width - b, b, b, height - 2 * b),
      .ImageZoom = Rect::FromSize(b, b, glassRect.Width(), glassRect.Height()),
      .BorderColor = borderColor,
  };
}

}  // namespace vellora
