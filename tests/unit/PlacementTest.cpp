/*
 * Checks UpdatePlacement, which turns a PlacementInput into new core, source and glass rectangles
 * plus an optional window position; it also checks ClickHole. The input holds the mode, options,
 * zone, track point and current rectangles. Each case starts from AtRest, a glass already laid out
 * around (960, 540), and changes only what it tests, either directly or through With.
 */
#include "glass/Placement.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

// The glass of the geometry examples: W = H = 300, Z = 2, d = 4, b = 4 on a 1920 x 1080 zone,
// after ComputeGeometry for the point (960, 540).
PlacementInput AtRest(Point track) {
  // The core is the source shrunk by 4 on each side (150 to 142 wide). The source is half the
  // 300-pixel glass at zoom 2, and all three are centred on (960, 540).
  return {.Mode = PlacementMode::UnderCursor,
          .DoNotFollowCursor = false,
          .NeverCursorUnderGlass = false,
          .FullscreenMode = false,
          .Zoom = 2,
          .BorderDistance = 4,
          .BorderWidth = 4,
          .SecureDistance = 80,
          .Fixed = {0, 0},
          .Zone = {0, 0, 1920, 1080},
          .TrackPoint = track,
          .Core = {889, 469, 1031, 611},
          .Source = {885, 465, 1035, 615},
          .Glass = {810, 390, 1110, 690}};
}

struct Case {
  const char* why;
  PlacementInput input;
  PlacementResult expected;
};

// Applies the change lambda to a copy of the input and returns it, so a case can tweak fields of
// AtRest in place.
PlacementInput With(PlacementInput in, auto change) {
  change(in);
  return in;
}

TEST(UpdatePlacement, DeadZone) {
  // The core is a dead zone. The track point moves the rectangles only from outside it, and then
  // just enough to bring the core's edge onto the point, so (1032, 540) shifts everything right by
  // 1. Clamping to the zone wins over following: at (1919, 540) the source stops at 1920, and the
  // core's left edge sits 7 inside the source's instead of 4.
  const Case cases[] = {
      {"a point inside the core moves nothing", AtRest({1000, 500}),
       {{889, 469, 1031, 611}, {885, 465, 1035, 615}, {810, 390, 1110, 690}, Point{806, 386}}},
      {"a point exactly on the core's exclusive right edge does not push it", AtRest({1031, 611}),
       {{889, 469, 1031, 611}, {885, 465, 1035, 615}, {810, 390, 1110, 690}, Point{806, 386}}},
      {"one pixel right of the core: its right edge moves onto the point", AtRest({1032, 540}),
       {{890, 469, 1032, 611}, {886, 465, 1036, 615}, {811, 390, 1111, 690}, Point{807, 386}}},
      {"one pixel left of the core's left edge: its left edge moves onto the point",
       AtRest({888, 540}),
       {{888, 469, 1030, 611}, {884, 465, 1034, 615}, {809, 390, 1109, 690}, Point{805, 386}}},
      {"left of the zone everything is pinned to the zone's edge", AtRest({-20, 540}),
       {{0, 469, 142, 611}, {0, 465, 150, 615}, {0, 390, 300, 690}, Point{-4, 386}}},
      {"beyond the zone's bottom-right corner", AtRest({3000, 2000}),
       {{1778, 938, 1920, 1080}, {1770, 930, 1920, 1080}, {1620, 780, 1920, 1080},
        Point{1616, 776}}},
      {"at the zone's right edge the source stops at the edge", AtRest({1919, 540}),
       {{1777, 469, 1919, 611}, {1770, 465, 1920, 615}, {1620, 390, 1920, 690},
        Point{1616, 386}}},
      {"fullscreen: the rectangles move, the window stays",
       With(AtRest({1032, 540}), [](auto& in) { in.FullscreenMode = true; }),
       {{890, 469, 1032, 611}, {886, 465, 1036, 615}, {811, 390, 1111, 690}, std::nullopt}},
      {"fixed position without following: the core sits at the zone's corner",
       With(AtRest({1500, 900}),
            [](auto& in) {
              // With FixedPosition and DoNotFollowCursor, the track point (1500, 900) is ignored.
              // The rectangles go to the zone's top-left corner, while the window goes to Fixed
              // less 4, (96, 46).
              in.Mode = PlacementMode::FixedPosition;
              in.DoNotFollowCursor = true;
              in.Fixed = {100, 50};
            }),
       {{0, 0, 142, 142}, {0, 0, 150, 150}, {0, 0, 300, 300}, Point{96, 46}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(UpdatePlacement(c.input), c.expected);
  }
}

// With NeverCursorUnderGlass, a fixed window that would hold the pointer moves by its own 300
// pixels. It tries left first (596 to 296), then right (-4 to 296), then up (296 to -4), then down
// (96 to 396). It stays put when none of these fits inside the zone.
TEST(UpdatePlacement, FixedPositionDodgesThePointer) {
  struct Dodge {
    const char* why;
    Rect zone;
    Point fixed;
    Point track;
    Point window;
  } cases[] = {
      {"pointer outside the glass: the glass stays", {0, 0, 1920, 1080}, {600, 300}, {100, 100},
       {596, 296}},
      {"pointer inside: to the left where it fits", {0, 0, 1920, 1080}, {600, 300}, {700, 400},
       {296, 296}},
      {"at the zone's left edge: to the right", {0, 0, 1920, 1080}, {0, 300}, {10, 400},
       {296, 296}},
      {"neither side fits: upwards", {0, 0, 650, 1080}, {100, 300}, {150, 400}, {96, -4}},
      {"no side and not up: downwards", {0, 0, 650, 1080}, {100, 100}, {150, 150}, {96, 396}},
      {"nowhere fits: unchanged", {0, 0, 500, 500}, {0, 0}, {50, 50}, {-4, -4}},
  };
  for (const Dodge& c : cases) {
    SCOPED_TRACE(c.why);
    PlacementInput in = AtRest(c.track);
    in.Mode = PlacementMode::FixedPosition;
    in.NeverCursorUnderGlass = true;
    in.Fixed = c.fixed;
    in.Zone = c.zone;
    EXPECT_EQ(UpdatePlacement(in).Window, c.window);
  }
}

// The window keeps SecureDistance 80 from the track point, with a 4-pixel offset, so (500, 400)
// gives 500 + 80 − 4 = 576. Near the right edge it goes left, 1700 − 80 − 300 − 4 = 1316; near the
// bottom it goes above, 900 − 80 − 300 − 4 = 516.
TEST(UpdatePlacement, FollowMouseSecurelyKeepsItsDistance) {
  struct Side {
    const char* why;
    Point track;
    Point window;
  } cases[] = {
      {"right of and below the pointer", {500, 400}, {576, 476}},
      {"near the right edge: left of the pointer", {1700, 400}, {1316, 476}},
      {"near the bottom: above the pointer", {500, 900}, {576, 516}},
      {"at or left of the zone's left edge: s inside the zone", {0, 0}, {76, 76}},
  };
  for (const Side& c : cases) {
    SCOPED_TRACE(c.why);
    PlacementInput in = AtRest(c.track);
    in.Mode = PlacementMode::FollowMouseSecurely;
    EXPECT_EQ(UpdatePlacement(in).Window, c.window);
  }
}

// The hole is the 1×1 rectangle at the hotspot minus the window's top-left: (900 − 806, 500 − 386)
// = (94, 114).
TEST(ClickHole, IsTheHotspotInWindowCoordinates) {
  EXPECT_EQ(ClickHole({900, 500}, {806, 386}), (Rect{94, 114, 95, 115}));
}

}  // namespace
}  // namespace vellora
