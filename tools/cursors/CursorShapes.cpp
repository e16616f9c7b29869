#include "CursorShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace vellora::cursors {
namespace {

// A size's pixel grid. Designs give lengths for 32 pixels; the grid scales them and puts the
// edges that matter on pixel boundaries. Shapes centre on the middle pixel when the grid's line
// is an odd number of pixels wide, and on the corner between the middle four when it is even.
struct Grid {
  explicit Grid(int pixels)
      : size(pixels),
        scale(pixels / 32.0),
        rim(scale),
        margin(std::ceil(rim)),
        line(std::round(scale)),
        centre(pixels / 2 - std::fmod(line, 2) / 2) {}

  // Scaled and rounded to whole pixels.
  double Whole(double design) const { return std::round(design * scale); }
  // Scaled to whole pixels, odd or even as the line is, so that it centres like the line.
  double Across(double design) const {
    return std::max(line, 2 * std::round((design * scale - line) / 2) + line);
  }
  // Scaled from the centre to the nearest pixel boundary.
  double FromCentre(double design) const {
    const double offset = centre - std::floor(centre);
    return std::round(design * scale - offset) + offset;
  }
  double Scaled(double design) const { return design * scale; }

  int size;
  double scale;
  // The outline's width.
  double rim;
  // Room for the outline at the edge of the square.
  double margin;
  // The width of thin strokes.
  double line;
  // Where centred shapes centre.
  double centre;
};

Layer Filled(Region region, const Grid& grid) { return {std::move(region), Ink::Fill, grid.rim}; }
Layer Inked(Region region) { return {std::move(region), Ink::Outline, 0}; }

Hotspot CentreHotspot(const Grid& grid) {
  const int centre = static_cast<int>(std::floor(grid.centre));
  return {centre, centre};
}

// The arrow: its tip in the top left corner, the left side straight down, the other side at 45
// degrees, and a tail leaning right, two pixels down for one across.
Region ArrowRegion(const Grid& grid) {
  const Point tip{grid.margin, grid.margin};
  const Point foot = tip + Point{0, grid.Whole(16)};
  const Point notch = foot + Point{grid.Whole(4), -grid.Whole(4)};
  const Point wing = tip + Point{grid.Whole(11), grid.Whole(11)};
  const double width = grid.Whole(3);
  const Point wingInner{notch.x + width + (wing.y - notch.y) / 2, wing.y};
  const Point tailEnd = notch + grid.Whole(3) * Point{1, 2};
  return Polygon(
      {tip, foot, notch, tailEnd, tailEnd + 0.4 * width * Point{2, -1}, wingInner, wing});
}

// The first pixel row or column mostly covered by an outline whose shape starts at the margin.
int OutlineStart(const Grid& grid) {
  return static_cast<int>(std::floor(grid.margin - grid.rim / 2));
}

Hotspot ArrowHotspot(const Grid& grid) { return {OutlineStart(grid), OutlineStart(grid)}; }

// An hourglass between caps, its bulbs straight at the caps and narrowing to the neck, with
// sand left in the upper bulb and a heap in the lower one.
void AddHourglass(Drawing& drawing, const Grid& grid, Point topLeft, Point bottomRight) {
  const double cap = std::max(grid.line, std::round((bottomRight.y - topLeft.y) / 10));
  const double inset = grid.Whole(1);
  const double middle = (topLeft.x + bottomRight.x) / 2;
  const double waist = (topLeft.y + bottomRight.y) / 2;
  const double neck = grid.Scaled(1);
  const double upper = topLeft.y + cap;
  const double lower = bottomRight.y - cap;
  const double shoulder = 0.3 * (waist - upper);
  const double left = topLeft.x + inset;
  const double right = bottomRight.x - inset;
  const Region upperBulb = Polygon({{left, upper},
                                    {right, upper},
                                    {right, upper + shoulder},
                                    {middle + neck, waist},
                                    {middle - neck, waist},
                                    {left, upper + shoulder}});
  const Region lowerBulb = Polygon({{middle - neck, waist},
                                    {middle + neck, waist},
                                    {right, lower - shoulder},
                                    {right, lower},
                                    {left, lower},
                                    {left, lower - shoulder}});
  drawing.push_back(Filled(Union({upperBulb, lowerBulb}), grid));
  drawing.push_back(Filled(Union({Rectangle(topLeft, {bottomRight.x, upper}),
                                  Rectangle({topLeft.x, lower}, bottomRight)}),
                           grid));
  const double clearance = grid.Scaled(1);
  const double bulb = waist - upper;
  drawing.push_back(Inked(
      Union({Intersection(Shrunk(upperBulb, clearance),
                          Rectangle({topLeft.x, waist - 0.55 * bulb}, {bottomRight.x, waist})),
             Intersection(Shrunk(lowerBulb, clearance),
                          Rectangle({topLeft.x, lower - 0.4 * bulb}, bottomRight)),
             Stroke({middle, waist}, {middle, lower - 0.3 * bulb}, grid.Scaled(0.5))})));
}

ShapeDrawing Arrow(const Grid& grid) {
  return {{Filled(ArrowRegion(grid), grid)}, ArrowHotspot(grid)};
}

ShapeDrawing AppStart(const Grid& grid) {
  ShapeDrawing shape = Arrow(grid);
  const Point topLeft{grid.margin + grid.Whole(13), grid.margin + grid.Whole(14)};
  AddHourglass(shape.drawing, grid, topLeft, topLeft + Point{grid.Whole(11), grid.Whole(15)});
  return shape;
}

ShapeDrawing Help(const Grid& grid) {
  ShapeDrawing shape = Arrow(grid);
  const double stroke = grid.Whole(2);
  const double x = grid.margin + grid.Whole(18) + std::fmod(stroke, 2) / 2;
  const double top = grid.margin + grid.Scaled(6);
  const double radius = grid.Scaled(3.2);
  const Point bowl{x, top + radius};
  const double half = stroke / 2;
  // Where the bowl turns into the neck, below its right-hand side.
  const double hookDegrees = 45;
  const double hookRadians = hookDegrees * std::numbers::pi / 180;
  const Point hook = bowl + radius * Point{std::cos(hookRadians), std::sin(hookRadians)};
  const double stemTop = bowl.y + radius + grid.Scaled(1.5);
  const double stemBottom = stemTop + grid.Scaled(1.5);
  shape.drawing.push_back(
      Filled(Union({ArcStroke(bowl, radius, 180, 360 + hookDegrees, half),
                    Stroke(hook, {x, stemTop}, half), Stroke({x, stemTop}, {x, stemBottom}, half),
                    Disc({x, stemBottom + grid.Scaled(3.5)}, grid.Scaled(1.4))}),
             grid));
  return shape;
}

ShapeDrawing Cross(const Grid& grid) {
  const double c = grid.centre;
  const double arm = grid.FromCentre(10);
  const double half = grid.line / 2;
  return {{Filled(Union({Rectangle({c - arm, c - half}, {c + arm, c + half}),
                         Rectangle({c - half, c - arm}, {c + half, c + arm})}),
                  grid)},
          CentreHotspot(grid)};
}

ShapeDrawing IBeam(const Grid& grid) {
  const double c = grid.centre;
  const double reach = grid.FromCentre(9);
  const double serif = grid.Across(7) / 2;
  const double stem = grid.line / 2;
  const double thick = grid.line;
  return {{Filled(Union({Rectangle({c - stem, c - reach}, {c + stem, c + reach}),
                         Rectangle({c - serif, c - reach}, {c + serif, c - reach + thick}),
                         Rectangle({c - serif, c + reach - thick}, {c + serif, c + reach})}),
                  grid)},
          CentreHotspot(grid)};
}

ShapeDrawing No(const Grid& grid) {
  const Point c{grid.centre, grid.centre};
  const double outer = grid.Scaled(9);
  const double inner = outer - grid.Scaled(2.5);
  const Point slant = inner * Point{std::sqrt(0.5), std::sqrt(0.5)};
  return {{Filled(Union({Minus(Disc(c, outer), Disc(c, inner)),
                         Stroke(c - slant, c + slant, grid.Scaled(1.25))}),
                  grid)},
          CentreHotspot(grid)};
}

// A double arrow up and down through the centre: tips `reach` from the centre and as wide as
// the stem, heads `head` wide on each side with sides at 45 degrees.
Region DoubleArrowRegion(const Grid& grid, double reach, double head) {
  const double c = grid.centre;
  const double stem = grid.line / 2;
  const double top = c - reach;
  const double bottom = c + reach;
  const double slope = head - stem;
  return Polygon({{c - stem, top},
                  {c + stem, top},
                  {c + head, top + slope},
                  {c + stem, top + slope},
                  {c + stem, bottom - slope},
                  {c + head, bottom - slope},
                  {c + stem, bottom},
                  {c - stem, bottom},
                  {c - head, bottom - slope},
                  {c - stem, bottom - slope},
                  {c - stem, top + slope},
                  {c - head, top + slope}});
}

ShapeDrawing Straight(const Grid& grid, double degrees) {
  const Point c{grid.centre, grid.centre};
  const Region upDown = DoubleArrowRegion(grid, grid.FromCentre(10), grid.FromCentre(4));
  return {{Filled(Turned(upDown, c, degrees), grid)}, CentreHotspot(grid)};
}

// A double arrow from the top left corner to the bottom right one, or mirrored from the top
// right to the bottom left: its heads are right angles with sides along the pixel rows and
// columns, its stem edges meet pixel corners.
ShapeDrawing Diagonal(const Grid& grid, bool mirrored) {
  const double c = grid.centre;
  const double k = grid.FromCentre(7);
  const double h = grid.Whole(7);
  const double e = grid.line;
  const std::vector<Point> corners{{-k, -k},
                                   {-k + h, -k},
                                   {(h - 2 * k + e) / 2, (h - 2 * k - e) / 2},
                                   {(2 * k - h + e) / 2, (2 * k - h - e) / 2},
                                   {k, k - h},
                                   {k, k},
                                   {k - h, k},
                                   {(2 * k - h - e) / 2, (2 * k - h + e) / 2},
                                   {(h - 2 * k - e) / 2, (h - 2 * k + e) / 2},
                                   {-k, -k + h}};
  std::vector<Point> placed;
  for (const Point corner : corners)
    placed.push_back({c + (mirrored ? -corner.x : corner.x), c + corner.y});
  return {{Filled(Polygon(std::move(placed)), grid)}, CentreHotspot(grid)};
}

ShapeDrawing Move(const Grid& grid) {
  const Point c{grid.centre, grid.centre};
  const Region upDown = DoubleArrowRegion(grid, grid.FromCentre(10), grid.FromCentre(3.5));
  return {{Filled(Union({upDown, Turned(upDown, c, 90)}), grid)}, CentreHotspot(grid)};
}

ShapeDrawing UpArrow(const Grid& grid) {
  const double c = grid.centre;
  const double top = grid.margin;
  const double tip = grid.line / 2;
  const double head = grid.FromCentre(5);
  const double slope = head - tip;
  const double stem = grid.Across(3) / 2;
  const double bottom = top + grid.Whole(20);
  return {{Filled(Polygon({{c - tip, top},
                           {c + tip, top},
                           {c + head, top + slope},
                           {c + stem, top + slope},
                           {c + stem, bottom},
                           {c - stem, bottom},
                           {c - stem, top + slope},
                           {c - head, top + slope}}),
                  grid)},
          {CentreHotspot(grid).x, OutlineStart(grid)}};
}

// A hand pointing up with the index finger, the other fingers folded beside it and the thumb
// out to the left; the gaps between the fingers are outline.
ShapeDrawing Hand(const Grid& grid) {
  const double width = grid.Whole(3);
  const double gap = std::floor(grid.scale);
  const double left = grid.Whole(6);
  const double tops[] = {grid.margin, grid.Whole(8), grid.Whole(9), grid.Whole(11)};
  const double knuckles = grid.Whole(14);
  std::vector<Region> parts;
  for (int finger = 0; finger < 4; ++finger) {
    const double x = left + finger * (width + gap) + width / 2;
    parts.push_back(Stroke({x, tops[finger] + width / 2}, {x, knuckles + width}, width / 2));
  }
  const double right = left + 4 * width + 3 * gap;
  const double wrist = grid.size - grid.Whole(5);
  const double heel = wrist - grid.Whole(4);
  const double inward = grid.Whole(2);
  parts.push_back(Polygon({{left, knuckles},
                           {right, knuckles},
                           {right, heel - inward},
                           {right - inward, heel},
                           {right - inward, wrist},
                           {left + grid.Whole(3), wrist},
                           {left + grid.Whole(3), heel},
                           {left, knuckles + grid.Whole(4)}}));
  parts.push_back(
      Stroke({grid.Scaled(2.5), grid.Scaled(13)}, {left + grid.Scaled(2), heel}, grid.Scaled(1.5)));
  const int finger = static_cast<int>(left + width / 2);
  return {{Filled(Union(std::move(parts)), grid)}, {finger, OutlineStart(grid)}};
}

ShapeDrawing Wait(const Grid& grid) {
  const double c = grid.centre;
  const double halfWidth = grid.Across(15) / 2;
  const double halfHeight = grid.Across(21) / 2;
  ShapeDrawing shape{{}, CentreHotspot(grid)};
  AddHourglass(shape.drawing, grid, {c - halfWidth, c - halfHeight},
               {c + halfWidth, c + halfHeight});
  return shape;
}

}  // namespace

