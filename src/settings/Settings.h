#pragma once

// The one record of every user option, each field held by its editor. Besides the options, it
// holds the parts of the options window's state that are stored with them: the enabled flags of
// editors, the value labels beside the sliders, the "Change" link. Every stored field starts as
// its settings keys describe it (SettingKeys.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hotkeys/HotkeyTable.h"
#include "settings/Editors.h"
#include "settings/Enums.h"
#include "settings/ValueCodecs.h"

namespace vellora {

struct FontStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = true;
  bool StrikeOut = false;
};

// The appearance of a hotkey's edit link; its colour is not here, it is the hotkey's Enabled.
struct LinkFont {
  std::int32_t Charset = 1;  // DEFAULT_CHARSET
  std::int32_t Height = -11;
  std::string Name = "Tahoma";
  std::int32_t Orientation = 0;
  FontPitch Pitch = FontPitch::Default;
  std::int32_t Size = 8;
  FontStyle Style;
};

struct Hotkey {
  std::string ModifierName;
  std::string KeyName;
  bool Enabled = true;
  LinkFont Font;
};

struct Settings {
  Settings();
  // The editors carry reactions bound to the running program: there is one record.
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  CheckBox ShowGlassAtStart;
  CheckBox ShowOptionsAtStart;
  CheckBox StartWithWindows;
  CheckBox ShowInfoOnGlass;
  ListEditor LanguageIndex;

  RadioGroup ActiveZoneMode{2};
  Label ZoneTop;
  Label ZoneLeft;
  Label ZoneWidth;
  Label ZoneHeight;
  Label ChangeSelectedRange{"Change"};  // shown exactly while a selected range is the zone

  ListEditor Quality;

  NumericEditor GlassWidth;
  NumericEditor GlassHeight;
  Label SizeStep;

  RadioGroup PlacementMode{3};
  NumericEditor BorderDistance;
  CheckBox FullscreenMode;
  CheckBox ThumbnailEnabled;
  Label ThumbnailRatio;
  NumericEditor FixedBorderDistance;
  NumericEditor FixedLeft;
  NumericEditor FixedTop;
  CheckBox DoNotFollowCursor;
  CheckBox NeverCursorUnderGlass;
  NumericEditor SecureDistance;
  CheckBox FreezeOutsideActiveZone;

  NumericEditor BorderWidth;
  ListEditor BorderColor;
  NumericEditor ZoomFactor;
  NumericEditor MotionIntervalMs;
  NumericEditor RenderIntervalMs;

  CheckBox HideOriginalCursor;
  ListEditor CursorType;
  NumericEditor CursorSize;
  CheckBox FollowCaret;

  CheckBox Grayscale;
  CheckBox Negative;
  CheckBox FlipHorizontal;
  CheckBox FlipVertical;
  CheckBox ColourAdjust;
  Slider Brightness;
  Slider Contrast;
  Slider Saturation;
  Label BrightnessValue;
  Label ContrastValue;
  Label SaturationValue;
  CheckBox WebDesignerGlass;

  RadioGroup SnapshotRegion{2};
  RadioGroup SnapshotFormat{2};
  Slider JpegQuality;
  Label JpegQualityNumber;
  ListEditor FlashColor;
  NumericEditor FlashDurationMs;
  TextEdit SnapshotFolder;

  std::array<Hotkey, kHotkeyCount> Hotkeys;
  // Whether a start has offered the default hotkeys in place of the former ones a file held.
  CheckBox HotkeyDefaultsOffered;

  // The Assistance page.
  CheckBox WheelZoom;
  ListEditor WheelZoomModifier;  // an index into kWheelZoomModifiers
  CheckBox SmoothZoom;
  CheckBox FollowKeyboardFocus;

  // What the glass does to the legibility of its picture.
  ListEditor ColourFilter;  // an index into kColourFilters
  ListEditor TwoColourText;
  ListEditor TwoColourBackground;
  Slider ToneBrightness;
  Slider ToneContrast;
  // Lines through the followed point over the enlarged picture, and a ring around the followed
  // caret or control.
  CheckBox Crosshairs;
  Slider CrosshairThickness;
  ListEditor CrosshairColour;
  Slider CrosshairOpacity;
  Slider CrosshairGap;
  CheckBox FocusLocator;

  // How a fullscreen glass follows the tracked point.
  ListEditor FullscreenTracking;  // an index into kFullscreenTrackings
  // Whether the panning keys move a fullscreen glass's or a fixed glass's view.
  CheckBox KeyboardPanning;
  // Whether the source glides over a jump of the followed caret or focus.
  CheckBox EaseJumps;
  // The docked view: a strip at an edge of a monitor, its width or height in pixels (0: a
  // quarter of the monitor's).
  ListEditor Docked;  // an index into kDockEdges
  NumericEditor DockSize;

  vellora::PlacementMode Placement() const {
    return static_cast<vellora::PlacementMode>(PlacementMode.Selected());
  }
  vellora::ActiveZoneMode Zone() const {
    return static_cast<vellora::ActiveZoneMode>(ActiveZoneMode.Selected());
  }
  Hotkey& HotkeyFor(HotkeyAction action) { return Hotkeys[HotkeyIndex(action)]; }
  // How the source follows the tracked point: the chosen tracking in fullscreen mode, the dead
  // zone otherwise.
  vellora::FullscreenTracking Tracking() const {
    const int index = FullscreenTracking.Value();
    return FullscreenMode.Checked() && index > 0 &&
                   index < static_cast<int>(kFullscreenTrackings.size())
               ? static_cast<vellora::FullscreenTracking>(index)
               : vellora::FullscreenTracking::DeadZone;
  }
  // The edge the glass is docked at; a list value beyond the edges is none.
  DockEdge Dock() const {
    const int index = Docked.Value();
    return index > 0 && index < static_cast<int>(kDockEdges.size()) ? static_cast<DockEdge>(index)
                                                                    : DockEdge::None;
  }
  // Whether the glass fills the screen: fullscreen mode, unless the docked view takes its place.
  bool FullscreenGlass() const { return FullscreenMode.Checked() && Dock() == DockEdge::None; }
  // The colour filter in force; a list value beyond the filters is none.
  vellora::ColourFilter ChosenColourFilter() const {
    const int index = ColourFilter.Value();
    return index > 0 && index < static_cast<int>(kColourFilters.size())
               ? static_cast<vellora::ColourFilter>(index)
               : vellora::ColourFilter::None;
  }

  // Whether the placement mode may put the glass over the pointer and what it shows (true),
  // where desktop composition goes off so that the screen copy leaves the layered glass out, or
  // keeps the glass away from the pointer (false) and leaves composition on; nothing when no
  // mode is chosen.
  std::optional<bool> GlassMayCoverPointer() const;
};

// The reactions detached while the start-up load reads the current settings; the start-up
// sequence applies those fields itself afterwards.
void SuspendReactions(Settings& settings);
void ResumeReactions(Settings& settings);

}  // namespace vellora
