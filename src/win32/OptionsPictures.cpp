/*
 * Draws each options picture as vector shapes on a square of 16 units and turns it into a Windows
 * icon. DrawOptionsPicture picks a drawing for each picture, often one shared by several pictures,
 * built from helpers for edged boxes, stars, badges and flags. OptionsPicturePixels renders that
 * drawing at a pixel size into premultiplied 32-bit pixels, and PictureIcon wraps those pixels in
 * an icon with a one-bit mask. Under a contrast theme, InOneColour first gives a picture drawn in
 * one colour the theme's text colour and leaves any other picture as drawn. Later shapes paint
 * over earlier ones, and kClear cuts back through them, so the order of calls in each drawing
 * decides what shows.
 */
#include "win32/OptionsPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>

#include "win32/CheckMarkIcon.h"
#include "win32/ContrastTheme.h"
#include "win32/DibPixelStorage.h"
#include "win32/VectorCanvas.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// Every picture is drawn on the canvas's square of 16 units, inside a clear margin of one unit.
// The width of an ink edge around a shape, and of a line that is a drawing of its own.
constexpr double kEdge = 1.0;
constexpr double kLine = 1.4;

// Darker edge of the Abort cross, as the check mark is edged.
constexpr Colour kDarkRed{0x8E, 0x1B, 0x1B};

// A rounded box with an ink edge.
void Outlined(VectorCanvas& c, double left, double top, double right, double bottom, double radius,
              Colour fill) {
  // The ink box is drawn whole and the fill inset by kEdge on every side, leaving an ink ring one
  // unit wide. The inner radius is clamped at zero: Outlined(c, 3, 7, 13, 15, 0.6, …) gives a fill
  // from (4, 8) to (12, 14) with radius 0, not -0.4.
  c.RoundBox(left, top, right, bottom, radius, kInk);
  c.RoundBox(left + kEdge, top + kEdge, right - kEdge, bottom - kEdge,
             std::max(radius - kEdge, 0.0), fill);
}

// A polygon with an edge centred on its outline.
void OutlinedPolygon(VectorCanvas& c, std::vector<CanvasPoint> points, Colour fill, Colour edge) {
  // The fill comes first so the edge lies on top. The first point is appended to close the
  // outline; the points are taken by value, so the caller's list is untouched. Half of kEdge falls
  // outside the filled shape.
  c.Polygon(points, fill);
  points.push_back(points.front());
  c.Polyline(points, kEdge, edge);
}

// Angles run clockwise from straight up, because y grows downward: 0 degrees gives (cx, cy -
// radius) and 90 gives (cx + radius, cy).
CanvasPoint OnCircle(double cx, double cy, double radius, double degrees) {
  const double angle = degrees * std::numbers::pi / 180;
  return {cx + radius * std::sin(angle), cy - radius * std::cos(angle)};
}

// A star of points tips, the first straight up.
std::vector<CanvasPoint> Star(double cx, double cy, int points, double outer, double inner) {
  // Makes 2 × points vertices, alternating outer and inner radii, spaced 180/points degrees apart.
  // With 5 points the step is 36 degrees, so tips lie at 0, 72, 144, 216 and 288 degrees.
  std::vector<CanvasPoint> star;
  for (int k = 0; k < points * 2; ++k) {
    star.push_back(OnCircle(cx, cy, k % 2 == 0 ? outer : inner, k * 180.0 / points));
  }
  return star;
}

// A round mark over a corner of a picture, with a clear gap around it.
constexpr double kBadgeRadius = 3.5;

// A clear disc 0.9 wider comes first, so a gap opens between the badge and whatever it covers.
void Badge(VectorCanvas& c, CanvasPoint at, Colour colour) {
  c.Disc(at.X, at.Y, kBadgeRadius + 0.9, kClear);
  c.Disc(at.X, at.Y, kBadgeRadius, colour);
}

// Two white diagonals, each reaching 1.3 units from the centre on both axes, fit inside the
// badge's radius of 3.5.
void BadgeCross(VectorCanvas& c, CanvasPoint at) {
  constexpr double kArm = 1.3;
  c.Stroke(at.X - kArm, at.Y - kArm, at.X + kArm, at.Y + kArm, 1.3, kWhite);
  c.Stroke(at.X - kArm, at.Y + kArm, at.X + kArm, at.Y - kArm, 1.3, kWhite);
}

// The plus arms are longer than the cross's, 1.9 against 1.3, because they lie along the axes
// rather than the diagonals.
void BadgePlus(VectorCanvas& c, CanvasPoint at) {
  constexpr double kArm = 1.9;
  c.Stroke(at.X - kArm, at.Y, at.X + kArm, at.Y, 1.3, kWhite);
  c.Stroke(at.X, at.Y - kArm, at.X, at.Y + kArm, 1.3, kWhite);
}

// The handle is stroked first, and the ink disc covers its inner end. The lens, 1.4 units smaller
// in radius, leaves a rim of that width.
void MagnifyingGlass(VectorCanvas& c) {
  c.Stroke(10.4, 10.4, 13.6, 13.6, 2.6, kInk);
  c.Disc(6.6, 6.6, 5.4, kInk);
  c.Disc(6.6, 6.6, 4.0, kLens);
}

// A smaller glass low on the left, leaving the upper right corner to a badge.
constexpr CanvasPoint kGlassBadge{11.5, 4.5};

