#pragma once

// The crosshairs: a horizontal and a vertical line through the followed point, drawn over the
// enlarged picture so that their thickness stays the same at every zoom.

#include "platform/Geometry.h"
#include "render/GlassMarks.h"
#include "render/MagnifiedPlaces.h"

namespace vellora {

struct CrosshairShape {
  int Thickness = 4;
  // Pixels left out on each side of the point.
  int Gap = 24;
};

// The rectangles of the glass that the crosshairs cover. With the point's pixel centred at
// (cx, cy) on the glass (MagnifiedPoint) and t the thickness, the vertical line covers the
// columns [cx − t div 2, cx − t div 2 + t) and the horizontal one the same span of rows around
// cy. Each runs to the glass's edges but leaves out a hole: the square of both spans (where the
// lines cross, which is never covered, so that the point itself shows), widened by the gap on
// every side, so that a gap g leaves out g pixels of each line before and after the other's
// span. They also leave out the cursor's rectangle on the glass, so that the magnified cursor
// stays on top. Nothing when the point lies outside the source.
MarkRects CrosshairRects(const MagnifiedView& view, Point point, const CrosshairShape& shape,
                         const Rect& cursor);

}  // namespace vellora
