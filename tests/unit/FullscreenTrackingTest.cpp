/*
 * Checks how a fullscreen glass picks which part of the zone to magnify along each axis: centring
 * on the tracked point with halves rounded to an even start, mapping the zone proportionally onto
 * the possible starts, or leaving the source where it is while the point stays inside the
 * dead-zone core. The last test runs the placement update and a fresh geometry computation side by
 * side and expects both to pick the same source and core.
 */
#include "glass/FullscreenTracking.h"

#include <gtest/gtest.h>

#include "glass/GlassGeometry.h"
#include "glass/Placement.h"

namespace vellora {
namespace {

// One axis of a zone [100, 1100), 1000 pixels wide, and a source 250 pixels wide.
constexpr int kLow = 100;
// With these values the possible source starts run from kLow = 100 to kHigh - kSource = 850.
constexpr int kHigh = 1100;
constexpr int kSource = 250;

// One axis only: the tracked point p, the source size, the zone's low and high edges, and the
// source start expected.
struct AxisCase {
  const char* why;
  int p;
  int sourceSize;
  int low;
  int high;
  int start;
};

// The start works out as p + 0.5 - size / 2, rounded half to even and then clamped into [low, high
// - size]. For example, 600.5 - 125.5 = 475 exactly, 600.5 - 125 = 475.5 becomes 476, 601.5 - 125
// = 476.5 also becomes 476, and 602.5 - 125 = 477.5 becomes 478.
TEST(FullscreenTracking, CentredPutsThePointsPixelInTheMiddle) {
  const AxisCase cases[] = {
      {"an odd size has one middle pixel", 600, 251, kLow, kHigh, 475},
      {"an even size puts the pixel's centre on a half: to the even start", 600, kSource, kLow,
       kHigh, 476},
      {"the next point rounds the other half to the same start", 601, kSource, kLow, kHigh, 476},
      {"and the one after to the next even start", 602, kSource, kLow, kHigh, 478},
      {"near the low edge the source stays in the zone", 150, kSource, kLow, kHigh, kLow},
      {"beyond the high edge it ends at the edge", 5000, kSource, kLow, kHigh, kHigh - kSource},
      {"before the zone it starts at the low edge", -300, kSource, kLow, kHigh, kLow},
      {"a zone narrower than the source gives its low edge", 600, kSource, kLow, kLow + 200, kLow},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(CentredSourceStart(c.p, c.sourceSize, c.low, c.high), c.start);
  }
}

// The start works out as low + (p - low) x (high - low - size) / (high - low - 1), with p clamped
// into the zone and halves rounded to even. So the zone's first pixel gives low and its last gives
// high - size. A one-pixel zone, whose divisor would be 0, and a zone narrower than the source
// both give low.
TEST(FullscreenTracking, ProportionalMapsTheZoneOntoTheSourcesPlaces) {
  const AxisCase cases[] = {
      {"the zone's low edge shows the low edge", kLow, kSource, kLow, kHigh, kLow},
      {"the zone's last pixel shows the high edge", kHigh - 1, kSource, kLow, kHigh,
       kHigh - kSource},
      {"beyond the zone, clamped to its last pixel", kHigh + 400, kSource, kLow, kHigh,
       kHigh - kSource},
      {"before the zone, clamped to its first pixel", kLow - 400, kSource, kLow, kHigh, kLow},
      // 500 * 750 / 999 = 375.375...
      {"the middle, rounded to the nearest", 600, kSource, kLow, kHigh, 475},
      // 1 * (3 - 2) / 2 = 0.5 and 2 * (5 - 2) / 4 = 1.5: halves to even.
      {"a half rounds down to even", 1, 2, 0, 3, 0},
      {"a half rounds up to even", 2, 2, 0, 5, 2},
      {"a zone one pixel wide gives its edge", 7, kSource, 7, 8, 7},
      {"a zone narrower than the source gives its low edge", 150, kSource, kLow, kLow + 200,
       kLow},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ProportionalSourceStart(c.p, c.sourceSize, c.low, c.high), c.start);
  }
}

// The rule decides the source of a fullscreen glass both at each motion tick and when the
// geometry is computed afresh; the dead zone moves a core and the source with it.
TEST(FullscreenTracking, DecidesTheSourceOnEveryPathInFullscreenAlone) {
  // Zoom 2 on a 300 by 300 glass gives a 150-pixel source, and the core lies 4 pixels inside it;
  // the resting source is centred on (960, 540).
  const Rect zone{0, 0, 1920, 1080};
  PlacementInput resting;
  resting.FullscreenMode = true;
  resting.Zoom = 2;
  resting.BorderDistance = 4;
  resting.Zone = zone;
  resting.Core = {889, 469, 1031, 611};
  resting.Source = {885, 465, 1035, 615};
  resting.Glass = {810, 390, 1110, 690};
  // Worked values: centred on (1000, 500), 1000.5 - 75 = 925.5 rounds to 926 and 425.5 rounds to
  // 426. Proportional at (1919, 1079) reaches 1920 - 150 = 1770 and 1080 - 150 = 930.
  const struct {
    const char* why;
    FullscreenTracking tracking;
    Point p;
    Rect source;
  } cases[] = {
      {"proportional: top-left shows the zone's top-left", FullscreenTracking::Proportional,
       {0, 0}, {0, 0, 150, 150}},
      {"proportional: bottom-right shows the zone's bottom-right",
       FullscreenTracking::Proportional, {1919, 1079}, {1770, 930, 1920, 1080}},
      {"centred on the point", FullscreenTracking::Centred, {1000, 500}, {926, 426, 1076, 576}},
      {"the dead zone leaves a point inside the core alone", FullscreenTracking::DeadZone,
       {1000, 500}, {885, 465, 1035, 615}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    PlacementInput in = resting;
    in.Tracking = c.tracking;
    in.TrackPoint = c.p;
    // Whichever rule moved the source, the core must move with it and stay 4 pixels inside it on
    // every side.
    const PlacementResult placed = UpdatePlacement(in);
    EXPECT_EQ(placed.Source, c.source);
    EXPECT_EQ(placed.Core, (Rect{c.source.Left + 4, c.source.Top + 4, c.source.Right - 4,
                                 c.source.Bottom - 4}));
    // ComputeGlassRects is given no resting core or source, so only the centred and proportional
    // rules are compared with a geometry computed from scratch.
    if (c.tracking == FullscreenTracking::DeadZone) continue;
    const GlassRects computed = ComputeGlassRects({.GlassWidth = 300,
                                                   .GlassHeight = 300,
                                                   .Zoom = 2,
                                                   .BorderDistance = 4,
                                                   .Zone = zone,
                                                   .TrackPoint = c.p,
                                                   .Tracking = c.tracking});
    EXPECT_EQ(computed.Source, placed.Source);
    EXPECT_EQ(computed.Core, placed.Core);
  }
}

}  // namespace
}  // namespace vellora
