/*
 * Resets the options by running an ordered table of steps through RunRestoreSteps. Named settings
 * go back to their initial value or to an explicit one, and Run steps call back into the program
 * between them. The combinations are reset and re-registered in the middle of the table, the dock
 * is applied right after Docked and DockSize, and geometry, quality, wheel zoom and accessibility
 * are refreshed only after every value is back.
 */
#include <string>

#include "app/Program.h"
#include "hotkeys/DefaultHotkeys.h"
#include "hotkeys/HotkeyRegistration.h"
#include "settings/RestoreSteps.h"

namespace vellora {

void Program::RestoreDefaults() {
  // The SetTo step for the snapshot path holds a string_view into this string. It is declared
  // before the table, so it is still alive while RunRestoreSteps runs.
  const std::string snapshotFolder = DefaultSnapshotFolder(platform_.Files);
  // ToInitial restores a setting's initial value. SetTo gives an explicit value, and the literal's
  // type (bool, long double, std::int32_t or a string view) sets the kind of value stored.
  const RestoreStep steps[] = {
      ToInitial("CheckBoxStartOnWindowsStartup_Checked"),
      SetTo("CheckBoxShowGlassAtStart_Checked", true),
      SetTo("CheckBoxShowWindowOptionsOnProgramStart_Checked", true),
      SetTo("CheckBoxShowInfoOnTheGlass_Checked", true),

      SetTo("JvSpinEditGlassWidth_Value", 400.0L),
      ToInitial("JvSpinEditGlassHeight_Value"),
      ToInitial("JvSpinEditGlassWidth_Enabled"),
      ToInitial("JvSpinEditGlassHeight_Enabled"),

      ToInitial("RadioButtonUnderCursor_Checked"),
      ToInitial("TntCheckBoxEnableFullscreenMode_Checked"),
      SetTo("TntCheckBoxEnableThumbnail_Checked", false),

      SetTo("JvSpinEditCoreDistance_Value", 10.0L),
      SetTo("JvSpinEditCoreDistanceFix_Value", 10.0L),
      SetTo("JvSpinEditFixPosX_Value", 0.0L),
      ToInitial("JvSpinEditFixPosY_Value"),
      SetTo("JvSpinEditSecureDistanceFromCursor_Value", 80.0L),
      ToInitial("CheckBoxFreezePositionIfNotInActiveZone_Checked"),

      ToInitial("ComboBoxQuality_ItemIndex"),
      SetTo("JvSpinEditZoomFactor_Value", 2.5L),
      SetTo("JvSpinEditRefreshMotionMs_Value", 40.0L),
      SetTo("JvSpinEditRefreshRenderMs_Value", 60.0L),

      ToInitial("RadioButtonFullScreen_Checked"),
      ToInitial("JvSpinEditBorder_Value"),
      ToInitial("ColorBoxBorder_Selected"),

      ToInitial("CheckBoxHideOriginalCursor_Checked"),
      SetTo("TntComboBoxCursorType_ItemIndex", std::int32_t{1}),
      ToInitial("JvSpinEditCursorSize_Enabled"),
      ToInitial("CheckBoxFollowCaret_Checked"),

      ToInitial("CheckBoxEnableGrayscale_Checked"),
      ToInitial("CheckBoxEnableNegative_Checked"),
      ToInitial("CheckBoxEnableFlipHorizontally_Checked"),
      ToInitial("CheckBoxEnableFlipVertically_Checked"),
      ToInitial("CheckBoxEnableBrightnessContrastSaturation_Checked"),
      ToInitial("ScrollBarBrightness_Position"),
      ToInitial("ScrollBarBrightness_Enabled"),
      ToInitial("ScrollBarContrast_Position"),
      ToInitial("ScrollBarContrast_Enabled"),
      ToInitial("ScrollBarSaturation_Position"),
      ToInitial("ScrollBarSaturation_Enabled"),
      ToInitial("LabelBrightnessValue_Caption"),
      ToInitial("LabelBrightnessValue_Enabled"),
      ToInitial("LabelContrastValue_Caption"),
      ToInitial("LabelContrastValue_Enabled"),
      ToInitial("LabelSaturationValue_Caption"),
      ToInitial("LabelSaturationValue_Enabled"),

      ToInitial("CheckBoxEnableWebDesignerGlass_Checked"),
      ToInitial("RadioButtonCopyTheZoomedRegion_Checked"),
      ToInitial("RadioButtonBMP_Checked"),

      ToInitial("ScrollBarJpegQuality_Position"),
      ToInitial("ScrollBarJpegQuality_Enabled"),
      ToInitial("LabelJpegQualityNumber_Caption"),
      ToInitial("LabelJpegQualityNumber_Enabled"),

      ToInitial("ColorBoxFlashBorderColor_Selected"),
      ToInitial("JvSpinEditFlashDuration_Value"),
      SetTo("EditOutputScreenshotsPath_Text", std::string_view(snapshotFolder)),

      // The combinations go back to the hotkey table's, which is where they start; what is
      // disabled stays disabled.
      Run([this] {
        // The combinations are reset in Options first, so the registration below reads the default
        // ones.
        UseDefaultCombinations(Options);
        // Every old registration is dropped before the new ones are made, so no earlier
        // combination stays bound.
        UnregisterAllHotkeys(platform_.Hotkeys);
        RegisterAllHotkeys(Options, platform_.Hotkeys, platform_.Dialogs);
      }),
      ToInitial("WheelZoom"),
      ToInitial("WheelZoomModifier"),
      ToInitial("SmoothZoom"),
      ToInitial("FollowKeyboardFocus"),
      ToInitial("HotkeyDefaultsOffered"),
      ToInitial("ColourFilter"),
      ToInitial("TwoColourText"),
      ToInitial("TwoColourBackground"),
      ToInitial("ToneBrightness"),
      ToInitial("ToneContrast"),
      ToInitial("Crosshairs"),
      ToInitial("CrosshairThickness"),
      ToInitial("CrosshairColour"),
      ToInitial("CrosshairOpacity"),
      ToInitial("CrosshairGap"),
      ToInitial("FocusLocator"),
      ToInitial("SharpText"),
      ToInitial("FullscreenTracking"),
      ToInitial("KeyboardPanning"),
      ToInitial("EaseJumps"),
      ToInitial("Docked"),
      ToInitial("DockSize"),
      Run([this] { Dock.Apply(); }),

      Run([this] { Glass.ComputeGeometry(true); }),
      Run([this] { Renderer.ApplyQuality(); }),
      Run([this] { WheelZoom.Update(); }),
      Run([this] { Accessibility.Update(); }),
      Run([this] { CurrentProfileName = kCurrentProfileName; }),
  };
  // Steps run in table order, so each Run step sees every value reset above it.
  RunRestoreSteps(Options, steps);
}

}  // namespace vellora
