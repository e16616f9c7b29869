// The docked view: the glass fills a strip at an edge of the monitor that held the pointer, shows
// the rest of that monitor around the tracked point, holds the strip as a toolbar of the shell
// while it shows, and takes the place of the placement modes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "glass/DockedView.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using Calls = std::vector<std::string>;

// The second monitor is 800 × 600 and starts 100 pixels above the primary, so its strips have
// negative tops.
constexpr Rect kPrimary{0, 0, 1280, 1024};
constexpr Rect kSecond{1280, -100, 2080, 500};

// A size of 0 asks for a quarter of the monitor across the edge, and any size is capped at half:
// 900 on a 1024-high monitor gives 512.
TEST(DockedView, TheStripAtEachEdgeAndTheRestOfTheMonitor) {
  const struct {
    const char* why;
    DockEdge edge;
    int size;
    Rect monitor;
    Rect strip;
    Rect rest;
  } cases[] = {
      {"a quarter of the height at the top",
       DockEdge::Top,
       0,
       kPrimary,
       {0, 0, 1280, 256},
       {0, 256, 1280, 1024}},
      {"a quarter of the height at the bottom",
       DockEdge::Bottom,
       0,
       kPrimary,
       {0, 768, 1280, 1024},
       {0, 0, 1280, 768}},
      {"a quarter of the width at the left",
       DockEdge::Left,
       0,
       kPrimary,
       {0, 0, 320, 1024},
       {320, 0, 1280, 1024}},
      {"the size asked for at the right",
       DockEdge::Right,
       100,
       kPrimary,
       {1180, 0, 1280, 1024},
       {0, 0, 1180, 1024}},
      {"never more than half the monitor",
       DockEdge::Top,
       900,
       kPrimary,
       {0, 0, 1280, 512},
       {0, 512, 1280, 1024}},
      {"a monitor away from the origin",
       DockEdge::Left,
       0,
       kSecond,
       {1280, -100, 1480, 500},
       {1480, -100, 2080, 500}},
      {"a pixel", DockEdge::Bottom, 1, kSecond, {1280, 499, 2080, 500}, {1280, -100, 2080, 499}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // DockThickness turns the asked size into a thickness, StripAt places that thickness against
    // the edge, and RestOfMonitor is what the strip leaves of the monitor.
    const Rect strip = StripAt(c.edge, c.monitor, DockThickness(c.edge, c.size, c.monitor));
    EXPECT_EQ(strip, c.strip);
    EXPECT_EQ(RestOfMonitor(c.edge, c.monitor, strip), c.rest);
  }
}

// A point counts as on a monitor only inside its right edge, so 1280 is on the second and 1279 on
// the primary; a point outside every monitor goes to the nearest, and with no monitors the given
// fallback is returned.
TEST(DockedView, TheMonitorHoldingThePointOrTheNearest) {
  const std::vector<Rect> monitors{kPrimary, kSecond};
  const struct {
    const char* why;
    Point p;
    std::vector<Rect> monitors;
    Rect expected;
  } cases[] = {
      {"on the primary", {100, 100}, monitors, kPrimary},
      {"on the second", {1280, 0}, monitors, kSecond},
      {"the primary's last column", {1279, 0}, monitors, kPrimary},
      {"below the second, nearer the primary", {1290, 900}, monitors, kPrimary},
      {"above the primary, nearer the second", {1270, -90}, monitors, kSecond},
      {"no monitor: the fallback", {5, 5}, {}, Rect{0, 0, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(MonitorHolding(c.p, c.monitors, {0, 0, 10, 10}), c.expected);
  }
}

// A glass that shows, on two monitors, with the pointer on the primary.
class DockedViewTest : public testing::Test {
 protected:
  // The border is set to 0 so that window bounds equal the strip exactly; freezing outside the
  // active zone is turned off so the source follows the pointer everywhere.
  void Start(const std::string& vellora = "") {
    system.desktop.screen = {0, -100, 2080, 1024};
    system.desktop.monitors = {kPrimary, kSecond};
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
        "CheckBoxFreezePositionIfNotInActiveZone_Checked=FALSE\r\n"
        "JvSpinEditBorder_Value=0.0\r\n[Vellora]\r\n" +
        vellora;
    program = system.Start();
    // The hook passes the fake shell's work-area notices to the program, as the real shell would
    // send them, after the program exists.
    system.appBar.onWorkAreaChange = [this] { program->WorkAreaChanged(); };
    system.Advance(1200);
  }
  GlassState& State() { return program->Glass.State; }
  Settings& Options() { return program->Options; }
  // The calls to the shell since the last look.
  Calls TakeCalls() { return std::exchange(system.appBar.calls, {}); }

  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(DockedViewTest, ADockedGlassFillsItsStripAndShowsTheRestAroundThePoint) {
  Start();
  system.desktop.cursor = {640, 700};
  Options().Docked.Pick(static_cast<int>(DockEdge::Top));
  // Docking registers a toolbar ("new"), asks the shell for the strip ("query") and takes it
  // ("set").
  EXPECT_EQ(TakeCalls(), (Calls{"new", "query", "set"}));
  const Rect strip{0, 0, 1280, 256};
  EXPECT_EQ(system.glassWindow.Bounds(), strip);
  EXPECT_EQ(system.appBar.WorkArea(kPrimary), (Rect{0, 256, 1280, 1024}))
      << "where a maximised window goes: clear of the strip";
  EXPECT_EQ(Options().PlacementMode.Selected(), -1) << "it takes the placement mode's place";

  system.Advance(200);
  const Rect source = State().SourceRect;
  // A 1280 × 256 strip at zoom 2 shows 640 × 128; centred on the point {640, 700}, that is 320 to
  // 960 across and 636 to 764 down.
  EXPECT_EQ(source.Width(), 640) << "the strip at the zoom, 2";
  EXPECT_EQ(source.Height(), 128);
  EXPECT_EQ(source, (Rect{320, 636, 960, 764})) << "centred on the point";
  EXPECT_EQ(system.desktop.lastCopy, source);
  EXPECT_EQ(system.glassWindow.Bounds(), strip) << "the motion ticks leave it in its strip";

  system.desktop.cursor = {10, 10};
  system.Advance(200);
  // Near the top-left corner the source is pushed into the rest of the monitor, starting at the
  // strip's bottom edge of 256 rather than covering the strip itself.
  EXPECT_EQ(State().SourceRect, (Rect{0, 256, 640, 384}))
      << "over the strip, the source stays out of it";
}

TEST_F(DockedViewTest, ItStaysOnTheMonitorItDockedOnAndFollowsItsSize) {
  Start();
  system.desktop.cursor = {1500, 200};
  Options().Docked.Pick(static_cast<int>(DockEdge::Left));
  // The pointer is on the second monitor, so the left strip is a quarter of its 800 width, 200,
  // starting at its own top of −100.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{1280, -100, 1480, 500}));
  system.desktop.cursor = {100, 100};
  // The pointer has moved to the primary, but a resize keeps the monitor the dock was made on: 300
  // wide from 1280.
  Options().DockSize.SetValue(300);
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{1280, -100, 1580, 500})) << "the same monitor";
  Options().Docked.Pick(static_cast<int>(DockEdge::Bottom));
  // At the bottom the 300 is capped at half of the 600 height, so the strip runs from 200 to 500.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{1280, 200, 2080, 500})) << "another edge of it";
  // Each change to a dock that is already held queries and sets again without registering a new
  // toolbar.
  EXPECT_EQ(TakeCalls(), (Calls{"new", "query", "set", "query", "set", "query", "set"}));

  Options().Docked.Pick(static_cast<int>(DockEdge::None));
  // After undocking, a new dock picks the monitor under the pointer again: the primary, 300 wide
  // at its right edge.
  Options().Docked.Pick(static_cast<int>(DockEdge::Right));
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{980, 0, 1280, 1024}))
      << "docked anew, on the pointer's monitor";
}

