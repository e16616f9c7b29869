#pragma once

// The one record of every user option, each field held by its editor with its initial value.
// Besides the options, it holds the parts of the options window's state that are stored with
// them: the enabled flags of editors, the value labels beside the sliders, the "Change" link.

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

std::array<Hotkey, kHotkeyCount> DefaultHotkeys();

struct Settings {
  Settings();
  // The editors carry reactions bound to the running program: there is one record.
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  CheckBox ShowGlassAtStart{false};
  CheckBox ShowOptionsAtStart{false};
  CheckBox StartWithWindows{false};
  CheckBox ShowInfoOnGlass{false};
  ListEditor LanguageIndex{0, kLanguageCount};

  RadioGroup ActiveZoneMode{2, static_cast<int>(ActiveZoneMode::FullScreen)};
  Label ZoneTop{"0"};
  Label ZoneLeft{"0"};
  Label ZoneWidth{"100"};
  Label ZoneHeight{"100"};
  Label ChangeSelectedRange{"Change"};  // shown exactly while a selected range is the zone

  ListEditor Quality{static_cast<int>(Quality::Draft), kQualityCount};

  NumericEditor GlassWidth{300, 10, 9999, 1};
  NumericEditor GlassHeight{300, 10, 9999, 1};
  Label SizeStep{"X1", 1};  // tags 1, 2, 0 for the steps 1, 10, 100

  RadioGroup PlacementMode{3, static_cast<int>(PlacementMode::UnderCursor)};
  NumericEditor BorderDistance{4, 0, 999, 1};
  CheckBox FullscreenMode{false};
  CheckBox ThumbnailEnabled{true};
  Label ThumbnailRatio{"6", 3};  // tags 1 to 5 and 0 for the ratios 3, 4, 6, 8, 10, 12
  NumericEditor FixedBorderDistance{4, 0, 999, 1};
  NumericEditor FixedLeft{1, std::nullopt, std::nullopt, 1};
  NumericEditor FixedTop{0, std::nullopt, std::nullopt, 1};
  CheckBox DoNotFollowCursor{false};
  CheckBox NeverCursorUnderGlass{false};
  NumericEditor SecureDistance{4, 0, 999, 1};
  CheckBox FreezeOutsideActiveZone{true};

  NumericEditor BorderWidth{4, 0, 30, 1};
  ListEditor BorderColor{clTeal};
  NumericEditor ZoomFactor{2, 1, 99, 0.1L};
  NumericEditor MotionIntervalMs{50, 1, 999, 1};
  NumericEditor RenderIntervalMs{50, 1, 999, 1};

  CheckBox HideOriginalCursor{false};
  ListEditor CursorType{-1, kCursorTypeCount};
  NumericEditor CursorSize{50, 1, 999, 1};
  CheckBox FollowCaret{false};

  CheckBox Grayscale{false};
  CheckBox Negative{false};
  CheckBox FlipHorizontal{false};
  CheckBox FlipVertical{false};
  CheckBox ColourAdjust{false};
  Slider Brightness{0, -100, 100};
  Slider Contrast{0, -100, 100};
  Slider Saturation{0, -100, 100};
  Label BrightnessValue{"0"};
  Label ContrastValue{"0"};
  Label SaturationValue{"0"};
  CheckBox WebDesignerGlass{false};

  RadioGroup SnapshotRegion{2, static_cast<int>(SnapshotRegion::Zoomed)};
  RadioGroup SnapshotFormat{2, static_cast<int>(SnapshotFormat::Bmp)};
  Slider JpegQuality{90, 0, 100};
  Label JpegQualityNumber{"90"};
  ListEditor FlashColor{clYellow};
  NumericEditor FlashDurationMs{50, 1, 999, 1};
  TextEdit SnapshotFolder{""};

  std::array<Hotkey, kHotkeyCount> Hotkeys = DefaultHotkeys();

  vellora::PlacementMode Placement() const {
    return static_cast<vellora::PlacementMode>(PlacementMode.Selected());
  }
  vellora::ActiveZoneMode Zone() const {
    return static_cast<vellora::ActiveZoneMode>(ActiveZoneMode.Selected());
  }
  Hotkey& HotkeyFor(HotkeyAction action) { return Hotkeys[HotkeyIndex(action)]; }

  // Whether the placement mode wants a layered glass (true), which composition cannot show,
  // or a plain one (false) that leaves composition on; nothing when no mode is chosen. A glass
  // that the pointer never enters needs no layered window to let clicks through.
  std::optional<bool> GlassLayered() const;
};

// The reactions detached while the start-up load reads the current settings; the start-up
// sequence applies those fields itself afterwards.
void SuspendReactions(Settings& settings);
void ResumeReactions(Settings& settings);

}  // namespace vellora
