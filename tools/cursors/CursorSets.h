#pragma once

// The cursors the program carries: every shape in three colour sets, each cursor with an image
// at each size, and blank cursors that hide the system's.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "CurFile.h"
#include "CursorShapes.h"

namespace vellora::cursors {

inline constexpr std::array<Shape, 14> kShapes{
    Shape::AppStart, Shape::Arrow, Shape::Cross,   Shape::Hand, Shape::Help,
    Shape::IBeam,    Shape::No,    Shape::Move,    Shape::Nesw, Shape::Ns,
    Shape::Nwse,     Shape::We,    Shape::UpArrow, Shape::Wait};

inline constexpr std::array<int, 2> kSizes{32, 48};

struct ColourSet {
  std::string_view letter;
  Palette palette;
};

inline constexpr std::array<ColourSet, 3> kColourSets{{
    {"W", {{255, 255, 255}, {0, 0, 0}}},
    {"Y", {{255, 255, 0}, {0, 0, 0}}},
    {"B", {{0, 0, 0}, {255, 255, 255}}},
}};

inline constexpr int kBlankCursors = 14;
inline constexpr int kBlankSize = 32;

// A shape drawn at every size, ready to colour.
struct ShapePixels {
  Shape shape = Shape::Arrow;
  std::vector<Hotspot> hotspots;
  std::vector<Coverage> coverages;
};

ShapePixels RasteriseShape(Shape shape);

// The shape's images in the palette, one per size.
std::vector<CursorImage> Colour(const ShapePixels& pixels, Palette palette);

// The file name without extension, e.g. "W_ARROW"; the resource adds "_CUR".
std::string CursorStem(const ColourSet& set, Shape shape);
std::string BlankStem(int number);

}  // namespace vellora::cursors
