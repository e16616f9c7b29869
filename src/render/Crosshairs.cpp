/*
 * Places the four arms of the crosshairs around the magnified point. Each arm is clipped against
 * the glass and the cursor by AddOutside.
 */
#include "render/Crosshairs.h"

namespace vellora {

MarkRects CrosshairRects(const MagnifiedView& view, Point point, const CrosshairShape& shape,
                         const Rect& cursor) {
  MarkRects marks;
  if (!view.Source.Contains(point)) return marks;
  const Point c = MagnifiedPoint(view, point);
  const int t = shape.Thickness;
  const int g = shape.Gap;
  const int left = c.X - t / 2;
  const int top = c.Y - t / 2;
  const Rect glass{0, 0, view.GlassWidth, view.GlassHeight};
  // For example, with t = 4, g = 24 and c at (100, 50), left is 98, so the left arm ends at x = 74
  // and the right arm starts at x = 126.
  const Rect arms[] = {
      {0, top, left - g, top + t},                      // left
      {left + t + g, top, view.GlassWidth, top + t},    // right
      {left, 0, left + t, top - g},                     // above
      {left, top + t + g, left + t, view.GlassHeight},  // below
  };
  for (const Rect& arm : arms) marks.AddOutside(arm, glass, cursor);
  return marks;
}

}  // namespace vellora