// Like MagnifyingGlass but moved down and left and made smaller. The badge is drawn last, so its
// clear gap cuts into the rim where they meet.
void GlassWithBadge(VectorCanvas& c, Colour colour) {
  c.Stroke(9.5, 10.7, 12.4, 13.6, 2.6, kInk);
  c.Disc(6, 7.2, 4.8, kInk);
  c.Disc(6, 7.2, 3.5, kLens);
  Badge(c, kGlassBadge, colour);
}

void Gear(VectorCanvas& c) {
  for (int k = 0; k < 8; ++k) {
    const double a = k * 45.0;
    c.Polygon({OnCircle(8, 8, 5, a - 17), OnCircle(8, 8, 7, a - 11), OnCircle(8, 8, 7, a + 11),
               OnCircle(8, 8, 5, a + 17)},
              kInk);
  }
  c.Disc(8, 8, 5.3, kInk);
  c.Disc(8, 8, 3.7, kGrey);
  c.Disc(8, 8, 2.1, kClear);
}

// The three tracks are drawn first so the knobs, set at different x, cover them.
void Sliders(VectorCanvas& c) {
  for (const double y : {3.5, 8.0, 12.5}) c.Stroke(2, y, 14, y, kLine, kInk);
  c.Disc(5, 3.5, 2.0, kBlue);
  c.Disc(11, 8.0, 2.0, kBlue);
  c.Disc(7, 12.5, 2.0, kBlue);
}

// The top bump is drawn before the body, so Outlined hides its lower part. The lens is an ink ring
// around blue with a lighter highlight set up and left of centre.
void Camera(VectorCanvas& c) {
  c.RoundBox(5, 2.5, 11, 6, 1, kInk);
  Outlined(c, 1, 4, 15, 14, 1.8, kGrey);
  c.Box(11.6, 5.6, 13.2, 6.8, kWhite);
  c.Disc(8, 9, 3.9, kInk);
  c.Disc(8, 9, 2.7, kBlue);
  c.Disc(7.1, 8.1, 0.9, kLens);
}

// A sheet of paper filling the bounds, its upper right corner folded over.
void Page(VectorCanvas& c, double left, double top, double right, double bottom) {
  // The fold is 38% of the width: for Page(c, 2.5, 1, 13.5, 15) the width is 11 and the fold 4.18.
  // Each corner is inset by half an edge, so the centred edge stays within the bounds. The ink
  // triangle fills the folded-over corner.
  const double fold = (right - left) * 0.38;
  const double half = kEdge / 2;
  OutlinedPolygon(c,
                  {{left + half, top + half},
                   {right - fold, top + half},
                   {right - half, top + fold},
                   {right - half, bottom - half},
                   {left + half, bottom - half}},
                  kWhite, kInk);
  c.Polygon({{right - fold, top + half}, {right - fold, top + fold}, {right - half, top + fold}},
            kInk);
}

// Three full lines of text and one short line at the top, inside the fold's margin.
void PageLines(VectorCanvas& c) {
  Page(c, 2.5, 1, 13.5, 15);
  for (const double y : {7.0, 9.5, 12.0}) c.Stroke(5.2, y, 10.8, y, 1.1, kBlue);
  c.Stroke(5.2, 4.5, 7.4, 4.5, 1.1, kBlue);
}

// An ink hexagon forms the cover. The two white pages are inset from it, leaving the ink spine
// between x 7.4 and 8.6 and a border round each page. The text strokes slope toward the spine.
void OpenBook(VectorCanvas& c) {
  c.Polygon({{1, 3}, {8, 4.4}, {15, 3}, {15, 13}, {8, 14.6}, {1, 13}}, kInk);
  c.Polygon({{2, 4.3}, {7.4, 5.4}, {7.4, 12.9}, {2, 11.9}}, kWhite);
  c.Polygon({{8.6, 5.4}, {14, 4.3}, {14, 11.9}, {8.6, 12.9}}, kWhite);
  for (const double y : {7.0, 9.3}) {
    c.Stroke(3.3, y, 6.2, y + 0.6, 1.0, kBlue);
    c.Stroke(9.8, y + 0.6, 12.7, y, 1.0, kBlue);
  }
}

// A white strip at the bottom stands for the page edges, with an ink line above it. A thin line at
// x 5 marks the spine, and a pale box on the cover serves as a label.
void ClosedBook(VectorCanvas& c) {
  Outlined(c, 2.5, 1, 13.5, 15, 1.4, kBlue);
  c.Box(3.5, 11.5, 12.5, 14, kWhite);
  c.Stroke(3.5, 11.5, 12.5, 11.5, kEdge, kInk);
  c.Stroke(5, 2, 5, 11, 0.8, kInk);
  c.Box(7, 4, 11, 6.2, kLens);
}

// Every line scales with the radius: for Globe(c, 8, 8, 7) the inner radius is 6 and each line
// about 1.09 wide. The meridian is an ellipse 0.45 as wide as it is high. The two parallels at
// half the inner radius are shortened to 0.75 of it so they stay within the disc.
void Globe(VectorCanvas& c, double cx, double cy, double radius) {
  c.Disc(cx, cy, radius, kInk);
  c.Disc(cx, cy, radius - kEdge, kBlue);
  const double inner = radius - kEdge;
  const double line = inner / 5.5;
  c.EllipseRing(cx, cy, inner * 0.45, inner, line, kLens);
  c.Stroke(cx, cy - inner, cx, cy + inner, line, kLens);
  c.Stroke(cx - inner, cy, cx + inner, cy, line, kLens);
  for (const double y : {cy - inner / 2, cy + inner / 2}) {
    c.Stroke(cx - inner * 0.75, y, cx + inner * 0.75, y, line, kLens);
  }
}

