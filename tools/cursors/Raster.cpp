/*
 * Turns a drawing of layered regions into per-pixel ink shares and then into colours. Rasterise
 * uses NearAnEdge to decide whether a pixel's centre alone settles it. If it does, one InkAt query
 * is made; otherwise InkAt is asked at a 16 by 16 grid of points. Colourise then blends the
 * palette's two colours by those shares with Mix.
 */
#include "Raster.h"

#include <cmath>
#include <optional>

namespace vellora::cursors {
namespace {

// Each edge pixel gets 256 samples, so its shares come in steps of 1/256.
constexpr int kSamplesAcross = 16;
// Half a pixel's diagonal, and a little more: farther than this from every edge, a pixel's
// centre decides the whole pixel.
constexpr double kPixelReach = 0.75;

// The ink at a point: the topmost layer that reaches it decides.
std::optional<Ink> InkAt(const Drawing& drawing, Point p) {
  // Walks from the last layer back, so a higher layer's ink or rim hides everything below it. A
  // point beyond a layer's rim falls through to the next layer down.
  for (auto layer = drawing.rbegin(); layer != drawing.rend(); ++layer) {
    const double distance = layer->region(p);
    if (distance <= 0) return layer->ink;
    // A distance between 0 and rim lies in the ring, which is painted in the layer's other ink.
    if (distance <= layer->rim) return layer->ink == Ink::Fill ? Ink::Outline : Ink::Fill;
  }
  return std::nullopt;
}

bool NearAnEdge(const Drawing& drawing, Point p) {
  for (const Layer& layer : drawing) {
    const double distance = layer.region(p);
    if (std::abs(distance) < kPixelReach) return true;
    // The rim's outer boundary is a second edge, where the ink changes to whatever lies beneath.
    if (layer.rim > 0 && std::abs(distance - layer.rim) < kPixelReach) return true;
  }
  return false;
}

std::uint8_t Mix(std::uint8_t a, double shareA, std::uint8_t b, double shareB) {
  // A weighted mean of a and b; the caller passes shares whose sum is above zero. Example: 200
  // with share 0.75 and 0 with share 0.25 gives 150.
  return static_cast<std::uint8_t>(std::lround((a * shareA + b * shareB) / (shareA + shareB)));
}

}  // namespace

Coverage Rasterise(const Drawing& drawing, int size) {
  Coverage coverage{size, std::vector<double>(size * size), std::vector<double>(size * size)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t index = static_cast<std::size_t>(y * size + x);
      const Point centre{x + 0.5, y + 0.5};
      if (!NearAnEdge(drawing, centre)) {
        const std::optional<Ink> ink = InkAt(drawing, centre);
        // Pixels with no layer at the centre stay 0 in both arrays.
        if (ink) (*ink == Ink::Fill ? coverage.fill : coverage.outline)[index] = 1;
        continue;
      }
      int fill = 0;
      int outline = 0;
      for (int j = 0; j < kSamplesAcross; ++j) {
        for (int i = 0; i < kSamplesAcross; ++i) {
          const Point sample{x + (i + 0.5) / kSamplesAcross, y + (j + 0.5) / kSamplesAcross};
          const std::optional<Ink> ink = InkAt(drawing, sample);
          if (ink) ++(*ink == Ink::Fill ? fill : outline);
        }
      }
      constexpr double kSamples = kSamplesAcross * kSamplesAcross;
      // Each sample counts towards one ink at most, so fill plus outline never exceeds 1.
      coverage.fill[index] = fill / kSamples;
      coverage.outline[index] = outline / kSamples;
    }
  }
  return coverage;
}

std::vector<Bgra> Colourise(const Coverage& coverage, Palette palette) {
  std::vector<Bgra> pixels(coverage.fill.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const double fill = coverage.fill[i];
    const double outline = coverage.outline[i];
    const double alpha = fill + outline;
    // Uncovered pixels keep the all-zero Bgra, which is fully transparent.
    if (alpha <= 0) continue;
    pixels[i] = {Mix(palette.fill.b, fill, palette.outline.b, outline),
                 Mix(palette.fill.g, fill, palette.outline.g, outline),
                 Mix(palette.fill.r, fill, palette.outline.r, outline),
                 static_cast<std::uint8_t>(std::lround(255 * alpha))};
  }
  return pixels;
}

}  // namespace vellora::cursors
