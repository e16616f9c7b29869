/*
 * Checks SettingsFiles loading and saving a profile through the fake file system. It covers the
 * exact text of the initial file, the round trip of every key, hand-edited values with their
 * clamping and fallbacks, damaged files, skipped sections, window placements that depend on screen
 * size and pixel density, files that cannot be written, the key table itself and the profile path.
 * The fixture joins SettingsFiles to the fake files, desktop and two windows. Current gives the
 * profile text, which tests set before a load and read after a save.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>

#include "fakes/FakePlatform.h"
#include "fakes/Fixtures.h"
#include "settings/IniDocument.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsFiles.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::ReadFixture;

class SettingsFilesTest : public testing::Test {
 protected:
  // Returns a reference into the fake file map, so a test can both seed the file before loading
  // and read what a save wrote.
  std::string& Current() { return system.files.files[system.CurrentIniPath()]; }
  // Loading then saving: from an empty file this writes every key with the initial values of the
  // record.
  std::string SaveAfterLoading(const std::string& fileText) {
    Current() = fileText;
    files.LoadSettings(kCurrentSettingsFile, settings);
    files.SaveSettings(kCurrentSettingsFile, settings);
    return Current();
  }

  FakeSystem system;
  // Declared after system, since it is built from its members and members are initialized in
  // declaration order.
  SettingsFiles files{system.files, system.desktop, system.optionsWindow, system.zoneWindow};
  Settings settings;
};

TEST_F(SettingsFilesTest, InitialSettingsAreWrittenInTheExactFormat) {
  // Fixed window positions, so the saved placement lines match the fixture.
  system.optionsWindow.placement.NormalPosition = {307, 256, 973, 768};
  system.zoneWindow.placement.NormalPosition = {100, 100, 500, 400};
  EXPECT_EQ(SaveAfterLoading(""), ReadFixture("initial-Current.ini"));
}

// A second record loaded from the saved file must save the identical text, so loading and saving
// are stable together.
TEST_F(SettingsFilesTest, ARunWithoutChangesRewritesTheSameFile) {
  const std::string first = SaveAfterLoading("");
  Settings fresh;
  files.LoadSettings(kCurrentSettingsFile, fresh);
  files.SaveSettings(kCurrentSettingsFile, fresh);
  EXPECT_EQ(Current(), first);
}

// Changes fields of every kind (integer, real, choice, caption, colour, track position, text,
// hotkey, check box) away from their initial values before saving.
TEST_F(SettingsFilesTest, EveryKeyRoundTrips) {
  SaveAfterLoading("");
  settings.GlassWidth.SetValue(640);
  settings.ZoomFactor.SetValue(7.3L);
  settings.PlacementMode.Select(2);
  settings.ZoneLeft.Caption = "-1280";
  settings.BorderColor.SetValue(0x123456);
  settings.Brightness.SetPosition(-35);
  // A non-ASCII folder name must survive the round trip unchanged.
  settings.SnapshotFolder.Text = "C:\\Users\\Zoë\\Bilder";
  settings.HotkeyFor(HotkeyAction::Web).ModifierName = "CTRL";
  settings.HotkeyFor(HotkeyAction::Web).Enabled = false;
  settings.HotkeyFor(HotkeyAction::Web).Font.Height = -15;
  settings.WheelZoomModifier.SetValue(static_cast<int>(WheelZoomModifier::Shift));
  settings.SmoothZoom.SetChecked(false);
  settings.ColourFilter.SetValue(static_cast<int>(ColourFilter::SimulateTritan));
  settings.TwoColourText.SetValue(0x00FF80);
  settings.TwoColourBackground.SetValue(clWhite);
  settings.ToneBrightness.SetPosition(-100);
  settings.ToneContrast.SetPosition(99);
  // SharpText is saved as the Kernel Lanczos index 6 plus a separate SharpText=TRUE key, as the
  // two finds below show.
  settings.Quality.SetValue(static_cast<int>(Quality::SharpText));
  files.SaveSettings(kCurrentSettingsFile, settings);
  const std::string written = Current();
  EXPECT_NE(written.find("ComboBoxQuality_ItemIndex=6\r\n"), std::string::npos);
  EXPECT_NE(written.find("SharpText=TRUE\r\n"), std::string::npos);

  Settings loaded;
  files.LoadSettings(kCurrentSettingsFile, loaded);
  // Each key's written form from the loaded record must equal the one from the record that was
  // saved.
  for (const SettingKey& key : SettingKeys()) {
    SCOPED_TRACE(std::string(key.Key));
    EXPECT_EQ(key.Write(loaded), key.Write(settings));
  }
  // The hotkey's enabled flag and font height are also checked directly on the record.
  EXPECT_FALSE(loaded.HotkeyFor(HotkeyAction::Web).Enabled);
  EXPECT_EQ(loaded.HotkeyFor(HotkeyAction::Web).Font.Height, -15);
  // Saving what was loaded must reproduce the same file text.
  files.SaveSettings(kCurrentSettingsFile, loaded);
  EXPECT_EQ(Current(), written);
}

// A single hand-written line, with holds checking the field it should or should not change on a
// fresh record.
struct HandEditCase {
  const char* why;
  const char* line;
  std::function<bool(const Settings&)> holds;
};

TEST_F(SettingsFilesTest, HandEditedValues) {
  const HandEditCase cases[] = {
      {"yes reads as true", "CheckBoxShowGlassAtStart_Checked=yes",
       [](const Settings& s) { return s.ShowGlassAtStart.Checked(); }},
      {"1 reads as true", "CheckBoxShowGlassAtStart_Checked=1",
       [](const Settings& s) { return s.ShowGlassAtStart.Checked(); }},
      {"another word leaves the field", "CheckBoxFreezePositionIfNotInActiveZone_Checked=maybe",
       [](const Settings& s) { return s.FreezeOutsideActiveZone.Checked(); }},
      {"three hexadecimal digits leave a real unchanged", "JvSpinEditGlassWidth_Value=300",
       [](const Settings& s) { return s.GlassWidth.Value() == 300; }},
      {"a decimal real is read as such", "JvSpinEditZoomFactor_Value=3.5",
       [](const Settings& s) { return s.ZoomFactor.Value() == 3.5L; }},
      {"a width below the range is clamped", "JvSpinEditGlassWidth_Value=5.0",
       [](const Settings& s) { return s.GlassWidth.Value() == 10; }},
      {"a border of 50 arrives as 30", "JvSpinEditBorder_Value=50.0",
       [](const Settings& s) { return s.BorderWidth.Value() == 30; }},
      {"an integer key with letters is ignored", "ComboBoxQuality_ItemIndex=two",
       [](const Settings& s) { return s.Quality.Value() == 1; }},
      {"a quality beyond the list selects none", "ComboBoxQuality_ItemIndex=9",
       [](const Settings& s) { return s.Quality.Value() == -1; }},
      {"the eighth entry is no index of the file", "ComboBoxQuality_ItemIndex=7",
       [](const Settings& s) { return s.Quality.Value() == -1; }},
      {"sharp text beside Kernel Lanczos' index",
       "ComboBoxQuality_ItemIndex=6\r\n[Vellora]\r\nSharpText=TRUE",
       [](const Settings& s) { return s.Quality.Value() == static_cast<int>(Quality::SharpText); }},
      {"a stale sharp text beside another index is ignored",
       "ComboBoxQuality_ItemIndex=5\r\n[Vellora]\r\nSharpText=TRUE",
       [](const Settings& s) { return s.Quality.Value() == 5; }},
      {"a profile without the key loads as its index says", "ComboBoxQuality_ItemIndex=6",
       [](const Settings& s) { return s.Quality.Value() == 6; }},
      {"colour names in any case", "ColorBoxBorder_Selected=CLRED",
       [](const Settings& s) { return s.BorderColor.Value() == clRed; }},
      {"keys in another case", "checkboxshowglassatstart_checked=TRUE",
       [](const Settings& s) { return s.ShowGlassAtStart.Checked(); }},
      {"an infinite real is unreadable", "JvSpinEditZoomFactor_Value=0000000000000080FF7F",
       [](const Settings& s) { return s.ZoomFactor.Value() == 2; }},
      {"a wheel modifier in another case", "[Vellora]\r\nWheelZoomModifier=shift",
       [](const Settings& s) {
         return s.WheelZoomModifier.Value() == static_cast<int>(WheelZoomModifier::Shift);
       }},
      {"a wheel modifier that is none leaves the field", "[Vellora]\r\nWheelZoomModifier=HYPER",
       [](const Settings& s) {
         // HYPER names no modifier, so the field keeps CtrlAlt.
         return s.WheelZoomModifier.Value() == static_cast<int>(WheelZoomModifier::CtrlAlt);
       }},
      {"a colour filter in another case", "[Vellora]\r\nColourFilter=Simulate_Deutan",
       [](const Settings& s) {
         // The name matches in mixed case with an underscore as written.
         return s.ColourFilter.Value() == static_cast<int>(ColourFilter::SimulateDeutan);
       }},
      {"a colour filter that is none leaves the field", "[Vellora]\r\nColourFilter=SEPIA",
       [](const Settings& s) { return s.ColourFilter.Value() == 0; }},
      {"two colours by name", "[Vellora]\r\nTwoColourText=clWhite\r\nTwoColourBackground=clBlue",
       [](const Settings& s) {
         // Both colours are given by name rather than as numbers.
         return s.TwoColourText.Value() == clWhite && s.TwoColourBackground.Value() == clBlue;
       }},
      {"a brightness beyond the range is clamped", "[Vellora]\r\nToneBrightness=150",
       [](const Settings& s) { return s.ToneBrightness.Position() == 100; }},
      {"a contrast of 100 arrives as 99", "[Vellora]\r\nToneContrast=100",
       [](const Settings& s) { return s.ToneContrast.Position() == 99; }},
      {"a contrast below the range is clamped", "[Vellora]\r\nToneContrast=-101",
       [](const Settings& s) { return s.ToneContrast.Position() == -100; }},
      {"a tone that is no integer leaves the field", "[Vellora]\r\nToneBrightness=bright",
       [](const Settings& s) { return s.ToneBrightness.Position() == 0; }},
      {"a hotkey that earlier versions lacked is kept in [Vellora]",
       "[Vellora]\r\nColourFilterHotkeyModifier=CTRL+SHIFT\r\nColourFilterHotkeyKey=F9\r\n"
       "ColourFilterHotkeyEnabled=FALSE",
       [](const Settings& s) {
         // This hotkey is read from the [Vellora] section and all three of its keys are applied.
         const Hotkey& hotkey = s.Hotkeys[HotkeyIndex(HotkeyAction::ColourFilter)];
         return hotkey.ModifierName == "CTRL+SHIFT" && hotkey.KeyName == "F9" && !hotkey.Enabled;
       }},
      {"keyboard panning off, and a panning key of the user's own",
       "[Vellora]\r\nKeyboardPanning=FALSE\r\nPanLeftHotkeyModifier=CTRL+SHIFT\r\n"
       "PanLeftHotkeyKey=F7\r\nPeekHotkeyEnabled=FALSE",
       [](const Settings& s) {
         // PanLeft takes the new modifier and key and stays enabled, while Peek is disabled by its
         // own key alone.
         const Hotkey& left = s.Hotkeys[HotkeyIndex(HotkeyAction::PanLeft)];
         return !s.KeyboardPanning.Checked() && left.ModifierName == "CTRL+SHIFT" &&
                left.KeyName == "F7" && left.Enabled &&
                !s.Hotkeys[HotkeyIndex(HotkeyAction::Peek)].Enabled;
       }},
      {"a crosshair thicker than 32 arrives as 32", "[Vellora]\r\nCrosshairThickness=40",
       [](const Settings& s) { return s.CrosshairThickness.Position() == 32; }},
      {"a crosshair opacity below 10 arrives as 10", "[Vellora]\r\nCrosshairOpacity=0",
       [](const Settings& s) { return s.CrosshairOpacity.Position() == 10; }},
  };
  for (const HandEditCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh record for each case, so no case sees values left by another.
    Settings fresh;
    // Each line goes under [FormOptions]; a line containing [Vellora] opens that section, so the
    // keys after it belong there.
    Current() = std::string("[FormOptions]\r\n") + c.line + "\r\n";
    files.LoadSettings(kCurrentSettingsFile, fresh);
    EXPECT_TRUE(c.holds(fresh));
  }
}

TEST_F(SettingsFilesTest, DamagedFilesLoadWhatTheyCan) {
  // The one readable line each damaged file contains; every case must still yield its height of
  // 400.
  const std::string good = "[FormOptions]\r\nJvSpinEditGlassHeight_Value=00000000000000C80740\r\n";
  std::string garbage;
  // 4096 bytes of a fixed pattern that includes zero and high bytes.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919) % 256);
  // Garbage before the good line, a 1 MiB line after it, broken headers and a key without a value,
  // leading NUL bytes, and unreadable values in another section.
  const std::string cases[] = {
      garbage + "\n" + good,
      good + std::string(1 << 20, 'x') + "\r\n",
      good + "[FormOptions\r\n=orphan value\r\n[]\r\nJvSpinEditGlassWidth_Value\r\n",
      std::string("\0\0\0", 3) + good + garbage,
      good + "[FormSelectZone]\r\nFormVersion=zero\r\nNormPos=a,b\r\nFlags=\xff\r\n",
  };
  for (const std::string& text : cases) {
    Settings fresh;
    Current() = text;
    files.LoadSettings(kCurrentSettingsFile, fresh);
    EXPECT_EQ(fresh.GlassHeight.Value(), 400);
    // No line sets the width, so it must keep 300 however the damage is read.
    EXPECT_EQ(fresh.GlassWidth.Value(), 300);
  }
}

TEST_F(SettingsFilesTest, ANegativeFormVersionSkipsThatWindow) {
  // The negative form version makes the loader skip the whole [FormOptions] section, so the
  // checkbox line after it is not applied.
  Current() = "[FormOptions]\r\nFormVersion=-1\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n";
  files.LoadSettings(kCurrentSettingsFile, settings);
  EXPECT_FALSE(settings.ShowGlassAtStart.Checked());
}

TEST_F(SettingsFilesTest, ALoadRewritesTheFileWithoutComments) {
  // Loading alone rewrites the file: the comment line is dropped, spaces around key and value are
  // trimmed, and the closing blank line is kept.
  Current() = "; my notes\r\n[FormOptions]\r\n  CheckBoxShowGlassAtStart_Checked = TRUE  \r\n\r\n";
  files.LoadSettings(kCurrentSettingsFile, settings);
  EXPECT_EQ(Current(), "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n\r\n");
}

TEST_F(SettingsFilesTest, WindowPlacementsFollowScreenAndPixelDensity) {
  // The 1920x1080 key does not match this screen, so the plain NormPos applies.
  Current() =
      "[FormOptions]\r\nPixelsPerInch=96\r\nNormPos(1920x1080)=900,500,1566,1012\r\n"
      "NormPos=40,50,706,562\r\nShowCmd=1\r\n\r\n"
      "[FormSelectZone]\r\nPixelsPerInch=96\r\nNormPos=10,20,410,320\r\n";
  files.LoadSettings(kCurrentSettingsFile, settings);
  // This screen is 1280 x 1024: the plain keys apply. The options window keeps its size.
  EXPECT_EQ(system.optionsWindow.placement.NormalPosition, (Rect{40, 50, 711, 591}));
  EXPECT_EQ(system.zoneWindow.placement.NormalPosition, (Rect{10, 20, 410, 320}));

  // At 120 pixels per inch the zone placement saved at 96 is not applied, and the window stays
  // where the previous load put it.
  system.desktop.metrics.PixelsPerInch = 120;
  Current() = "[FormSelectZone]\r\nPixelsPerInch=96\r\nNormPos=0,0,50,50\r\n";
  files.LoadSettings(kCurrentSettingsFile, settings);
  EXPECT_EQ(system.zoneWindow.placement.NormalPosition, (Rect{10, 20, 410, 320}));
}

TEST_F(SettingsFilesTest, AFileThatCannotBeWrittenStaysAsItWas) {
  const std::string before = "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n";
  Current() = before;
  // The profile is made read-only, so the save after changing the zoom must leave the old text.
  system.files.readOnly.insert(system.CurrentIniPath());
  files.LoadSettings(kCurrentSettingsFile, settings);
  settings.ZoomFactor.SetValue(9);
  files.SaveSettings(kCurrentSettingsFile, settings);
  EXPECT_EQ(Current(), before);

  // With the profiles folder and all files gone, saving must create no file.
  system.files.folders.erase("C:\\Vellora\\Profiles");
  system.files.files.clear();
  files.SaveSettings(kCurrentSettingsFile, settings);
  EXPECT_TRUE(system.files.files.empty());
}

// The keys are one description: a fresh record holds each key's initial value (no bound clamps
// it, no later key of the same field undoes it), and no key is named twice in any case, as the
// files ignore case.
TEST(SettingKeysTest, AFreshRecordHoldsEveryInitialValueUnderDistinctKeys) {
  const Settings fresh;
  std::set<std::string> names;
  for (const SettingKey& key : SettingKeys()) {
    SCOPED_TRACE(std::string(key.Key));
    EXPECT_EQ(key.Get(fresh), key.Initial);
    // The name joins section and lower-cased key, so two keys differing only in case collide and
    // the insert reports it.
    std::string name = std::string(key.Section) + "/";
    for (const char c : key.Key) name += static_cast<char>(std::tolower(c));
    EXPECT_TRUE(names.insert(name).second) << "named twice";
  }
}

TEST(SettingsPath, IsBesideTheExecutable) {
  fakes::FakeFileSystem files;
  // The path is built from the executable's folder plus the name; a name with no dot after its
  // last slash gains .ini, while Current.ini and v1.2 stay as given.
  EXPECT_EQ(SettingsPath(files, "Profiles/Current.ini"), "C:\\Vellora\\Profiles/Current.ini");
  EXPECT_EQ(SettingsPath(files, "Profiles/Work"), "C:\\Vellora\\Profiles/Work.ini");
  EXPECT_EQ(SettingsPath(files, "Profiles/v1.2"), "C:\\Vellora\\Profiles/v1.2");
}

}  // namespace
}  // namespace vellora
