/*
 * Draws the cursor shapes into a Bitmap32 with integer routines. Plot clips single pixels, Line
 * steps from point to point with an integer error term, and FillTriangle tests each pixel of the
 * clipped bounding box against the three edges. The public Draw functions build the arrow, cross
 * and grid from these and return the shape's bounding rectangle, which may reach past the bitmap
 * although the drawing is clipped.
 */
#include "cursor/DrawnCursors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vellora {
namespace {

// Writes outside the bitmap are dropped, so a shape may lie partly off the edge.
void Plot(Bitmap32& bitmap, int x, int y, std::uint32_t colour) {
  if (x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height()) bitmap.At(x, y) = colour;
}

// Every pixel of the line, both end points included.
void Line(Bitmap32& bitmap, Point from, Point to, std::uint32_t colour) {
  const int dx = std::abs(to.X - from.X);
  // dy is kept negative so one error term serves every direction; each step moves x, y or both.
  // From (0,0) to (3,1) it plots (0,0), (1,0), (2,1), (3,1).
  const int dy = -std::abs(to.Y - from.Y);
  const int stepX = from.X < to.X ? 1 : -1;
  const int stepY = from.Y < to.Y ? 1 : -1;
  int error = dx + dy;
  Point p = from;
  for (;;) {
    Plot(bitmap, p.X, p.Y, colour);
    if (p == to) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.X += stepX;
    }
    if (twice <= dx) {
      error += dx;
      p.Y += stepY;
    }
  }
}

long long Cross(Point a, Point b, Point c) {
  // The cross product of b-a and c-a: its sign tells on which side of line ab the point c lies, 0
  // on it; long long keeps the products from overflowing int.
  return static_cast<long long>(b.X - a.X) * (c.Y - a.Y) -
         static_cast<long long>(b.Y - a.Y) * (c.X - a.X);
}

// Pixels whose position lies inside the triangle or on its edges.
void FillTriangle(Bitmap32& bitmap, Point a, Point b, Point c, std::uint32_t colour) {
  const int left = std::max(0, std::min({a.X, b.X, c.X}));
  const int right = std::min(bitmap.Width() - 1, std::max({a.X, b.X, c.X}));
  const int top = std::max(0, std::min({a.Y, b.Y, c.Y}));
  const int bottom = std::min(bitmap.Height() - 1, std::max({a.Y, b.Y, c.Y}));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const Point p{x, y};
      const long long u = Cross(a, b, p), v = Cross(b, c, p), w = Cross(c, a, p);
      // Accepting all signs non-negative or all non-positive makes the test independent of the
      // triangle's winding, and the zeros include edge pixels; three collinear points fill only
      // the pixels on their line.
      if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) bitmap.At(x, y) = colour;
    }
  }
}

// Halves go to the even neighbour.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

Rect DrawArrowCursor(Bitmap32& bitmap, Point tip, int size, std::uint32_t fill,
                     std::uint32_t outline) {
  // 0.9238 and 0.3826 are the cosine and sine of 22.5 degrees, which puts both sides at size from
  // the tip, 45 degrees apart. For size 16, far = round(14.78) = 15 and near = round(6.12) = 6,
  // giving corners at tip+(15,6) and tip+(6,15).
  const int far = RoundEven(size * 0.9238);
  const int near = RoundEven(size * 0.3826);
  const Point right{tip.X + far, tip.Y + near};
  const Point down{tip.X + near, tip.Y + far};
  // The fill goes first so the outline drawn over it stays visible on all three edges.
  FillTriangle(bitmap, tip, right, down, fill);
  Line(bitmap, tip, right, outline);
  Line(bitmap, right, down, outline);
  Line(bitmap, down, tip, outline);
  // Right and bottom are exclusive, hence +1: the shape spans far+1 pixels across and down from
  // the tip.
  return {tip.X, tip.Y, tip.X + far + 1, tip.Y + far + 1};
}

Rect DrawCrossCursor(Bitmap32& bitmap, Point c, int size, bool withCentre) {
  // The bounds are 2*size+1 pixels each way; size 5 gives an 11x11 square centred on c.
  const Rect bounds{c.X - size, c.Y - size, c.X + size + 1, c.Y + size + 1};
  if (withCentre) {
    Line(bitmap, {c.X - size, c.Y}, {c.X + size, c.Y}, kCursorBlack);
    Line(bitmap, {c.X, c.Y - size}, {c.X, c.Y + size}, kCursorBlack);
    return bounds;
  }
  // Without the centre, size 0 would still plot the pixels beside the centre and a negative size
  // would draw arms running backwards, so nothing is drawn and the rectangle is empty.
  if (size < 1) return {};
  Line(bitmap, {c.X - size, c.Y}, {c.X - 1, c.Y}, kCursorBlack);
  Line(bitmap, {c.X + 1, c.Y}, {c.X + size, c.Y}, kCursorBlack);
  Line(bitmap, {c.X, c.Y - size}, {c.X, c.Y - 1}, kCursorBlack);
  Line(bitmap, {c.X, c.Y + 1}, {c.X, c.Y + size}, kCursorBlack);
  return bounds;
}

Rect DrawGridCursor(Bitmap32& bitmap, Point c, int size) {
  const Rect bounds = DrawCrossCursor(bitmap, c, size, false);
  // Silver lines lie every 10 pixels on both sides, skipping offset 0 where the black arms lie;
  // size 25 gives lines at ±10 and ±20, each as long as the arms.
  const int lines = size / 10;
  for (int k = -lines; k <= lines; ++k) {
    if (k == 0) continue;
    Line(bitmap, {c.X - size, c.Y - 10 * k}, {c.X + size, c.Y - 10 * k}, kCursorSilver);
    Line(bitmap, {c.X - 10 * k, c.Y - size}, {c.X - 10 * k, c.Y + size}, kCursorSilver);
  }
  return bounds;
}

}  // namespace vellora
