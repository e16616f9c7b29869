/*
 * Builds signed-distance regions as closures over their parameters and combines them into new
 * closures, so a composed region evaluates each part afresh at every point asked. Polygon, Disc,
 * Stroke and ArcStroke measure a point against their geometry directly. Union, Intersection and
 * Minus take the minimum or maximum of their parts' distances. Shrunk offsets a distance, and
 * Turned rotates the query point before passing it on.
 */
#include "Regions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace vellora::cursors {
namespace {

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Length(Point a) { return std::hypot(a.x, a.y); }

double DistanceToSegment(Point p, Point a, Point b) {
  const Point along = b - a;
  const double lengthSquared = Dot(along, along);
  // t is the clamped projection of p onto the segment, so points past either end measure to that
  // endpoint; a zero-length segment measures to a.
  const double t = lengthSquared == 0 ? 0 : std::clamp(Dot(p - a, along) / lengthSquared, 0.0, 1.0);
  return Length(p - (a + t * along));
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

Point OnCircle(Point centre, double radius, double degrees) {
  return centre + radius * Point{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

}  // namespace

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }

Region Polygon(std::vector<Point> corners) {
  return [corners = std::move(corners)](Point p) {
    double distance = std::numeric_limits<double>::infinity();
    bool inside = false;
    // j trails i by one, starting at the last corner, so every edge is visited, including the
    // closing one. With no corners the loop never runs and the result is +infinity, outside
    // everywhere.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const Point a = corners[j];
      const Point b = corners[i];
      distance = std::min(distance, DistanceToSegment(p, a, b));
      // An even-odd crossing test on a ray running right from p. The y comparison only passes when
      // a.y and b.y differ, so the division never divides by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
        inside = !inside;
      }
    }
    return inside ? -distance : distance;
  };
}

Region Rectangle(Point topLeft, Point bottomRight) {
  return Polygon({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}});
}

Region Disc(Point centre, double radius) {
  return [=](Point p) { return Length(p - centre) - radius; };
}

Region Stroke(Point from, Point to, double halfWidth) {
  return [=](Point p) { return DistanceToSegment(p, from, to) - halfWidth; };
}

Region ArcStroke(Point centre, double radius, double fromDegrees, double toDegrees,
                 double halfWidth) {
  // The arc's clockwise extent, in [0, 360): from 350 to 10 gives 20. Equal angles give 0, which
  // leaves only the round ends.
  const double sweep = std::fmod(std::fmod(toDegrees - fromDegrees, 360) + 360, 360);
  const Point start = OnCircle(centre, radius, fromDegrees);
  const Point end = OnCircle(centre, radius, toDegrees);
  return [=](Point p) {
    const Point offset = p - centre;
    const double degrees = std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
    // The point's angle measured from fromDegrees the same way. A point at 5 degrees with from 350
    // gives 15, which lies within a sweep of 20.
    const double turned = std::fmod(std::fmod(degrees - fromDegrees, 360) + 360, 360);
    const double toLine = turned <= sweep ? std::abs(Length(offset) - radius)
                                          : std::min(Length(p - start), Length(p - end));
    return toLine - halfWidth;
  };
}

Region Union(std::vector<Region> parts) {
  return [parts = std::move(parts)](Point p) {
    double distance = std::numeric_limits<double>::infinity();
    for (const Region& part : parts) distance = std::min(distance, part(p));
    return distance;
  };
}

Region Intersection(Region a, Region b) {
  return [a = std::move(a), b = std::move(b)](Point p) { return std::max(a(p), b(p)); };
}

Region Minus(Region region, Region hole) {
  return [region = std::move(region), hole = std::move(hole)](Point p) {
    // Negating the hole's distance turns its inside into outside, and max keeps only points inside
    // both.
    return std::max(region(p), -hole(p));
  };
}

Region Shrunk(Region region, double by) {
  return [region = std::move(region), by](Point p) { return region(p) + by; };
}

Region Turned(Region region, Point about, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return [=, region = std::move(region)](Point p) {
    const Point d = p - about;
    // Rotating the query point by minus degrees about `about` makes the region appear turned by
    // plus degrees.
    return region(about + Point{c * d.x + s * d.y, -s * d.x + c * d.y});
  };
}

}  // namespace vellora::cursors
