#pragma once

// The fourteen cursor shapes, drawn for each size on its own pixel grid: edges that run across
// or down lie on pixel boundaries, outlines are a pixel wide at 32 and proportionally wider
// above, and each shape knows the pixel of its active point.

#include <string_view>

#include "Raster.h"

namespace vellora::cursors {

enum class Shape {
  AppStart,
  Arrow,
  Cross,
  Hand,
  Help,
  IBeam,
  No,
  Move,
  Nesw,
  Ns,
  Nwse,
  We,
  UpArrow,
  Wait
};

struct Hotspot {
  int x = 0;
  int y = 0;
};

struct ShapeDrawing {
  Drawing drawing;
  Hotspot hotspot;
};

// The shape in a square of `size` pixels.
ShapeDrawing DrawShape(Shape shape, int size);

// The name the shape's resources carry, e.g. "ARROW".
std::string_view ShapeName(Shape shape);

}  // namespace vellora::cursors
