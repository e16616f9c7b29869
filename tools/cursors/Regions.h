#pragma once

// Regions of the plane as signed distances in pixels: negative inside, positive outside, zero on
// the edge. Distances may be underestimated away from the edge (unions, holes), never
// overestimated, so a pixel whose centre is farther from an edge than half its diagonal lies
// wholly on one side.

#include <functional>
#include <vector>

namespace vellora::cursors {

// A position in pixels: x to the right, y downwards; pixel (i, j) covers [i, i+1] x [j, j+1].
struct Point {
  double x = 0;
  double y = 0;
};

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(double k, Point a);

using Region = std::function<double(Point)>;

// A simple polygon, corners in order either way round.
Region Polygon(std::vector<Point> corners);
Region Rectangle(Point topLeft, Point bottomRight);
Region Disc(Point centre, double radius);
// A straight stroke with round ends.
Region Stroke(Point from, Point to, double halfWidth);
// A stroke with round ends along a circle, from one angle to the other turning clockwise on the
// screen. Angles are in degrees: 0 points right, 90 down.
Region ArcStroke(Point centre, double radius, double fromDegrees, double toDegrees,
                 double halfWidth);

Region Union(std::vector<Region> parts);
Region Intersection(Region a, Region b);
Region Minus(Region region, Region hole);
// The region with its edge moved inwards by the distance.
Region Shrunk(Region region, double by);
// The region turned clockwise on the screen about the point.
Region Turned(Region region, Point about, double degrees);

}  // namespace vellora::cursors