// The tab polygon and the body are in the same amber and overlap, so they read as one shape. The
// gold inner face leaves an amber border one unit wide.
void Folder(VectorCanvas& c) {
  c.Polygon({{1, 3.6}, {1.6, 2.5}, {5.6, 2.5}, {7, 4}, {14.4, 4}, {15, 4.6}, {15, 13}, {1, 13}},
            kAmber);
  c.RoundBox(1, 5.5, 15, 13.5, 1, kAmber);
  c.RoundBox(2, 6.5, 14, 12.5, 0.4, kGold);
}

// The stand's top at y 11 lies behind the screen's lower edge, which ends at 11.5.
void Monitor(VectorCanvas& c) {
  Outlined(c, 1, 2, 15, 11.5, 1.2, kLens);
  c.Polygon({{6.6, 11}, {9.4, 11}, {10, 13.5}, {6, 13.5}}, kInk);
  c.Stroke(4.5, 13.8, 11.5, 13.8, kLine, kInk);
}

// The roof is a polyline two units wide, drawn last so it lies over the wall's top corners.
void House(VectorCanvas& c) {
  Outlined(c, 3, 7, 13, 15, 0.6, kWhite);
  c.Box(6.8, 10, 9.2, 14, kBlue);
  c.Polyline({{2.2, 8.2}, {8, 2.4}, {13.8, 8.2}}, 2, kRed);
}

// A rounded speech bubble with its tail down on the left.
void Bubble(VectorCanvas& c, double left, double top, double right, double bottom, Paint paint) {
  // The tail's triangle starts one unit inside the box, so it joins without a seam and reaches
  // three units below the box.
  c.RoundBox(left, top, right, bottom, 2.2, paint);
  c.Polygon({{left + 2, bottom - 1}, {left + 1.8, bottom + 3}, {left + 5.5, bottom - 1}}, paint);
}

// The inner radius is 35% of the outer, which makes the four points narrow.
void FourPointStar(VectorCanvas& c, double cx, double cy, double radius, Colour colour) {
  c.Polygon(Star(cx, cy, 4, radius, radius * 0.35), colour);
}

// Two right triangles on either side of a dashed axis, the first filled, its mirror image pale:
// drawn for a horizontal flip, and mirrored across the diagonal for a vertical one.
void Flip(VectorCanvas& c, bool horizontal) {
  // For a vertical flip, `at` swaps x and y, which mirrors every point across the diagonal from
  // top left to bottom right.
  const auto at = [horizontal](double x, double y) {
    return horizontal ? CanvasPoint{x, y} : CanvasPoint{y, x};
  };
  OutlinedPolygon(c, {at(6.5, 2.5), at(6.5, 13.5), at(1.5, 13.5)}, kBlue, kInk);
  OutlinedPolygon(c, {at(9.5, 2.5), at(9.5, 13.5), at(14.5, 13.5)}, kLens, kInk);
  // Five dashes along the axis, each 1.6 long with gaps of 1.2: the k-th runs from 1.2 + 2.8k to
  // 2.8 + 2.8k, so the last ends at 14.0.
  for (int k = 0; k < 5; ++k) {
    const CanvasPoint from = at(7.4, 1.2 + k * 2.8);
    const CanvasPoint to = at(8.6, 2.8 + k * 2.8);
    // The box's corners are ordered by min and max, so its left-top is always the smaller corner
    // in either orientation.
    c.Box(std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X),
          std::max(from.Y, to.Y), kInk);
  }
}

// A flag 14 units wide and 9 high across the square, with a thin dark edge. Its top lies on a
// whole unit, so that the Greek stripes fall on whole pixels at 16 pixels.
constexpr double kFlagLeft = 1, kFlagTop = 3, kFlagRight = 15, kFlagBottom = 12;

// Cuts away what was drawn beyond the flag and edges it.
void FlagEdge(VectorCanvas& c) {
  // The four clear boxes cover everything outside 1 to 15 across and 3 to 12 down. This trims, for
  // example, the Union flag's diagonal strokes, whose width carries them past the flag's corners.
  // The frame is then drawn 0.6 wide.
  c.Box(0, 0, 16, kFlagTop, kClear);
  c.Box(0, kFlagBottom, 16, 16, kClear);
  c.Box(0, 0, kFlagLeft, 16, kClear);
  c.Box(kFlagRight, 0, 16, 16, kClear);
  c.RoundFrame(kFlagLeft, kFlagTop, kFlagRight, kFlagBottom, 0, 0.6, kInk);
}

void VerticalTricolour(VectorCanvas& c, Colour left, Colour middle, Colour right) {
  // Each band is 14 / 3, about 4.67 units wide.
  const double third = (kFlagRight - kFlagLeft) / 3;
  c.Box(kFlagLeft, kFlagTop, kFlagLeft + third, kFlagBottom, left);
  c.Box(kFlagLeft + third, kFlagTop, kFlagRight - third, kFlagBottom, middle);
  c.Box(kFlagRight - third, kFlagTop, kFlagRight, kFlagBottom, right);
  FlagEdge(c);
}

