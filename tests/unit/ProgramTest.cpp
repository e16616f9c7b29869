/*
 * Tests the program as a whole through a fake system that stands in for its files, windows,
 * timers, hotkeys, dialogs, clock and desktop composition. Each test may write the current
 * settings file, then calls Start and advances the fake clock by 1000 ms so the startup steps run.
 * It then calls program methods such as ToggleGlass, RestoreDefaults, ApplyPlacementStyle or
 * ExitProgram, and reads the outcome back from the fakes. Closing goes through ExitProgram and
 * then system.Close, which runs the saving and releasing path. The fixture's FakeSystem is fresh
 * for each test, so no state carries between tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "fakes/Fixtures.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::FakeWindow;

// Fixture holding one FakeSystem. The program reaches the fakes through it, so assertions read
// windows, timers, hotkeys and files straight off the system.
class ProgramTest : public testing::Test {
 protected:
  // Replaces the whole current settings file with raw text. The startup load reads it only when
  // the startup second has passed, so writing after Start but before Advance still counts, as the
  // capture-exclusion test relies on.
  void WriteCurrent(const std::string& text) { system.files.files[system.CurrentIniPath()] = text; }

  FakeSystem system;
};

// The startup timer is one second long: at 999 ms nothing is loaded, saved or registered. The
// single further millisecond runs every startup step and stops the timer so it never fires twice.
TEST_F(ProgramTest, StartsOneSecondAfterTheWindowsExist) {
  auto program = system.Start();
  system.Advance(999);
  EXPECT_FALSE(program->Glass.State.StartupDone);
  EXPECT_FALSE(system.files.FileExists(system.CurrentIniPath()));
  EXPECT_TRUE(system.hotkeys.registered.empty()) << "a hotkey pressed now finds no registration";

  system.Advance(1);
  EXPECT_TRUE(program->Glass.State.StartupDone);
  EXPECT_FALSE(system.startupTimer.Running());
  // No settings file: the initial settings hold, the glass stays hidden and an empty file
  // appears for the next run.
  EXPECT_EQ(system.files.files.at(system.CurrentIniPath()), "");
  EXPECT_FALSE(system.glassWindow.visible);
  EXPECT_FALSE(system.timerMotion.Running());
  EXPECT_FALSE(system.timerRender.Running());
  // With no settings file every standing hotkey is registered at once, and no error reaches a
  // dialog.
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount});
  EXPECT_TRUE(system.dialogs.messages.empty());
}

TEST_F(ProgramTest, ShowsTheGlassAtTheComputedRectangleWhenAsked) {
  // Section and key names follow the option controls; booleans are TRUE/FALSE and each line ends
  // in CRLF, as the saved files do.
  WriteCurrent("[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n");
  auto program = system.Start();
  system.Advance(1000);

  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_TRUE(system.timerMotion.Running());
  EXPECT_TRUE(system.timerRender.Running());
  EXPECT_EQ(system.timerMotion.Interval(), 50);
  EXPECT_EQ(system.timerRender.Interval(), 50);
  // Tracked point (0, 0): glass 300 x 300 at the desktop's corner, the 4-pixel border outside.
  EXPECT_EQ(program->Glass.State.GlassRect, (Rect{0, 0, 300, 300}));
  // Worked: the glass rectangle {0, 0, 300, 300} grown by the 4-pixel border on each side gives
  // window bounds {-4, -4, 304, 304}, 308 pixels across.
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{-4, -4, 304, 304}));
  EXPECT_EQ(system.glassWindow.layout.BorderColor, clTeal);
  // Under the cursor the glass covers what it shows, which the screen copy must leave out.
  EXPECT_FALSE(system.composition.on);
}

// While the glass shows, its timers run, and are asked to fire to the millisecond.
TEST_F(ProgramTest, ToggleGlassTwiceLeavesTheFirstState) {
  WriteCurrent("[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n");
  auto program = system.Start();
  system.Advance(1000);
  // Showing the glass asks the clock for millisecond precision; hiding gives it back, and so does
  // the close path if the glass is shown at exit.
  EXPECT_TRUE(system.clock.precise);

  program->ToggleGlass();
  EXPECT_FALSE(system.glassWindow.visible);
  EXPECT_FALSE(system.timerMotion.Running());
  EXPECT_FALSE(system.timerRender.Running());
  EXPECT_FALSE(system.clock.precise);

  program->ToggleGlass();
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_TRUE(system.timerMotion.Running());
  EXPECT_TRUE(system.timerRender.Running());
  EXPECT_TRUE(system.clock.precise);
  EXPECT_EQ(system.glassWindow.Bounds(), (Rect{-4, -4, 304, 304}));

  // ExitProgram only asks the windows to close; the saving and releasing happen in system.Close.
  program->ExitProgram();
  system.Close(*program);
  EXPECT_FALSE(system.clock.precise) << "given back at exit";
}

TEST_F(ProgramTest, TheToggleButtonTellsWhatItWillDoToTheGlass) {
  auto program = system.Start();
  system.Advance(1000);
  const auto button = [&] {
    return std::make_pair(program->ToggleGlassButton.Caption, program->ToggleGlassButton.Picture);
  };
  // OptionsShown refreshes the button from the glass's state. ToggleGlass updates it itself,
  // ShowGlass does not, so the caption stays stale until the options window shows again.
  program->OptionsShown();
  EXPECT_EQ(button(), std::make_pair(std::string("Toggle glass (open)"), kGlassHiddenPicture));
  program->ToggleGlass();
  EXPECT_EQ(button(), std::make_pair(std::string("Toggle glass (close)"), kGlassShownPicture));
  program->ToggleGlass();
  EXPECT_EQ(button(), std::make_pair(std::string("Toggle glass (open)"), kGlassHiddenPicture));

  program->ShowGlass();  // shown without the button: the next showing of the window tells
  program->OptionsShown();
  EXPECT_EQ(button(), std::make_pair(std::string("Toggle glass (close)"), kGlassShownPicture));
}

TEST_F(ProgramTest, ExitWithTheGlassHiddenStillSavesAndRestoresTheDesktop) {
  auto program = system.Start();
  system.Advance(1000);
  // Changed after startup, so the value saved at exit can only come from the live setting.
  program->Options.ZoomFactor.SetValue(3.5L);
  program->ToggleGlass();
  program->ToggleGlass();
  // A shown glass switches composition off, and hiding does not turn it back on; only exit
  // restores it.
  EXPECT_FALSE(system.composition.on);

  program->ExitProgram();
  EXPECT_TRUE(system.glassWindow.closeRequested);
  system.Close(*program);

  const std::string saved = system.files.files.at(system.CurrentIniPath());
  // The zoom factor is saved as a fixed-width hex text of the long double, not as a decimal
  // number.
  EXPECT_NE(saved.find("JvSpinEditZoomFactor_Value=00000000000000E00040\r\n"), std::string::npos);
  EXPECT_TRUE(system.composition.on) << "composition switched off by the program comes back";
  EXPECT_TRUE(system.hotkeys.registered.empty());
  EXPECT_TRUE(system.files.FileExists(system.ProfileListPath()));
}

// Closed before the startup second: nothing was loaded, so the save keeps the stored sections byte
// for byte and only appends the FormSelectZone section with FormVersion=0.
TEST_F(ProgramTest, ExitBeforeTheStartupLoadKeepsTheStoredValues) {
  WriteCurrent(
      "[FormOptions]\r\nFormVersion=0\r\nJvSpinEditZoomFactor_Value=00000000000000A00040\r\n"
      "\r\n[Vellora]\r\nSmoothZoom=FALSE\r\n");
  auto program = system.Start();
  system.Close(*program);
  EXPECT_EQ(system.files.files.at(system.CurrentIniPath()),
            "[FormOptions]\r\nFormVersion=0\r\nJvSpinEditZoomFactor_Value=00000000000000A00040\r\n"
            "\r\n[Vellora]\r\nSmoothZoom=FALSE\r\n"
            "\r\n[FormSelectZone]\r\nFormVersion=0\r\n\r\n");
}

TEST_F(ProgramTest, AnErrorInAStartupStepIsReportedAndTheProgramGoesOn) {
  WriteCurrent(
      "[FormOptions]\r\nRadioButtonFullScreen_Checked=FALSE\r\n"
      "RadioButtonSelectRange_Checked=TRUE\r\nLabelZoneLeft_Caption=abc\r\n");
  auto program = system.Start();
  system.Advance(1000);
  // Exactly one message box: the failing step throws, its message is shown, and the startup stops
  // there.
  ASSERT_EQ(system.dialogs.messages.size(), 1u);
  EXPECT_EQ(system.dialogs.messages[0], "'abc' is not a valid integer value");
  EXPECT_FALSE(program->Glass.State.StartupDone) << "the steps after the failing one do not run";
  EXPECT_TRUE(system.hotkeys.registered.empty());

  // The glass still answers; its geometry reports the same error again.
  RunReaction(system.dialogs, [&] { program->ToggleGlass(); });
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_EQ(system.dialogs.messages.size(), 2u);
}

TEST_F(ProgramTest, StartupLoadDetachesTheListedReactionsOnly) {
  WriteCurrent(
      "[FormOptions]\r\nJvSpinEditGlassWidth_Value=00000000000000C80740\r\n"
      "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n");
  auto program = system.Start();
  int widthReactions = 0;
  int infoReactions = 0;
  // Reactions attached after Start but before the load, so the load's effect on each can be
  // counted.
  program->Options.GlassWidth.SetReaction([&] { ++widthReactions; });
  program->Options.ShowInfoOnGlass.SetReaction([&] { ++infoReactions; });
  system.Advance(1000);
  EXPECT_EQ(program->Options.GlassWidth.Value(), 400);
  // The load sets the width with its reaction detached, while the info checkbox's reaction still
  // fires once.
  EXPECT_EQ(widthReactions, 0);
  EXPECT_EQ(infoReactions, 1);

  program->Options.GlassWidth.SetValue(500);
  EXPECT_EQ(widthReactions, 1) << "reactions are attached again after the load";
}

TEST_F(ProgramTest, PlacementStyleFollowsTheMode) {
  auto program = system.Start();
  system.Advance(1000);
  Settings& s = program->Options;

  // Composition was on at creation. Beside the pointer it stays on, a fixed glass switches it off,
  // and a fixed glass that is never under the cursor switches it back on.
  s.PlacementMode.Select(static_cast<int>(PlacementMode::FollowMouseSecurely));
  program->ApplyPlacementStyle();
  EXPECT_TRUE(system.composition.on) << "composition was on at creation, so it comes back";

  s.PlacementMode.Select(static_cast<int>(PlacementMode::FixedPosition));
  program->ApplyPlacementStyle();
  EXPECT_FALSE(system.composition.on);

  s.NeverCursorUnderGlass.SetChecked(true);
  program->ApplyPlacementStyle();
  EXPECT_TRUE(system.composition.on);
}

TEST_F(ProgramTest, WithoutCompositionNothingIsSwitched) {
  // No composition to switch: every placement mode must leave the switch count at zero.
  system.composition.available = false;
  system.composition.on = false;
  auto program = system.Start();
  system.Advance(1000);
  program->Options.PlacementMode.Select(static_cast<int>(PlacementMode::FollowMouseSecurely));
  program->ApplyPlacementStyle();
  EXPECT_EQ(system.composition.switches, 0);
}

// The glass is layered in every mode, so a new size of a shown glass always renews its surface;
// a hidden glass gets its new surface when it is shown, which sizes it again.
TEST_F(ProgramTest, EveryModeRenewsTheSurfaceOfAShownGlassThatChangesSize) {
  WriteCurrent("[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n");
  auto program = system.Start();
  system.Advance(1000);
  Settings& s = program->Options;
  const struct {
    const char* name;
    PlacementMode mode;
    bool neverUnderGlass;
  } rows[] = {{"under the cursor", PlacementMode::UnderCursor, false},
              {"fixed", PlacementMode::FixedPosition, false},
              {"fixed, never under the cursor", PlacementMode::FixedPosition, true},
              {"beside the pointer", PlacementMode::FollowMouseSecurely, false}};
  // Each row widens the glass by 20 (320, 340, 360, 380), and the window is 8 wider for the two
  // 4-pixel borders.
  int width = 300;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    s.PlacementMode.Select(static_cast<int>(row.mode));
    s.NeverCursorUnderGlass.SetChecked(row.neverUnderGlass);
    const int renewals = system.glassWindow.surfaceRenewals;
    s.GlassWidth.SetValue(width += 20);
    EXPECT_EQ(system.glassWindow.Bounds().Width(), width + 8);
    EXPECT_EQ(system.glassWindow.surfaceRenewals, renewals + 1);
  }
  // Hidden now, so the next width change must not renew the surface.
  program->ToggleGlass();
  const int renewals = system.glassWindow.surfaceRenewals;
  s.GlassWidth.SetValue(width + 20);
  EXPECT_EQ(system.glassWindow.surfaceRenewals, renewals);
}

// Every change of the glass window's styles may drop its capture exclusion, so the program asks
// for it again after each: at creation, after a new layered surface and after the placement
// style. The Glass page's warning follows the latest answer.
TEST_F(ProgramTest, TheGlassPageWarnsWhileTheGlassIsNotKeptOutOfItsCopy) {
  FakeWindow& glass = system.glassWindow;
  glass.keptOutOfCapture = false;
  auto program = system.Start();
  // The check happens when the window is created, before any settings load.
  EXPECT_EQ(glass.captureChecks, 1) << "asked once the window exists";
  EXPECT_TRUE(program->Glass.ShowsItself);
  WriteCurrent("[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n");
  system.Advance(1000);
  Settings& s = program->Options;

  // The rows alternate kept out and refused, so ShowsItself flips on each change, which shows that
  // each change asks again rather than reusing an old answer.
  const struct {
    const char* name;
    bool keptOut;
    std::function<void()> styleChange;
  } rows[] = {
      {"a new surface, kept out", true, [&] { s.GlassWidth.SetValue(340); }},
      {"a new surface, refused", false, [&] { s.GlassHeight.SetValue(340); }},
      {"the placement style, kept out", true,
       [&] { s.PlacementMode.Select(static_cast<int>(PlacementMode::FixedPosition)); }},
      {"the placement style, refused", false,
       [&] { s.PlacementMode.Select(static_cast<int>(PlacementMode::FollowMouseSecurely)); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    glass.keptOutOfCapture = row.keptOut;
    const int checks = glass.captureChecks;
    row.styleChange();
    // At least one new check, not exactly one: a single change may restyle the window more than
    // once.
    EXPECT_GT(glass.captureChecks, checks);
    EXPECT_EQ(program->Glass.ShowsItself, !row.keptOut);
  }
  EXPECT_TRUE(system.dialogs.messages.empty()) << "a line on the page, never a message box";
}

TEST_F(ProgramTest, RestoreDefaults) {
  WriteCurrent(
      "[FormOptions]\r\nRadioButtonFullScreen_Checked=FALSE\r\n"
      "RadioButtonSelectRange_Checked=TRUE\r\nLabelZoneLeft_Caption=10\r\n"
      "LabelZoneTop_Caption=20\r\nLabelZoneWidth_Caption=800\r\nLabelZoneHeight_Caption=600\r\n"
      "\r\n[FormOptions\\TntBitBtnEditExit_Font]\r\nColor=clRed\r\n"
      "\r\n[Vellora]\r\nWheelZoom=FALSE\r\nWheelZoomModifier=WIN\r\nSmoothZoom=FALSE\r\n"
      "ColourFilter=TWO_COLOUR\r\nTwoColourText=clRed\r\nTwoColourBackground=clWhite\r\n"
      "ToneBrightness=-40\r\nToneContrast=30\r\nColourFilterHotkeyKey=J\r\n"
      "ColourFilterHotkeyEnabled=FALSE\r\nCrosshairs=TRUE\r\nCrosshairGap=0\r\n"
      "KeyboardPanning=FALSE\r\nPanRightHotkeyModifier=CTRL+SHIFT\r\nPeekHotkeyKey=Q\r\n");
  auto program = system.Start();
  system.Advance(1000);
  Settings& s = program->Options;
  ASSERT_EQ(s.WheelZoomModifier.Value(), static_cast<int>(WheelZoomModifier::Win));
  ASSERT_EQ(s.ColourFilter.Value(), static_cast<int>(ColourFilter::TwoColour));
  ASSERT_EQ(s.ToneBrightness.Position(), -40);
  // Changed after the load, so the restore must also undo values that never came from the file.
  s.HotkeyFor(HotkeyAction::Glass).KeyName = "Q";
  s.Brightness.SetPosition(40);
  int checkBoxReactions = 0;
  // Counts how many of these two checkboxes the restore actually changes; unchanged values must
  // not fire reactions.
  s.FreezeOutsideActiveZone.SetReaction([&] { ++checkBoxReactions; });
  s.ShowGlassAtStart.SetReaction([&] { ++checkBoxReactions; });

  program->RestoreDefaults();
  EXPECT_EQ(s.GlassWidth.Value(), 400);
  EXPECT_EQ(s.ZoomFactor.Value(), 2.5L);
  EXPECT_EQ(s.CursorType.Value(), 1);
  EXPECT_EQ(s.Brightness.Position(), 0);
  EXPECT_FALSE(s.Brightness.Enabled);
  EXPECT_EQ(s.SnapshotFolder.Text, "C:\\Vellora\\Output\\Screenshots")
      << "beside the program, wherever it was started from";
  EXPECT_EQ(s.Zone(), ActiveZoneMode::FullScreen);
  // The restored zone is the full screen, and its captions and rectangle take the fake desktop's
  // bounds, 1280 wide.
  EXPECT_EQ(s.ZoneWidth.Caption, "1280") << "choosing the full screen takes the desktop's bounds";
  EXPECT_EQ(program->Glass.State.ActiveZoneRect, system.desktop.screen);
  EXPECT_EQ(s.HotkeyFor(HotkeyAction::Glass).KeyName, "G");
  EXPECT_FALSE(s.HotkeyFor(HotkeyAction::Exit).Enabled) << "a disabled hotkey stays disabled";
  EXPECT_TRUE(s.WheelZoom.Checked());
  EXPECT_EQ(s.WheelZoomModifier.Value(), static_cast<int>(WheelZoomModifier::CtrlAlt));
  EXPECT_TRUE(s.SmoothZoom.Checked());
  EXPECT_EQ(s.ColourFilter.Value(), static_cast<int>(ColourFilter::None));
  EXPECT_EQ(s.TwoColourText.Value(), clYellow);
  EXPECT_EQ(s.TwoColourBackground.Value(), clBlack);
  EXPECT_EQ(s.ToneBrightness.Position(), 0);
  EXPECT_EQ(s.ToneContrast.Position(), 0);
  EXPECT_EQ(s.HotkeyFor(HotkeyAction::ColourFilter).KeyName, "I");
  EXPECT_FALSE(s.HotkeyFor(HotkeyAction::ColourFilter).Enabled);
  EXPECT_FALSE(s.Crosshairs.Checked());
  EXPECT_EQ(s.CrosshairGap.Position(), 24);
  EXPECT_TRUE(s.KeyboardPanning.Checked());
  EXPECT_EQ(s.HotkeyFor(HotkeyAction::PanRight).ModifierName, "CTRL+ALT")
      << "the panning keys' own default modifier";
  EXPECT_EQ(s.HotkeyFor(HotkeyAction::Peek).ModifierName, "CTRL+ALT+WIN");
  EXPECT_EQ(s.HotkeyFor(HotkeyAction::Peek).KeyName, "P");
  EXPECT_EQ(system.hotkeys.registered.size(), std::size_t{kStandingHotkeyCount} - 2);
  EXPECT_EQ(checkBoxReactions, 1) << "only ShowGlassAtStart changed";

  // Holds the registration count, not a count of writes. A second restore must neither register
  // nor unregister hotkeys.
  const std::size_t writesBefore = system.hotkeys.registered.size();
  program->RestoreDefaults();
  EXPECT_EQ(checkBoxReactions, 1) << "a second restore changes nothing";
  EXPECT_EQ(system.hotkeys.registered.size(), writesBefore);
}

TEST_F(ProgramTest, RestoredSettingsAreWrittenInTheExactFormat) {
  auto program = system.Start();
  system.Advance(1000);
  // Set before the restore, so the saved file carries these window placements beside the restored
  // options and can match the fixture byte for byte.
  system.optionsWindow.placement.NormalPosition = {307, 256, 973, 768};
  system.zoneWindow.placement.NormalPosition = {100, 100, 500, 400};
  program->RestoreDefaults();
  system.Close(*program);
  EXPECT_EQ(system.files.files.at(system.CurrentIniPath()),
            fakes::ReadFixture("restored-Current.ini"));
}

// The language index is read during Start itself, before the startup timer, from the settings file
// in the program's folder.
TEST_F(ProgramTest, EarlyLanguageStepReadsTheProgramFoldersFile) {
  system.files.exeFolder = "D:\\Tools";
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nJvImageComboBoxLanguages_ItemIndex=2\r\n";
  auto program = system.Start();
  EXPECT_EQ(program->Options.LanguageIndex.Value(), 2);

  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nJvImageComboBoxLanguages_ItemIndex=Greek\r\n";
  // The second Start on the same system reports the bad index at once. The count of one shows the
  // first Start raised no message.
  system.Start();
  ASSERT_EQ(system.dialogs.messages.size(), 1u);
  EXPECT_EQ(system.dialogs.messages[0], "'Greek' is not a valid integer value");
}

}  // namespace
}  // namespace vellora