TEST_F(DockedViewTest, APlacementModeUndocksAndUndockingBringsBackAPlacement) {
  Start();
  const Rect normal = system.glassWindow.Bounds();
  const struct {
    const char* why;
    void (*undock)(Settings&);
    int placement;
  } cases[] = {
      {"choosing the fixed position", [](Settings& s) { s.PlacementMode.Select(1); }, 1},
      {"choosing the glass under the cursor", [](Settings& s) { s.PlacementMode.Select(0); }, 0},
      {"choosing no dock: the glass under the cursor",
       [](Settings& s) { s.Docked.Pick(static_cast<int>(DockEdge::None)); }, 0},
  };
  // Each case docks again first, so each undocking starts from a held strip; the shell then sees a
  // single "remove" and the primary's work area is whole again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Options().Docked.Pick(static_cast<int>(DockEdge::Right));
    ASSERT_EQ(Options().PlacementMode.Selected(), -1);
    TakeCalls();
    c.undock(Options());
    EXPECT_EQ(Options().Dock(), DockEdge::None);
    EXPECT_EQ(Options().PlacementMode.Selected(), c.placement);
    EXPECT_EQ(TakeCalls(), (Calls{"remove"}));
    EXPECT_FALSE(State().Dock);
    EXPECT_EQ(system.glassWindow.Bounds().Width(), normal.Width());
    EXPECT_EQ(system.appBar.WorkArea(kPrimary), kPrimary);
  }
}

TEST_F(DockedViewTest, RestoringTheDefaultsUndocks) {
  Start();
  Options().Docked.Pick(static_cast<int>(DockEdge::Left));
  TakeCalls();
  program->RestoreDefaults();
  EXPECT_EQ(Options().Dock(), DockEdge::None);
  EXPECT_FALSE(State().Dock);
  EXPECT_EQ(Options().PlacementMode.Selected(), 0);
  EXPECT_EQ(TakeCalls(), (Calls{"remove"}));
  // Start set the border to 0, but the expectation counts a 400-pixel glass with a 4-pixel border
  // on each side, so restoring the defaults brings the border back as well.
  EXPECT_EQ(system.glassWindow.Bounds().Width(), 400 + 2 * 4) << "the default glass";
}