// Each diagonal is first stroked white 2.2 wide and then scarlet 0.9 wide over it, leaving a white
// border of 0.65 on each side. The upright cross is drawn after the diagonals so it covers their
// crossing, white 3.2 wide under scarlet 1.8, centred on x 8 and y 7.5.
void UnionFlag(VectorCanvas& c) {
  constexpr Colour kNavy{0x01, 0x21, 0x69};
  constexpr Colour kScarlet{0xC8, 0x10, 0x2E};
  c.Box(kFlagLeft, kFlagTop, kFlagRight, kFlagBottom, kNavy);
  for (const auto& [width, colour] : {std::pair{2.2, kWhite}, std::pair{0.9, kScarlet}}) {
    c.Stroke(kFlagLeft, kFlagTop, kFlagRight, kFlagBottom, width, colour);
    c.Stroke(kFlagLeft, kFlagBottom, kFlagRight, kFlagTop, width, colour);
  }
  const double cx = (kFlagLeft + kFlagRight) / 2, cy = (kFlagTop + kFlagBottom) / 2;
  c.Box(cx - 1.6, kFlagTop, cx + 1.6, kFlagBottom, kWhite);
  c.Box(kFlagLeft, cy - 1.6, kFlagRight, cy + 1.6, kWhite);
  c.Box(cx - 0.9, kFlagTop, cx + 0.9, kFlagBottom, kScarlet);
  c.Box(kFlagLeft, cy - 0.9, kFlagRight, cy + 0.9, kScarlet);
  FlagEdge(c);
}

void GreekFlag(VectorCanvas& c) {
  constexpr Colour kGreekBlue{0x0D, 0x5E, 0xAF};
  // The flag is 9 units high, so each stripe is exactly one unit. The nine stripes alternate from
  // blue, giving five blue and four white.
  const double stripe = (kFlagBottom - kFlagTop) / 9;
  for (int k = 0; k < 9; ++k) {
    c.Box(kFlagLeft, kFlagTop + k * stripe, kFlagRight, kFlagTop + (k + 1) * stripe,
          k % 2 == 0 ? kGreekBlue : kWhite);
  }
  // The canton is a blue square five stripes wide. Its white cross lies in stripe 2 both across
  // and down, so it sits one stripe below the middle of the canton's five and starts two stripes
  // from its left.
  const double canton = 5 * stripe;
  c.Box(kFlagLeft, kFlagTop, kFlagLeft + canton, kFlagTop + canton, kGreekBlue);
  c.Box(kFlagLeft, kFlagTop + 2 * stripe, kFlagLeft + canton, kFlagTop + 3 * stripe, kWhite);
  c.Box(kFlagLeft + 2 * stripe, kFlagTop, kFlagLeft + 3 * stripe, kFlagTop + canton, kWhite);
  FlagEdge(c);
}

}  // namespace

