/*
 * Checks the glass's geometry as pure functions. ComputeGlassRects turns a GeometryInput (glass
 * size, zoom, border distance, zone and tracked point) into three rectangles, and each case
 * compares all three at once. With the defaults their widths are 142, 150 and 300, which shows the
 * order core, source, glass. A table of cases covers edges, negative zone origins, rounding and
 * precision, and a separate test checks only the sizes. ParseZoneValue and LayOutGlass, which
 * frames the image with four border strips, are tested on their own.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "glass/GlassGeometry.h"

namespace vellora {
namespace {

struct GeometryCase {
  const char* why;
  GeometryInput input;
  GlassRects expected;
};

// Rect{} takes the four edges (left, top, right, bottom), unlike Rect::FromSize, so this zone is
// 1920 by 1080 from the origin.
constexpr Rect kFullHd{0, 0, 1920, 1080};

// With the defaults the source is round(300 / 2) = 150 wide and the core is 150 − 2·4 = 142 wide,
// the sizes most cases below expect.
GeometryInput Input(Point track, Rect zone = kFullHd, int w = 300, int h = 300, Real z = 2,
                    int d = 4) {
  return {.GlassWidth = w,
          .GlassHeight = h,
          .Zoom = z,
          .BorderDistance = d,
          .Zone = zone,
          .TrackPoint = track};
}

TEST(GlassGeometry, Cases) {
  // In the first case the 142-pixel core is centred on 960 and runs from 889 to 1031. The source
  // adds 4 on each side, 885 to 1035, and the 300-pixel glass is centred on the same place, 810 to
  // 1110. In every case the core and source keep the widths their sizes give them. Near an edge
  // the glass stops at the zone's edge, as at 30 and 1900, but a zone narrower than the glass
  // leaves the glass wider than the zone.
  const GeometryCase cases[] = {
      {"centred away from the edges",
       Input({960, 540}),
       {{889, 469, 1031, 611}, {885, 465, 1035, 615}, {810, 390, 1110, 690}}},
      {"near the left edge the core's left edge sits on the point",
       Input({30, 540}),
       {{30, 469, 172, 611}, {26, 465, 176, 615}, {0, 390, 300, 690}}},
      {"core within d of the zone: the source starts at the zone",
       Input({2, 540}),
       {{2, 469, 144, 611}, {0, 465, 150, 615}, {0, 390, 300, 690}}},
      {"left of the zone everything is pinned to the zone's edge",
       Input({-50, 540}),
       {{0, 469, 142, 611}, {0, 465, 150, 615}, {0, 390, 300, 690}}},
      {"near the right edge the core's right edge sits on the point",
       Input({1900, 1070}),
       {{1758, 928, 1900, 1070}, {1754, 924, 1904, 1074}, {1620, 780, 1920, 1080}}},
      {"beyond the bottom-right corner",
       Input({5000, 5000}),
       {{1778, 938, 1920, 1080}, {1770, 930, 1920, 1080}, {1620, 780, 1920, 1080}}},
      {"zoom 1: the source is the glass area",
       Input({960, 540}, kFullHd, 300, 300, 1),
       {{814, 394, 1106, 686}, {810, 390, 1110, 690}, {810, 390, 1110, 690}}},
      {"a zone narrower than the source is no error",
       Input({50, 50}, {0, 0, 100, 100}),
       {{50, 50, 192, 192}, {-50, -50, 100, 100}, {0, 0, 300, 300}}},
      {"halves go to even: rx = round(3.5) = 4, round(-7.5) = -8",
       Input({100, 100}, kFullHd, 30, 30, 2, 4),
       {{96, 96, 103, 103}, {92, 92, 107, 107}, {84, 84, 114, 114}}},
      {"W = 301, Z = 2: sw = round(150.5) = 150",
       Input({960, 540}, kFullHd, 301, 300),
       {{889, 469, 1031, 611}, {885, 465, 1035, 615}, {810, 390, 1111, 690}}},
      {"a zone at negative coordinates (monitor left of the primary)",
       Input({-1000, 300}, {-1920, 0, 0, 1080}),
       {{-1071, 229, -929, 371}, {-1075, 225, -925, 375}, {-1150, 150, -850, 450}}},
      {"near the left edge of a desktop whose origin is negative",
       Input({-1270, 540}, {-1280, 0, 1280, 1024}),
       {{-1270, 469, -1128, 611}, {-1274, 465, -1124, 615}, {-1280, 390, -980, 690}}},
      {"the tracked point is (0, 0) before the first motion tick",
       Input({0, 0}),
       {{0, 0, 142, 142}, {0, 0, 150, 150}, {0, 0, 300, 300}}},
      {"extended precision: round(303 / 1.2) is 253, double would give 252",
       Input({960, 540}, kFullHd, 303, 303, static_cast<double>(1.2), 0),
       {{834, 414, 1087, 667}, {834, 414, 1087, 667}, {809, 389, 1112, 692}}},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ComputeGlassRects(c.input), c.expected);
  }
}

TEST(GlassGeometry, SizesFollowGlassZoomAndDistance) {
  // The widths include odd ones and zooms that do not divide them, so the rounding of W / Z is
  // exercised while the point and zone stay fixed.
  for (int w : {10, 99, 300, 301, 1919}) {
    for (Real z : {1.0L, 1.3L, 2.5L, 7.0L}) {
      SCOPED_TRACE(testing::Message() << "W=" << w << " Z=" << static_cast<double>(z));
      // The zoom goes through AsDouble before it reaches both ComputeGlassRects and the expected
      // Round(w / zoom), so both sides divide by the same value.
      const Real zoom = AsDouble(z);
      const GlassRects r = ComputeGlassRects(Input({700, 400}, kFullHd, w, 200, zoom, 3));
      EXPECT_EQ(r.Source.Width(), Round(w / zoom));
      // A distance of 3 comes off each side, so the core is 2·3 = 6 narrower.
      EXPECT_EQ(r.Core.Width(), r.Source.Width() - 6);
      EXPECT_EQ(r.Glass.Width(), w);
      EXPECT_EQ(r.Glass.Height(), 200);
    }
  }
}

TEST(GlassGeometry, ZoneValuesMustBeWholeNumbers) {
  // An optional sign is accepted. Anything that is not a whole int throws: surrounding space, a
  // unit, a fraction, or a value beyond the int range.
  EXPECT_EQ(ParseZoneValue("-120"), -120);
  EXPECT_EQ(ParseZoneValue("+7"), 7);
  for (const char* bad : {"", "12px", "1.5", "abc", " 3", "99999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseZoneValue(bad), std::runtime_error);
  }
}

TEST(GlassGeometry, LayoutSurroundsTheImageWithFourStrips) {
  // A 300 by 200 glass with a border of 4 gives a 308 by 208 panel whose coordinates start at 0,
  // so the screen position (810, 390) does not appear. The top and bottom strips span the full
  // width, and the side strips fill the 200 rows between them.
  const GlassLayout l = LayOutGlass(Rect::FromSize(810, 390, 300, 200), 4, 8421376);
  EXPECT_EQ(l.PanelTop, (Rect{0, 0, 308, 4}));
  EXPECT_EQ(l.PanelBottom, (Rect{0, 204, 308, 208}));
  EXPECT_EQ(l.PanelLeft, (Rect{0, 4, 4, 204}));
  EXPECT_EQ(l.PanelRight, (Rect{304, 4, 308, 204}));
  EXPECT_EQ(l.ImageZoom, (Rect{4, 4, 304, 204}));
  EXPECT_EQ(l.BorderColor, 8421376);
}

}  // namespace
}  // namespace vellora
