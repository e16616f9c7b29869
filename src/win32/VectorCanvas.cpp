/*
 * Draws shapes onto a grid of samples finer than the pixels, then averages that grid into pixels.
 * Each drawing method turns its shape into a bounding box in units and an inside test, and passes
 * both to Fill. Fill visits only the samples in that box and overwrites each covered one, so a
 * later shape replaces an earlier one sample by sample with no blending. Reduce then sums each
 * pixel's kSamples by kSamples samples into a 0xAARRGGBB word, counting unpainted samples either
 * as nothing or as a background colour.
 */
#include "win32/VectorCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vellora::win32 {
namespace {

double Sq(double v) { return v * v; }

bool InRoundBox(double x, double y, double left, double top, double right, double bottom,
                double radius) {
  if (x < left || x > right || y < top || y > bottom) return false;
  // The radius is clamped so opposite corners cannot overlap, and a negative radius gives square
  // corners; for a box 4 wide and 2 tall with radius 5, r becomes 1.
  const double r = std::clamp(radius, 0.0, std::min(right - left, bottom - top) / 2);
  // dx is how far x lies beyond the straight part of the top or bottom edge, and zero between
  // them, so only points near a corner are tested against that corner's circle.
  const double dx = std::max({left + r - x, x - (right - r), 0.0});
  const double dy = std::max({top + r - y, y - (bottom - r), 0.0});
  return Sq(dx) + Sq(dy) <= Sq(r);
}

bool InEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  // A zero or negative radius holds no point, which is how EllipseRing's inner ellipse vanishes
  // when the width is at least twice a radius.
  return rx > 0 && ry > 0 && Sq((x - cx) / rx) + Sq((y - cy) / ry) <= 1;
}

double DistanceToSegment(double x, double y, CanvasPoint a, CanvasPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = dx * dx + dy * dy;
  // t projects the point onto the segment, clamped to its ends so that past an end the distance is
  // to that endpoint, which gives the round caps; a segment of no length measures to a.
  const double t =
      length == 0 ? 0 : std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / length, 0.0, 1.0);
  return std::hypot(x - a.X - t * dx, y - a.Y - t * dy);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
  // t is clamped so points outside the span keep the end colour; from 0 to 255 at t = 0.5 gives
  // lround(127.5) = 128.
  return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(t, 0.0, 1.0)));
}

}  // namespace

// A negative size gives an empty canvas; size 32 gives side_ 128 and 8 samples per unit.
VectorCanvas::VectorCanvas(int size)
    : size_(std::max(size, 0)),
      side_(size_ * kSamples),
      samplesPerUnit_(side_ / kUnits),
      samples_(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_)) {}

template <typename Inside, typename ColourAt>
void VectorCanvas::Fill(Bounds bounds, Inside inside, ColourAt colourAt) {
  // Sample i lies at (i + 0.5) / samplesPerUnit_ units.
  const auto first = [&](double at) {
    // The sample range is widened by one sample at each end and clamped to the grid; the inside
    // test, not the range, decides coverage.
    return std::max(0, static_cast<int>(std::floor(at * samplesPerUnit_ - 0.5)));
  };
  const auto last = [&](double at) {
    return std::min(side_ - 1, static_cast<int>(std::ceil(at * samplesPerUnit_ - 0.5)));
  };
  for (int j = first(bounds.Top); j <= last(bounds.Bottom); ++j) {
    const double y = (j + 0.5) / samplesPerUnit_;
    for (int i = first(bounds.Left); i <= last(bounds.Right); ++i) {
      const double x = (i + 0.5) / samplesPerUnit_;
      if (!inside(x, y)) continue;
      const Paint paint = colourAt(x, y);
      // kClear stores an unpainted sample, erasing what earlier shapes left there.
      samples_[static_cast<std::size_t>(j) * side_ + i] = {paint.has_value(),
                                                           paint.value_or(Colour{})};
    }
  }
}

template <typename Inside>
void VectorCanvas::Fill(Bounds bounds, Paint paint, Inside inside) {
  Fill(bounds, inside, [paint](double, double) { return paint; });
}

void VectorCanvas::Disc(double cx, double cy, double radius, Paint paint) {
  Fill({cx - radius, cy - radius, cx + radius, cy + radius}, paint,
       [=](double x, double y) { return InEllipse(x, y, cx, cy, radius, radius); });
}

void VectorCanvas::Ring(double cx, double cy, double radius, double width, Paint paint) {
  EllipseRing(cx, cy, radius, radius, width, paint);
}

void VectorCanvas::EllipseRing(double cx, double cy, double rx, double ry, double width,
                               Paint paint) {
  const double half = width / 2;
  Fill({cx - rx - half, cy - ry - half, cx + rx + half, cy + ry + half}, paint,
       [=](double x, double y) {
         // The outer ellipse grows by half the width and the inner one shrinks by half, so the
         // band is centred on the radii.
         return InEllipse(x, y, cx, cy, rx + half, ry + half) &&
                !InEllipse(x, y, cx, cy, rx - half, ry - half);
       });
}

void VectorCanvas::Arc(double cx, double cy, double radius, double width, double from, double to,
                       Paint paint) {
  const double half = width / 2;
  const double sweep = to - from;
  Fill({cx - radius - half, cy - radius - half, cx + radius + half, cy + radius + half}, paint,
       [=](double x, double y) {
         const double distance = std::hypot(x - cx, y - cy);
         if (distance > radius + half || distance < radius - half) return false;
         // atan2(dx, -dy) measures clockwise from straight up because y grows downward; a point
         // right of the centre gives 90.
         const double angle = std::atan2(x - cx, cy - y) * 180 / std::numbers::pi;
         // The angle lies in (-180, 180], so adding 720 keeps the fmod argument positive for any
         // from above -540. From 350 to 10 gives sweep 20, and angle 5 gives fmod(375, 360) = 15,
         // which is inside. A sweep of 360 or more covers the whole ring.
         return std::fmod(angle - from + 720, 360) <= sweep;
       });
}