// Each case draws on the canvas in the order shown, and cases that share a drawing fall through to
// it.
void DrawOptionsPicture(OptionsPicture picture, VectorCanvas& c) {
  switch (picture) {
    case OptionsPicture::Settings:
      Gear(c);
      break;
    case OptionsPicture::General:
      Sliders(c);
      break;
    case OptionsPicture::Glass:
      MagnifyingGlass(c);
      break;
    case OptionsPicture::Effects:
      // The wand is an ink stroke, with a short gold stroke laid over its upper end as the tip.
      c.Stroke(2.6, 13.4, 9.4, 6.6, 2.8, kInk);
      c.Stroke(8.2, 7.8, 9.4, 6.6, 2.8, kGold);
      FourPointStar(c, 11.6, 4.4, 3.6, kGold);
      FourPointStar(c, 4.6, 4.2, 2.6, kBlue);
      FourPointStar(c, 12.4, 11.4, 2.6, kBlue);
      break;
    case OptionsPicture::Screenshots:
    case OptionsPicture::Snapshot:
      Camera(c);
      break;
    case OptionsPicture::Hotkeys:
      // Keys of whole units in staggered rows, sharp at 16 pixels.
      Outlined(c, 1, 3, 15, 12, 1.4, kWhite);
      for (const double x : {3.0, 5.0, 7.0, 9.0, 11.0}) {
        c.Box(x, 5, x + 1, 6, kInk);
        c.Box(x + 1, 7, x + 2, 8, kInk);
      }
      c.Box(5, 9, 11, 10, kInk);
      break;
    case OptionsPicture::Profiles:
      // The back card is drawn first, so the front card, ink with a paper inside, covers its lower
      // left.
      c.Box(4, 1.5, 14.5, 10.5, kInk);
      c.Box(5, 2.5, 13.5, 9.5, kPaper);
      c.Box(1.5, 5.5, 12, 14.5, kInk);
      c.Box(2.5, 6.5, 11, 13.5, kPaper);
      c.Disc(5.5, 9.3, 1.5, kBlue);
      c.Stroke(3.8, 12.6, 7.2, 12.6, 1.4, kBlue);
      break;
    case OptionsPicture::Assistance:
      // A figure with open arms in a circle.
      c.Disc(8, 8, 7, kBlue);
      c.Disc(8, 4.3, 1.7, kWhite);
      c.Stroke(3.6, 7, 12.4, 7, 1.6, kWhite);
      c.Stroke(8, 6.5, 8, 10.2, 2, kWhite);
      c.Stroke(8, 10, 5.6, 13.4, 1.6, kWhite);
      c.Stroke(8, 10, 10.4, 13.4, 1.6, kWhite);
      break;
    case OptionsPicture::Visibility:
      // An open eye in a circle.
      c.Disc(8, 8, 7, kBlue);
      c.Polygon({{2.6, 8}, {5, 5.3}, {8, 4.4}, {11, 5.3}, {13.4, 8}, {11, 10.7}, {8, 11.6},
                 {5, 10.7}},
                kWhite);
      c.Disc(8, 8, 2.6, kBlue);
      c.Disc(8, 8, 1.1, kInk);
      break;
    case OptionsPicture::Navigation:
      // A compass in a circle: its needle points up and right.
      c.Disc(8, 8, 7, kBlue);
      // Two triangles share the base across the centre: the white one points up and the pale one
      // down.
      c.Polygon({{8, 2.8}, {9.6, 8}, {6.4, 8}}, kWhite);
      c.Polygon({{8, 13.2}, {9.6, 8}, {6.4, 8}}, kLens);
      c.Disc(8, 8, 1, kInk);
      break;
    case OptionsPicture::Help:
      c.Disc(8, 8, 7, kBlue);
      // The ring forms the question mark's curve. The blue box then covers the ring's lower left,
      // leaving a hook that the short stem continues down.
      c.Ring(8, 6.2, 2.4, 1.7, kWhite);
      c.Box(4.5, 6.2, 8, 9.5, kBlue);
      c.Stroke(8, 8.6, 8, 9.8, 1.7, kWhite);
      c.Disc(8, 12.2, 1.1, kWhite);
      break;
    case OptionsPicture::About:
      c.Disc(8, 8, 7, kBlue);
      c.Disc(8, 4.6, 1.2, kWhite);
      c.Stroke(8, 7.4, 8, 12, 1.9, kWhite);
      break;
    case OptionsPicture::SelectedNode:
      c.Polyline({{5.5, 3}, {10.5, 8}, {5.5, 13}}, 2.6, kBlue);
      break;
    case OptionsPicture::SnapshotBusy:
      Camera(c);
      Badge(c, {11.5, 11.5}, kRed);
      c.Polyline({{11.5, 9.4}, {11.5, 11.7}, {13.1, 12.6}}, 1.2, kWhite);
      break;
    case OptionsPicture::GlassClose:
      GlassWithBadge(c, kRed);
      BadgeCross(c, kGlassBadge);
      break;
    case OptionsPicture::GlassOpen:
      GlassWithBadge(c, kGreen);
      BadgePlus(c, kGlassBadge);
      break;
    case OptionsPicture::RestoreDefaults:
      c.Arc(8, 8.8, 5, 2, 5, 270, kBlue);
      // The triangle forms the arrowhead near the top of the arc.
      c.Polygon({{8.8, 5.9}, {8.8, 1.1}, {4.7, 3.5}}, kBlue);
      break;
    case OptionsPicture::CloseOptions:
      c.RoundBox(1, 2, 15, 14, 1.4, kInk);
      c.Box(2, 3, 14, 5, kBlue);
      c.Box(2, 6, 14, 13, kWhite);
      c.Stroke(6, 7.6, 10, 11.6, 1.5, kRed);
      c.Stroke(6, 11.6, 10, 7.6, 1.5, kRed);
      break;
    case OptionsPicture::CloseProgram:
      // The clear triangle runs from the ring's centre up past its top, cutting a gap for the stem
      // drawn next.
      c.Ring(8, 8.7, 5.2, 1.9, kRed);
      c.Polygon({{8, 8.7}, {4.2, 0}, {11.8, 0}}, kClear);
      c.Stroke(8, 2, 8, 8.2, 1.9, kRed);
      break;
    case OptionsPicture::ReadDocumentation:
    case OptionsPicture::Documentation:
      OpenBook(c);
      break;
    case OptionsPicture::OnlineDocumentation:
      Page(c, 1.5, 1, 10.5, 13);
      for (const double y : {6.0, 8.5}) c.Stroke(3.8, y, 8, y, 1.0, kBlue);
      // The clear disc is 0.9 larger than the globe, so a gap parts the globe from the page
      // beneath it.
      c.Disc(11, 11, 4.9, kClear);
      Globe(c, 11, 11, 4);
      break;
    case OptionsPicture::Support:
      c.Disc(8, 8, 7, kInk);
      c.Disc(8, 8, 6, kWhite);
      // Four red arcs, each spanning 50 degrees, centred on the top, right, bottom and left.
      for (const double a : {0.0, 90.0, 180.0, 270.0}) c.Arc(8, 8, 4.4, 3.2, a - 25, a + 25, kRed);
      c.Disc(8, 8, 2.9, kInk);
      c.Disc(8, 8, 1.9, kClear);
      break;
    case OptionsPicture::Email:
      Outlined(c, 1, 3, 15, 13, 1.2, kWhite);
      // The pale triangle is the envelope's flap, and the polyline over it draws the flap's edge.
      c.Polygon({{2, 4}, {8, 8.8}, {14, 4}}, kLens);
      c.Polyline({{2.2, 4.4}, {8, 9}, {13.8, 4.4}}, kEdge, kInk);
      break;
    case OptionsPicture::Forum:
      Bubble(c, 1, 1.5, 11, 8.5, kBlue);
      // A clear box one unit larger than the second bubble cuts a gap where it overlaps the first.
      // The ink box, tail and white inside then form the second bubble, with three dots across its
      // middle.
      c.RoundBox(4, 5, 16, 13.5, 3, kClear);
      c.RoundBox(5, 6, 15, 12.5, 2.2, kInk);
      c.Polygon({{10, 12}, {13, 15}, {13, 12}}, kInk);
      c.RoundBox(6, 7, 14, 11.5, 1.2, kWhite);
      for (const double x : {7.8, 10.0, 12.2}) c.Disc(x, 9.25, 0.8, kInk);
      break;
    case OptionsPicture::OfficialPage:
      House(c);
      break;
    case OptionsPicture::Download:
      // The tray's open top is made by the polyline's two end segments, which stop at y 10.
      c.Polyline({{2, 10}, {2, 14}, {14, 14}, {14, 10}}, 1.6, kInk);
      c.Stroke(8, 2.4, 8, 7.5, 2.4, kBlue);
      c.Polygon({{4, 6.8}, {12, 6.8}, {8, 11.2}}, kBlue);
      break;
    case OptionsPicture::Folder:
    case OptionsPicture::OutputPath:
      Folder(c);
      break;
    case OptionsPicture::Confirm:
      DrawCheckMark(c);
      break;
    case OptionsPicture::Abort:
      // As thick as the check mark, and edged like it.
      for (const auto& [width, colour] : {std::pair{4.18, kDarkRed}, std::pair{2.74, kRed}}) {
        c.Stroke(3.4, 3.4, 12.6, 12.6, width, colour);
        c.Stroke(3.4, 12.6, 12.6, 3.4, width, colour);
      }
      break;
    case OptionsPicture::HotkeyKey:
      c.RoundBox(1.5, 1.5, 14.5, 14.5, 2.6, kInk);
      c.RoundBox(2.5, 2.5, 13.5, 13.5, 1.8, kGrey);
      c.RoundBox(3.5, 3, 12.5, 11, 1.4, kWhite);
      break;
    case OptionsPicture::Dimension:
      c.Stroke(4.5, 11.5, 11.5, 4.5, 1.8, kBlue);
      c.Polygon({{14, 2}, {14, 8}, {8, 2}}, kBlue);
      c.Polygon({{2, 14}, {2, 8}, {8, 14}}, kBlue);
      break;
    case OptionsPicture::Position:
      c.Ring(8, 8, 4.6, kLine, kInk);
      c.Stroke(8, 1.8, 8, 5, kLine, kInk);
      c.Stroke(8, 11, 8, 14.2, kLine, kInk);
      c.Stroke(1.8, 8, 5, 8, kLine, kInk);
      c.Stroke(11, 8, 14.2, 8, kLine, kInk);
      c.Disc(8, 8, 1.6, kRed);
      break;
    case OptionsPicture::Refresh:
      c.Disc(8, 8, 7, kInk);
      c.Disc(8, 8, 5.8, kWhite);
      c.Polyline({{8, 4}, {8, 8}, {10.8, 9.8}}, kLine, kInk);
      c.Disc(8, 8, 1, kBlue);
      break;
    case OptionsPicture::Zoom:
      MagnifyingGlass(c);
      c.Stroke(4.3, 6.6, 8.9, 6.6, 1.5, kBlue);
      c.Stroke(6.6, 4.3, 6.6, 8.9, 1.5, kBlue);
      break;
    case OptionsPicture::ActiveZone:
      // Dashes two units long with gaps of one, on whole units.
      c.RoundFrame(1, 2, 15, 13, 0, kEdge, kInk);
      for (const double x : {3.0, 6.0, 9.0, 12.0}) c.Box(x, 0, x + 1, 16, kClear);
      for (const double y : {4.0, 7.0, 10.0}) c.Box(0, y, 16, y + 1, kClear);
      c.Box(2, 3, 14, 12, kLens);
      break;
    case OptionsPicture::Quality:
      // Five-pointed star with outer radius 6.6 and inner 3.2, its centre set 0.6 below the
      // square's.
      OutlinedPolygon(c, Star(8, 8.6, 5, 6.6, 3.2), kGold, kAmber);
      break;
    case OptionsPicture::Border:
      c.RoundBox(1, 1, 15, 15, 1.5, kInk);
      c.RoundBox(2, 2, 14, 14, 0.6, kBlue);
      c.Box(5, 5, 11, 11, kInk);
      c.Box(6, 6, 10, 10, kLens);
      break;
    case OptionsPicture::Other:
      for (const double x : {3.3, 8.0, 12.7}) c.Disc(x, 8, 2.1, kInk);
      break;
    case OptionsPicture::KeyboardFocus:
      // A button within the dotted frame of the keyboard focus.
      c.RoundBox(3.5, 5, 12.5, 11, 1.4, kInk);
      c.RoundBox(4.5, 6, 11.5, 10, 0.8, kLens);
      // The dots on the top row and the bottom row are offset by one unit from each other, as are
      // those on the left and right edges.
      for (const double x : {1.0, 3.0, 5.0, 7.0, 9.0, 11.0, 13.0}) {
        c.Box(x, 2, x + 1, 3, kBlue);
        c.Box(x + 1, 13, x + 2, 14, kBlue);
      }
      for (const double y : {4.0, 6.0, 8.0, 10.0}) {
        c.Box(1, y, 2, y + 1, kBlue);
        c.Box(14, y + 1, 15, y + 2, kBlue);
      }
      break;
    case OptionsPicture::ColourFilter:
      // Three overlapping discs of the primaries.
      c.Disc(6, 6, 4.2, kRed);
      c.Disc(10, 6, 4.2, kGreen);
      c.Disc(8, 10, 4.2, kBlue);
      break;
    case OptionsPicture::Crosshairs:
      // Two lines that leave a gap around a point.
      for (const double from : {1.5, 10.5}) {
        // Each arm is 4 units long, from 1.5 to 5.5 and from 10.5 to 14.5, leaving a gap from 5.5
        // to 10.5 around the central dot.
        c.Box(from, 6.5, from + 4, 9.5, kRed);
        c.Box(6.5, from, 9.5, from + 4, kRed);
      }
      c.Disc(8, 8, 1.2, kInk);
      break;
    case OptionsPicture::ColourAdjust:
      for (int k = 0; k < 8; ++k) {
        // Eight rays 45 degrees apart, each from radius 5.4 to 6.4, outside the ink disc of 4.2.
        const CanvasPoint from = OnCircle(8, 8, 5.4, k * 45.0), to = OnCircle(8, 8, 6.4, k * 45.0);
        c.Stroke(from.X, from.Y, to.X, to.Y, 1.3, kInk);
      }
      c.Disc(8, 8, 4.2, kInk);
      c.Disc(8, 8, 3.2, kWhite);
      c.Arc(8, 8, 1.6, 3.2, 0, 180, kInk);
      break;
    case OptionsPicture::Region:
      c.Box(3.5, 3.5, 12.5, 12.5, kLens);
      c.RoundFrame(3, 3, 13, 13, 0, kEdge, kInk);
      for (const double x : {3.5, 12.5}) {
        for (const double y : {3.5, 12.5}) {
          // A 3 by 3 ink handle with a 1 by 1 white centre sits on each corner of the frame.
          c.Box(x - 1.5, y - 1.5, x + 1.5, y + 1.5, kInk);
          c.Box(x - 0.5, y - 0.5, x + 0.5, y + 0.5, kWhite);
        }
      }
      break;
    case OptionsPicture::Format:
      Page(c, 2.5, 1, 13.5, 15);
      c.Polygon({{4, 14}, {7.2, 8.5}, {9.2, 11.2}, {10.4, 9.8}, {12.5, 14}}, kGreen);
      c.Disc(6.4, 5.4, 1.5, kGold);
      break;
    case OptionsPicture::Flash:
      OutlinedPolygon(c, {{9.8, 1.5}, {3.5, 9}, {7.4, 9}, {5.8, 14.5}, {12.5, 6.6}, {8.6, 6.6}},
                      kGold, kAmber);
      break;
    case OptionsPicture::Offline:
      Monitor(c);
      break;
    case OptionsPicture::Online:
      Globe(c, 8, 8, 7);
      break;
    case OptionsPicture::Quick:
      PageLines(c);
      break;
    case OptionsPicture::Full:
      ClosedBook(c);
      break;
    case OptionsPicture::Version:
      OutlinedPolygon(c, {{1.5, 8}, {5.5, 3.5}, {14.5, 3.5}, {14.5, 12.5}, {5.5, 12.5}}, kBlue,
                      kInk);
      c.Disc(5.4, 8, 1.2, kWhite);
      c.Stroke(8.5, 6.5, 12.5, 6.5, 1.1, kWhite);
      c.Stroke(8.5, 9.5, 11.5, 9.5, 1.1, kWhite);
      break;
    case OptionsPicture::Translations:
      Bubble(c, 1, 1.5, 15, 11.5, kBlue);
      c.Polyline({{5, 9.8}, {8, 3.4}, {11, 9.8}}, 1.6, kWhite);
      c.Stroke(6.4, 7.4, 9.6, 7.4, 1.4, kWhite);
      break;
    case OptionsPicture::Grayscale:
      c.RoundBox(1.5, 1.5, 14.5, 14.5, 2, kInk);
      c.GradientBox(2.5, 2.5, 13.5, 13.5, 1.2, kWhite, {0x30, 0x30, 0x30});
      break;
    case OptionsPicture::Negative:
      Outlined(c, 1.5, 1.5, 14.5, 14.5, 2, kWhite);
      // The right half is ink. The two half discs then swap colours across the middle, white over
      // the ink and ink over the white.
      c.Box(8, 2.5, 13.5, 13.5, kInk);
      c.Arc(8, 8, 1.75, 3.5, 180, 360, kInk);
      c.Arc(8, 8, 1.75, 3.5, 0, 180, kWhite);
      break;
    case OptionsPicture::FlipHorizontal:
      Flip(c, true);
      break;
    case OptionsPicture::FlipVertical:
      Flip(c, false);
      break;
    case OptionsPicture::WebDesigner:
      c.Stroke(3.4, 12.6, 9.4, 6.6, 2.8, kInk);
      c.Stroke(3.9, 12.1, 8.8, 7.2, 1.0, kLens);
      c.Stroke(8, 5.3, 10.7, 8, 2, kInk);
      c.Stroke(10.6, 5.4, 12.4, 3.6, 3.8, kBlue);
      c.Disc(2.4, 14, 0.9, kBlue);
      break;
    case OptionsPicture::FlagEnglish:
      UnionFlag(c);
      break;
    case OptionsPicture::FlagFrench:
      VerticalTricolour(c, {0x00, 0x55, 0xA4}, kWhite, {0xEF, 0x41, 0x35});
      break;
    case OptionsPicture::FlagGreek:
      GreekFlag(c);
      break;
    case OptionsPicture::FlagItalian:
      VerticalTricolour(c, {0x00, 0x92, 0x46}, kWhite, {0xCE, 0x2B, 0x37});
      break;
  }
}