ShapeDrawing DrawShape(Shape shape, int size) {
  const Grid grid(size);
  switch (shape) {
    case Shape::AppStart:
      return AppStart(grid);
    case Shape::Arrow:
      return Arrow(grid);
    case Shape::Cross:
      return Cross(grid);
    case Shape::Hand:
      return Hand(grid);
    case Shape::Help:
      return Help(grid);
    case Shape::IBeam:
      return IBeam(grid);
    case Shape::No:
      return No(grid);
    case Shape::Move:
      return Move(grid);
    case Shape::Nesw:
      return Diagonal(grid, true);
    case Shape::Ns:
      return Straight(grid, 0);
    case Shape::Nwse:
      return Diagonal(grid, false);
    case Shape::We:
      return Straight(grid, 90);
    case Shape::UpArrow:
      return UpArrow(grid);
    case Shape::Wait:
      return Wait(grid);
  }
  return {};
}

std::string_view ShapeName(Shape shape) {
  switch (shape) {
    case Shape::AppStart:
      return "APPSTART";
    case Shape::Arrow:
      return "ARROW";
    case Shape::Cross:
      return "CROSS";
    case Shape::Hand:
      return "HAND";
    case Shape::Help:
      return "HELP";
    case Shape::IBeam:
      return "IBEAM";
    case Shape::No:
      return "NO";
    case Shape::Move:
      return "MOVE";
    case Shape::Nesw:
      return "NESW";
    case Shape::Ns:
      return "NS";
    case Shape::Nwse:
      return "NWSE";
    case Shape::We:
      return "WE";
    case Shape::UpArrow:
      return "UPARROW";
    case Shape::Wait:
      return "WAIT";
  }
  return {};
}

}  // namespace vellora::cursors
