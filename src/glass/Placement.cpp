/*
 * Moves the dead-zone core, the source, the glass and the glass window for one tick, one axis at a
 * time. The core follows the tracked point, the source and then the glass are derived from it, and
 * a fullscreen tracking mode may replace core and source; the placement mode then places the
 * window.
 */
#include "glass/Placement.h"

#include "glass/DeadZone.h"
#include "glass/FullscreenTracking.h"

namespace vellora {
namespace {

// The core's near edge moves only when the point crosses it; right edges are exclusive, so a
// point exactly on the core's right edge does not push it.
int CoreStart(int p, int low, int high, int coreStart, int coreSize) {
  if (p < low) return low;
  // Example: low 0, high 1000 and a core at 100 of size 50: p 90 gives 90, p 130 keeps 100, p 160
  // gives 110 and p 1200 gives 950.
  if (p <= coreStart) return p;
  if (p <= coreStart + coreSize) return coreStart;
  if (p <= high) return p - coreSize;
  return high - coreSize;
}

// Beside the pointer at the secure distance, on the far side where the glass would not fit.
int SecureStart(int p, int low, int high, int glassSize, int s, int b) {
  // The result is the window's start, so b is taken off; a pointer at or before low puts the glass
  // s past low.
  if (p <= low) return low + s - b;
  if (p < high - glassSize - s) return p + s - b;
  return p - glassSize - s - b;
}

Point FixedWindow(const PlacementInput& in) {
  const int b = in.BorderWidth;
  const Point f = in.Fixed;
  const int gw = in.Glass.Width();
  const int gh = in.Glass.Height();
  Point window{f.X - b, f.Y - b};
  // Half-open test, as for the core: a pointer on f.X + gw is outside the glass.
  const bool pointerInGlass = f.X <= in.TrackPoint.X && in.TrackPoint.X < f.X + gw &&
                              f.Y <= in.TrackPoint.Y && in.TrackPoint.Y < f.Y + gh;
  if (!in.NeverCursorUnderGlass || !pointerInGlass) return window;
  // The glass steps aside by its own size, to the first side where it fits.
  const Rect& zone = in.Zone;
  // Example: gw 200, f.X 150 and zone.Left 0: the left fails since -50 < 0, so the glass moves
  // right if 550 fits; if no side fits it stays at the fixed position.
  if (f.X - gw >= zone.Left) {
    window.X = f.X - gw - b;
  } else if (f.X + 2 * gw <= zone.Right) {
    window.X = f.X + gw - b;
  } else if (f.Y - gh >= zone.Top) {
    window.Y = f.Y - gh - b;
  } else if (f.Y + 2 * gh <= zone.Bottom) {
    window.Y = f.Y + gh - b;
  }
  return window;
}

}  // namespace

PlacementResult UpdatePlacement(const PlacementInput& in) {
  const Rect& zone = in.Zone;
  const Point p = in.TrackPoint;
  const int d = in.BorderDistance;
  const int cw = in.Core.Width();
  const int ch = in.Core.Height();
  const int sw = in.Source.Width();
  const int sh = in.Source.Height();

  Point core{zone.Left, zone.Top};
  // A fixed glass that does not follow the cursor keeps its core at the zone's top-left corner.
  if (in.Mode != PlacementMode::FixedPosition || !in.DoNotFollowCursor) {
    core = {CoreStart(p.X, zone.Left, zone.Right, in.Core.Left, cw),
            CoreStart(p.Y, zone.Top, zone.Bottom, in.Core.Top, ch)};
  }
  Point source{SourceStart(core.X, cw, d, sw, zone.Left, zone.Right),
               SourceStart(core.Y, ch, d, sh, zone.Top, zone.Bottom)};
  // A tracking mode that answers overrides both the core and the source found above.
  if (const auto tracked = TrackedStarts(in.Tracking, p, sw, sh, d, zone)) {
    core = tracked->Core;
    source = tracked->Source;
  }
  const Point glass{GlassStart(source.X, sw, in.Zoom, in.Glass.Width(), zone.Left, zone.Right),
                    GlassStart(source.Y, sh, in.Zoom, in.Glass.Height(), zone.Top, zone.Bottom)};

  PlacementResult result{
      Rect::FromSize(core.X, core.Y, cw, ch), Rect::FromSize(source.X, source.Y, sw, sh),
      Rect::FromSize(glass.X, glass.Y, in.Glass.Width(), in.Glass.Height()), std::nullopt};
  // A docked glass keeps its rectangle, and neither docked nor fullscreen places the window.
  if (in.Docked) result.Glass = in.Glass;
  if (in.FullscreenMode || in.Docked) return result;

  const int b = in.BorderWidth;
  switch (in.Mode) {
    case PlacementMode::UnderCursor:
      result.Window = Point{glass.X - b, glass.Y - b};
      break;
    case PlacementMode::FixedPosition:
      result.Window = FixedWindow(in);
      break;
    case PlacementMode::FollowMouseSecurely:
      result.Window =
          Point{SecureStart(p.X, zone.Left, zone.Right, in.Glass.Width(), in.SecureDistance, b),
                SecureStart(p.Y, zone.Top, zone.Bottom, in.Glass.Height(), in.SecureDistance, b)};
      break;
  }
  return result;
}

Rect ClickHole(Point cursor, Point windowTopLeft) {
  // Example: the cursor at (500, 300) and a window at (480, 290) give the pixel at (20, 10).
  return Rect::FromSize(cursor.X - windowTopLeft.X, cursor.Y - windowTopLeft.Y, 1, 1);
}

}  // namespace vellora
