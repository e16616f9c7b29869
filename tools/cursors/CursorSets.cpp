/*
 * Rasterises each shape once per entry of kSizes, keeping each size's hotspot and coverage at the
 * same index. Colour then turns that coverage into palette-coloured CursorImages, one per size.
 * The stems build file and resource names from a set letter, a shape name or a blank's number.
 */
#include "CursorSets.h"

namespace vellora::cursors {

ShapePixels RasteriseShape(Shape shape) {
  ShapePixels pixels{shape, {}, {}};
  for (const int size : kSizes) {
    const ShapeDrawing drawing = DrawShape(shape, size);
    pixels.hotspots.push_back(drawing.hotspot);
    pixels.coverages.push_back(Rasterise(drawing.drawing, size));
  }
  return pixels;
}

std::vector<CursorImage> Colour(const ShapePixels& pixels, Palette palette) {
  std::vector<CursorImage> images;
  // Indexes hotspots by the coverage index, relying on RasteriseShape having filled both vectors
  // in step.
  for (std::size_t i = 0; i < pixels.coverages.size(); ++i) {
    const Coverage& coverage = pixels.coverages[i];
    images.push_back(
        {coverage.size, pixels.hotspots[i].x, pixels.hotspots[i].y, Colourise(coverage, palette)});
  }
  return images;
}

std::string CursorStem(const ColourSet& set, Shape shape) {
  return std::string(set.letter) + "_" + std::string(ShapeName(shape));
}

std::string BlankStem(int number) { return "BLANK" + std::to_string(number); }

}  // namespace vellora::cursors