// The canvas is size pixels on a side, so one unit is size / 16 pixels. The result is
// premultiplied, with the alpha in the top byte.
std::vector<std::uint32_t> OptionsPicturePixels(OptionsPicture picture, int size) {
  VectorCanvas canvas(size);
  DrawOptionsPicture(picture, canvas);
  return canvas.Premultiplied();
}

// The first pass finds the first showing pixel and compares each later showing pixel with it,
// channel by channel. One channel more than kSameColour apart returns the pixels as drawn. Only if
// none differs does the second pass recolour. With no showing pixel at all, every pixel is
// recoloured.
std::vector<std::uint32_t> InOneColour(std::vector<std::uint32_t> pixels, std::uint32_t colour) {
  // A pixel shows from this alpha on; below it the edge's blending would blur the colours.
  constexpr std::uint32_t kShowing = 64;
  // Smoothing leaves a colour a little off on its edge pixels.
  constexpr int kSameColour = 24;
  const auto unpremultiplied = [](std::uint32_t pixel, int shift) {
    const std::uint32_t alpha = pixel >> 24;
    // Undoes the premultiplication: a channel of 100 at alpha 200 gives 100 × 255 / 200 = 127. The
    // caller only calls it for pixels with alpha of kShowing or more, so the alpha is never zero.
    return static_cast<int>(((pixel >> shift) & 0xFF) * 255 / alpha);
  };
  std::optional<std::uint32_t> first;
  for (const std::uint32_t pixel : pixels) {
    if ((pixel >> 24) < kShowing) continue;
    if (!first) {
      first = pixel;
      continue;
    }
    for (const int shift : {0, 8, 16}) {
      if (std::abs(unpremultiplied(pixel, shift) - unpremultiplied(*first, shift)) > kSameColour) {
        return pixels;
      }
    }
  }
  // Every pixel keeps its alpha and takes the colour scaled by it, so edges stay smooth. A channel
  // of 255 at alpha 128 becomes 128.
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    std::uint32_t recoloured = alpha << 24;
    for (const int shift : {0, 8, 16})
      recoloured |= (((colour >> shift) & 0xFF) * alpha / 255) << shift;
    pixel = recoloured;
  }
  return pixels;
}