void VectorCanvas::Box(double left, double top, double right, double bottom, Paint paint) {
  // With radius 0 the corner distance is always 0, so every point within the bounds passes.
  RoundBox(left, top, right, bottom, 0, paint);
}

void VectorCanvas::RoundBox(double left, double top, double right, double bottom, double radius,
                            Paint paint) {
  Fill({left, top, right, bottom}, paint,
       [=](double x, double y) { return InRoundBox(x, y, left, top, right, bottom, radius); });
}

void VectorCanvas::RoundFrame(double left, double top, double right, double bottom, double radius,
                              double width, Paint paint) {
  Fill({left, top, right, bottom}, paint, [=](double x, double y) {
    // The inner box is inset by the width, with its radius reduced by the same amount so the band
    // stays even around the corners; an inner radius below zero clamps to square corners.
    return InRoundBox(x, y, left, top, right, bottom, radius) &&
           !InRoundBox(x, y, left + width, top + width, right - width, bottom - width,
                       radius - width);
  });
}

void VectorCanvas::GradientBox(double left, double top, double right, double bottom, double radius,
                               Colour leftColour, Colour rightColour) {
  Fill(
      {left, top, right, bottom},
      [=](double x, double y) { return InRoundBox(x, y, left, top, right, bottom, radius); },
      [=](double x, double) -> Paint {
        // Only x affects the colour, so the shading runs left to right; every covered sample is
        // painted, never cleared.
        const double t = (x - left) / (right - left);
        return Colour{Mix(leftColour.R, rightColour.R, t), Mix(leftColour.G, rightColour.G, t),
                      Mix(leftColour.B, rightColour.B, t)};
      });
}

void VectorCanvas::Stroke(double x0, double y0, double x1, double y1, double width, Paint paint) {
  Polyline({{x0, y0}, {x1, y1}}, width, paint);
}

void VectorCanvas::Polyline(const std::vector<CanvasPoint>& points, double width, Paint paint) {
  if (points.empty()) return;
  const double half = width / 2;
  Bounds bounds{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const CanvasPoint& p : points) {
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
              std::max(bounds.Bottom, p.Y)};
  }
  Fill({bounds.Left - half, bounds.Top - half, bounds.Right + half, bounds.Bottom + half}, paint,
       [&points, half](double x, double y) {
         // A single point is a segment of no length: a disc.
         const std::size_t segments = std::max<std::size_t>(points.size() - 1, 1);
         for (std::size_t k = 0; k < segments; ++k) {
           const CanvasPoint& end = points[std::min(k + 1, points.size() - 1)];
           // A point within half the width of any segment is covered; the union of capsules gives
           // the round joins.
           if (DistanceToSegment(x, y, points[k], end) <= half) return true;
         }
         return false;
       });
}

void VectorCanvas::Polygon(const std::vector<CanvasPoint>& points, Paint paint) {
  if (points.empty()) return;
  Bounds bounds{points[0].X, points[0].Y, points[0].X, points[0].Y};
  for (const CanvasPoint& p : points) {
    bounds = {std::min(bounds.Left, p.X), std::min(bounds.Top, p.Y), std::max(bounds.Right, p.X),
              std::max(bounds.Bottom, p.Y)};
  }
  Fill(bounds, paint, [&points](double x, double y) {
    bool inside = false;
    // previous starts at the last vertex, so the closing edge from last to first is counted.
    for (std::size_t k = 0, previous = points.size() - 1; k < points.size(); previous = k++) {
      const CanvasPoint& a = points[k];
      const CanvasPoint& b = points[previous];
      // The edge must straddle the horizontal line through y, which rules out horizontal edges and
      // their zero division, and must cross that line to the right of x; an odd number of
      // crossings means inside.
      if ((a.Y > y) != (b.Y > y) && x < a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y)) {
        inside = !inside;
      }
    }
    return inside;
  });
}

std::vector<std::uint32_t> VectorCanvas::Reduce(std::optional<Colour> background) const {
  constexpr unsigned kCount = kSamples * kSamples;
  // Rounded division: with 16 samples a sum of 4080 gives (4080 + 8) / 16 = 255.
  const auto average = [](unsigned sum) { return (sum + kCount / 2) / kCount; };
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size_) * size_);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      unsigned a = 0, r = 0, g = 0, b = 0;
      for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
          const Sample& s =
              samples_[static_cast<std::size_t>(y * kSamples + j) * side_ + x * kSamples + i];
          // Without a background, an unpainted sample adds nothing to any sum, so the colour sums
          // are already weighted by coverage, which makes the result premultiplied; 8 white
          // samples out of 16 give alpha 128 and red 128.
          if (!s.Painted && !background) continue;
          const Colour c = s.Painted ? s.C : *background;
          a += 255;
          r += c.R;
          g += c.G;
          b += c.B;
        }
      }
      pixels[static_cast<std::size_t>(y) * size_ + x] =
          average(a) << 24 | average(r) << 16 | average(g) << 8 | average(b);
    }
  }
  return pixels;
}

std::vector<std::uint32_t> VectorCanvas::Premultiplied() const { return Reduce(std::nullopt); }

std::vector<std::uint32_t> VectorCanvas::Opaque(Colour background) const {
  return Reduce(background);
}

}  // namespace vellora::win32
