/*
 * Builds the locator ring as four bands around the followed place's magnified rectangle, each
 * clipped to the glass and cut around the cursor's rectangle by MarkRects::AddOutside.
 */
#include "render/FocusRing.h"

#include <algorithm>

namespace vellora {

MarkRects FocusRingRects(const MagnifiedView& view, const FollowedPlace& place,
                         const Rect& cursor) {
  MarkRects marks;
  Rect bounds = place.Bounds;
  // A caret at Left 100, Right 100 becomes 100..102, so it is not empty and gets a ring.
  if (place.Caret) bounds.Right = std::max(bounds.Right, bounds.Left + 2);
  if (bounds.Empty()) return marks;
  const Rect m = MagnifiedRect(view, bounds);
  const int w = kFocusRingWidth;
  const Rect glass{0, 0, view.GlassWidth, view.GlassHeight};
  // Only the top and bottom bands span the corners; the side bands stop at m.Top and m.Bottom, so
  // no two bands overlap, as MarkRects requires.
  const Rect bands[] = {
      {m.Left - w, m.Top - w, m.Right + w, m.Top},        // above, with the corners
      {m.Left - w, m.Bottom, m.Right + w, m.Bottom + w},  // below, with the corners
      {m.Left - w, m.Top, m.Left, m.Bottom},              // left
      {m.Right, m.Top, m.Right + w, m.Bottom},            // right
  };
  // Four bands of up to four pieces each give at most 16 rectangles, exactly MarkRects::kMost.
  for (const Rect& band : bands) marks.AddOutside(band, glass, cursor);
  return marks;
}

}  // namespace vellora
