// The program with the real glass window on the system's desktop, whose displays the test lays
// out: a display change moves and sizes the window itself.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "TestSupport.h"
#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "win32/GlassForm.h"
#include "win32/SystemDesktop.h"

namespace vellora::win32 {
namespace {

using testing::ForgetQuit;

// Two monitors side by side, then the primary alone with a taskbar along its top.
const DisplayLayout kTwoMonitors{
    {0, 0, 2560, 1024}, {{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}}, {0, 0, 1280, 1024}};
// After the change only the left monitor remains, and its work area starts at y 40, below the
// taskbar.
const DisplayLayout kPrimaryAlone{{0, 0, 1280, 1024}, {{0, 0, 1280, 1024}}, {0, 40, 1280, 1024}};

// Runs a whole Program with fake system parts except the glass window and the desktop, which are
// real. The desktop reports whatever layout holds, so a test changes the monitors by assigning
// layout and sending WM_DISPLAYCHANGE.
class DisplayChangeTest : public ::testing::Test {
 protected:
  // The previous test's glass, destroyed with its fixture, asked to quit the message loop.
  void SetUp() override { ForgetQuit(); }

  // Writes a settings file with the glass shown at start plus the test's lines, builds the
  // program, routes the glass's display change to it, then advances the fake clock by 1500.
  void Start(const std::string& lines) {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n" + lines;
    program = std::make_unique<Program>(platform);
    // Set only after the program exists, because the handler uses program.
    glass.OnDisplayChange = [this] { RunReaction(dialogs, [this] { program->DisplayChanged(); }); };
    system.Advance(1500);
  }

  // The system's message after the monitors changed.
  void RemoveSecondMonitor() {
    layout = kPrimaryAlone;
    // The layout is assigned before sending, since the desktop reads it while the glass handles
    // the message.
    SendMessageW(glass.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 1024));
  }

  RECT GlassBounds() const {
    RECT bounds{};
    GetWindowRect(glass.Handle(), &bounds);
    return bounds;
  }

  ApplicationWindow application{L"Vellora display change test"};
  testing::RecordingDialogs dialogs;
  GlassForm glass{application, dialogs};
  DisplayLayout layout = kTwoMonitors;
  // Reads layout through this on each call, so an assignment to layout takes effect at once.
  SystemDesktop desktop{glass, [this] { return layout; }};
  fakes::FakeSystem system;
  // Declared after every part it names, so those parts are built before it and destroyed after it.
  Platform platform{glass,
                    system.optionsWindow,
                    system.hotkeyEditorWindow,
                    system.zoneWindow,
                    system.startupTimer,
                    system.timerMotion,
                    system.timerRender,
                    system.timerMessage,
                    system.timerHint,
                    system.timerGlide,
                    system.timerZone,
                    desktop,
                    system.composition,
                    dialogs,
                    system.hotkeys,
                    system.files,
                    system.cursors,
                    system.clock,
                    system.shell,
                    system.language,
                    system.wheel,
                    system.accessibility,
                    system.keys,
                    system.appBar};
  // The last member, so the program is destroyed before the platform and windows it uses.
  std::unique_ptr<Program> program;
};

TEST_F(DisplayChangeTest, AFixedGlassOnAMonitorThatIsGoneComesToThePrimaryWorkArea) {
  Start(
      "RadioButtonUnderCursor_Checked=FALSE\r\nRadioButtonFixedPosition_Checked=TRUE\r\n"
      "JvSpinEditFixPosX_Value=1500.0\r\nJvSpinEditFixPosY_Value=100.0\r\n");
  // Stored at 1500 but placed at 1496, so the window's border lies outside the stored position.
  ASSERT_EQ(GlassBounds().left, 1496) << "on the second monitor, one border out";
  RemoveSecondMonitor();
  EXPECT_EQ(GlassBounds().left, 0);
  EXPECT_EQ(GlassBounds().top, 40);
  EXPECT_EQ(program->Options.FixedLeft.Value(), 1500) << "the stored position stays";
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DisplayChangeTest, AFullscreenGlassTakesTheSmallerDesktop) {
  Start("TntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n");
  const RECT before = GlassBounds();
  // The glass spans the 2560-wide desktop with a border on each side, so half the extra width is
  // the border; a window 2568 wide gives 4.
  const int border = (before.right - before.left - 2560) / 2;
  ASSERT_GT(border, 0);
  RemoveSecondMonitor();
  const RECT after = GlassBounds();
  // The new height of 1024 plus the borders shows that the glass takes the whole display, not the
  // work area below the taskbar.
  EXPECT_EQ(after.left, -border);
  EXPECT_EQ(after.right - after.left, 1280 + 2 * border);
  EXPECT_EQ(after.bottom - after.top, 1024 + 2 * border);
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace vellora::win32
