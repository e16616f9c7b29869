#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vellora::win32 {

struct Colour {
  std::uint8_t R, G, B;
};

// What a shape leaves where it lies: a colour, or kClear, which cuts a transparent hole through
// everything drawn before.
using Paint = std::optional<Colour>;
inline constexpr Paint kClear{};

// The colours every picture the program draws shares, so that they look like one family.
inline constexpr Colour kInk{0x26, 0x32, 0x38};
inline constexpr Colour kBlue{0x1E, 0x6F, 0xC8};
inline constexpr Colour kLens{0xCF, 0xE8, 0xFF};
inline constexpr Colour kGreen{0x2E, 0x9D, 0x4F};
inline constexpr Colour kRed{0xD0, 0x33, 0x33};
inline constexpr Colour kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Colour kPaper{0xF4, 0xF1, 0xE6};
inline constexpr Colour kGrey{0x90, 0xA4, 0xAE};
inline constexpr Colour kGold{0xF6, 0xB9, 0x1A};
inline constexpr Colour kAmber{0xC7, 0x84, 0x0A};

struct CanvasPoint {
  double X, Y;
};

// A square picture drawn from shapes, smooth at any size. Shapes are placed in units: the square
// is kUnits wide whatever its size in pixels, so that one drawing serves every size. Every pixel
// holds kSamples by kSamples samples; a shape paints the samples it covers over what was there,
// and the samples are averaged into pixels at the end, so that curves and slants come out smooth.
class VectorCanvas {
 public:
  static constexpr double kUnits = 16;
  static constexpr int kSamples = 4;

  // A transparent square of size by size pixels.
  explicit VectorCanvas(int size);

  void Disc(double cx, double cy, double radius, Paint paint);
  // A circle's outline, width wide, centred on the radius.
  void Ring(double cx, double cy, double radius, double width, Paint paint);
  // An ellipse's outline, width wide, centred on the radii.
  void EllipseRing(double cx, double cy, double rx, double ry, double width, Paint paint);
  // Part of a ring with square ends, from one angle clockwise to another, in degrees clockwise
  // from twelve o'clock.
  void Arc(double cx, double cy, double radius, double width, double from, double to, Paint paint);
  void Box(double left, double top, double right, double bottom, Paint paint);
  void RoundBox(double left, double top, double right, double bottom, double radius, Paint paint);
  // A rounded box's edge, width wide inside its bounds.
  void RoundFrame(double left, double top, double right, double bottom, double radius, double width,
                  Paint paint);
  // A rounded box shading from one colour on its left to another on its right.
  void GradientBox(double left, double top, double right, double bottom, double radius,
                   Colour leftColour, Colour rightColour);
  // A thick line with round ends.
  void Stroke(double x0, double y0, double x1, double y1, double width, Paint paint);
  // Thick lines through the points, with round ends and joins.
  void Polyline(const std::vector<CanvasPoint>& points, double width, Paint paint);
  // The points' inside by the even-odd rule, so that any polygon, convex or not, works.
  void Polygon(const std::vector<CanvasPoint>& points, Paint paint);

  // Premultiplied 0xAARRGGBB words, row by row from the top; transparent where nothing is drawn.
  std::vector<std::uint32_t> Premultiplied() const;
  // Opaque 0xFFRRGGBB words, row by row from the top: the picture laid over the background.
  std::vector<std::uint32_t> Opaque(Colour background) const;

 private:
  struct Sample {
    bool Painted = false;
    Colour C{};
  };
  struct Bounds {
    double Left, Top, Right, Bottom;
  };

  // Paints the samples within the bounds, in units, for which inside(x, y) holds, in the
  // colour colourAt(x, y) gives.
  template <typename Inside, typename ColourAt>
  void Fill(Bounds bounds, Inside inside, ColourAt colourAt);
  template <typename Inside>
  void Fill(Bounds bounds, Paint paint, Inside inside);
  // The pixels, each from the sum of its samples over the background, or over nothing.
  std::vector<std::uint32_t> Reduce(std::optional<Colour> background) const;

  int size_;
  int side_;  // in samples
  double samplesPerUnit_;
  std::vector<Sample> samples_;
};

}  // namespace vellora::win32