TEST_F(DockedViewTest, FullscreenModeGivesWayToTheDockAndComesBackAfterIt) {
  Start();
  Options().FullscreenMode.SetChecked(true);
  Options().Docked.Pick(static_cast<int>(DockEdge::Bottom));
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{0, 768, 1280, 1024}));
  EXPECT_FALSE(system.glassWindow.thumbnailVisible);
  // While docked, fullscreen mode is disabled but stays checked, so undocking returns to a glass
  // 2080 wide, the whole two-monitor desktop.
  EXPECT_FALSE(Options().FullscreenMode.Enabled);
  Options().Docked.Pick(static_cast<int>(DockEdge::None));
  EXPECT_TRUE(Options().FullscreenMode.Checked());
  EXPECT_EQ(system.glassWindow.Bounds().Width(), 2080) << "fullscreen again";
}

TEST_F(DockedViewTest, TheStripIsHeldExactlyWhileTheDockedGlassShows) {
  Start();
  Options().Docked.Pick(static_cast<int>(DockEdge::Top));
  TakeCalls();
  program->ToggleGlass();
  // Hiding the glass gives the strip back, and showing it registers a new toolbar and takes the
  // strip again; closing gives the strip back too.
  EXPECT_EQ(TakeCalls(), (Calls{"remove"})) << "hidden";
  EXPECT_EQ(system.appBar.WorkArea(kPrimary), kPrimary);
  program->ToggleGlass();
  EXPECT_EQ(TakeCalls(), (Calls{"new", "query", "set"})) << "shown again";
  system.Close(*program);
  EXPECT_EQ(TakeCalls(), (Calls{"remove"})) << "at exit";
}

TEST_F(DockedViewTest, ItsOwnChangeOfTheWorkAreaIsNoDisplayChange) {
  Start();
  Options().Docked.Pick(static_cast<int>(DockEdge::Top));
  // The work-area notice that the program's own "set" causes, sent through the hook, must not
  // count as a display change, or docking would start again.
  EXPECT_FALSE(State().DisplayChanged) << "the shell told of the work area it changed";
  EXPECT_EQ(TakeCalls(), (Calls{"new", "query", "set"})) << "and nothing docked again";

  system.desktop.monitors = {kPrimary};
  system.desktop.screen = kPrimary;
  program->WorkAreaChanged();
  EXPECT_TRUE(State().DisplayChanged) << "a monitor gone is one";
  // With the second monitor gone, the same notice is treated as a display change, and the glass
  // keeps its top strip on the primary.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{0, 0, 1280, 256}));
}

TEST_F(DockedViewTest, TheShellNarrowsTheStripPastOtherToolbars) {
  Start();
  system.appBar.otherToolbar = 40;
  Options().Docked.Pick(static_cast<int>(DockEdge::Top));
  // The shell moves the strip below the other 40-pixel toolbar but keeps the asked thickness of
  // 256, so it ends at 296.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{0, 40, 1280, 296}))
      << "below the other toolbar, as thick as asked";
}

TEST_F(DockedViewTest, ANoticeOfMovedToolbarsTakesTheStripAgainOnlyWhereItChanged) {
  Start();
  Options().Docked.Pick(static_cast<int>(DockEdge::Top));
  TakeCalls();
  program->Dock.ToolbarsMoved();
  // When nothing has moved, a single query is made and nothing is set; after the other toolbar
  // appears, the strip is taken again 40 pixels lower.
  EXPECT_EQ(TakeCalls(), (Calls{"query"})) << "its own taking: nothing changed";
  system.appBar.otherToolbar = 40;
  program->Dock.ToolbarsMoved();
  EXPECT_EQ(TakeCalls(), (Calls{"query", "query", "set"}));
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{0, 40, 1280, 296}));
}

TEST_F(DockedViewTest, ARefusalIsReportedAndTheGlassStillFillsTheStrip) {
  Start();
  system.appBar.refuse = true;
  // The shell refuses at registration, so only "new" is recorded; the message is shown once, and
  // the glass still takes the quarter-width left strip.
  RunReaction(system.dialogs, [this] { Options().Docked.Pick(static_cast<int>(DockEdge::Left)); });
  EXPECT_EQ(system.dialogs.messages, (std::vector<std::string>{std::string(kDockRefused)}));
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{0, 0, 320, 1024}));
  EXPECT_EQ(TakeCalls(), (Calls{"new"}));
}

TEST(DockedViewStart, AStoredDockIsTakenAfterTheLoad) {
  FakeSystem system;
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\nJvSpinEditBorder_Value=0.0\r\n"
      "RadioButtonUnderCursor_Checked=TRUE\r\n[Vellora]\r\nDocked=RIGHT\r\nDockSize=200\r\n";
  const std::unique_ptr<Program> program = system.Start();
  system.Advance(1200);
  // The stored dock wins over the stored placement mode: a 200-wide strip at the primary's right
  // edge, with the mode deselected.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{1080, 0, 1280, 1024}));
  EXPECT_EQ(program->Options.PlacementMode.Selected(), -1) << "the dock goes before the mode";
  EXPECT_EQ(system.appBar.calls, (Calls{"new", "query", "set"}));
}

}  // namespace
}  // namespace vellora