// Under a contrast theme a picture of one colour takes the theme's text colour.
PictureIcon::PictureIcon(OptionsPicture picture, int size)
    : PictureIcon(ContrastThemeOn()
                      ? InOneColour(OptionsPicturePixels(picture, size), ThemeTextColour())
                      : OptionsPicturePixels(picture, size),
                  size, size) {}

// pixels must hold width × height entries in rows from the top, because the DIB is top-down and is
// filled by one memcpy.
PictureIcon::PictureIcon(const std::vector<std::uint32_t>& pixels, int width, int height) {
  void* bits = nullptr;
  const HBITMAP colour = CreateTopDownDib(nullptr, width, height, &bits);
  if (colour == nullptr) ThrowLastError("CreateDIBSection");
  std::memcpy(bits, pixels.data(), pixels.size() * sizeof(pixels[0]));

  // Where the system draws without the alpha channel, the mask keeps the clear parts clear: a
  // set bit lets the background through. Rows of a monochrome bitmap are padded to 16 bits.
  const int rowBytes = (width + 15) / 16 * 2;
  std::vector<BYTE> maskBits(static_cast<std::size_t>(rowBytes) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels below half alpha are marked in the mask, the leftmost pixel of a byte in its high
      // bit: x = 9 sets bit 0x40 of byte 1.
      if (pixels[static_cast<std::size_t>(y) * width + x] >> 24 < 128) {
        maskBits[static_cast<std::size_t>(y) * rowBytes + x / 8] |=
            static_cast<BYTE>(0x80 >> (x % 8));
      }
    }
  }
  const HBITMAP mask = CreateBitmap(width, height, 1, 1, maskBits.data());
  // The colour bitmap is deleted before throwing, so a failed mask does not leave it behind.
  if (mask == nullptr) {
    DeleteObject(colour);
    ThrowLastError("CreateBitmap");
  }
  // TRUE makes an icon rather than a cursor, so the hotspot fields are ignored.
  ICONINFO parts{TRUE, 0, 0, mask, colour};
  icon_ = CreateIconIndirect(&parts);
  // The error code is saved before DeleteObject can overwrite it, and restored so ThrowLastError
  // reports the failure of CreateIconIndirect.
  const DWORD error = GetLastError();
  // The icon holds its own copies of the bitmaps, so both are deleted here whether or not it was
  // made.
  DeleteObject(mask);
  DeleteObject(colour);
  if (icon_ == nullptr) {
    SetLastError(error);
    ThrowLastError("CreateIconIndirect");
  }
}

// The icon made by the constructor is owned by this object and destroyed with it.
PictureIcon::~PictureIcon() { DestroyIcon(icon_); }

}  // namespace vellora::win32
