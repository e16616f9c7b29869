/*
 * Builds one compile-time table of setting keys. Each row pairs a section and key name with a
 * value kind, an initial value and optional bounds, plus three function pointers that read, write
 * and bound one field of Settings. The row builders wrap pointer-to-member templates in
 * captureless lambdas, which convert to those plain function pointers. Options-section rows come
 * first, and InVelloraSection moves the later rows to the other section. Write encodes a field by
 * its row's kind, Read decodes text and sets the field only when decoding succeeds, Initialise
 * applies bounds before the initial value, and FindSettingKey finds a row by key name.
 */
#include "settings/SettingKeys.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "settings/AsciiCase.h"
#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

// The default bound step for rows with no range to impose, so Initialise can call Bound on every
// row without checking for a null pointer.
void NoBounds(Settings&, const Bounds&) {}

// A key of the options section whose field is reached by Get and Set.
constexpr SettingKey Row(std::string_view key, ValueKind kind, SettingValue initial,
                         SettingValue (*get)(const Settings&),
                         void (*set)(Settings&, const SettingValue&), Bounds range = {},
                         void (*bound)(Settings&, const Bounds&) = NoBounds) {
  // Every row starts in kOptionsSection, and only InVelloraSection changes that. A Bounds left at
  // its default is stored as given; with NoBounds as the bound step, nothing reads it.
  return {kOptionsSection, key, kind, initial, range, get, set, bound};
}

// Member is a pointer to a Settings member, and each lambda captures nothing, so it converts to
// the plain function pointer that Row takes. The setter's std::get throws std::bad_variant_access
// if the value does not hold bool, so callers must pass values that match the row's kind.
template <auto Member>
constexpr SettingKey Checked(std::string_view key, bool initial) {
  return Row(
      key, ValueKind::Bool, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Checked(); },
      [](Settings& s, const SettingValue& v) { (s.*Member).SetChecked(std::get<bool>(v)); });
}

// Reads and writes the member's Enabled field directly, so one member can have two rows: one for
// its value and one for whether its editor is enabled.
template <auto Member>
constexpr SettingKey EnabledFlag(std::string_view key, bool initial) {
  return Row(
      key, ValueKind::Bool, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Enabled; },
      [](Settings& s, const SettingValue& v) { (s.*Member).Enabled = std::get<bool>(v); });
}

// Same pattern as EnabledFlag, applied to the member's Visible field.
template <auto Member>
constexpr SettingKey Visible(std::string_view key, bool initial) {
  return Row(
      key, ValueKind::Bool, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Visible; },
      [](Settings& s, const SettingValue& v) { (s.*Member).Visible = std::get<bool>(v); });
}

// Button is fixed at compile time, so a radio group needs one row per button, and each row stores
// only whether its own button is checked. For example, RadioButtonSelectRange_Checked is button 1
// of ActiveZoneMode.
template <auto Member, int Button>
constexpr SettingKey RadioButton(std::string_view key, bool initial) {
  return Row(
      key, ValueKind::Bool, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).IsChecked(Button); },
      [](Settings& s, const SettingValue& v) {
        (s.*Member).SetButtonChecked(Button, std::get<bool>(v));
      });
}

// A real-valued editor. Its bound step applies only the parts of the range that are given.
// ZoomFactor's {1, 99, 0.1L} sets limits of 1 to 99 and a step of 0.1. FixedLeft is given no
// range, so its editor keeps whatever limits and step it already has.
template <auto Member>
constexpr SettingKey Value(std::string_view key, Real initial, Bounds range = {}) {
  return Row(
      key, ValueKind::Real, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Value(); },
      [](Settings& s, const SettingValue& v) { (s.*Member).SetValue(std::get<Real>(v)); }, range,
      [](Settings& s, const Bounds& r) {
        // Both limits are needed: a Bounds with only Min or only Max leaves the editor's limits as
        // they are.
        if (r.Min && r.Max) (s.*Member).SetBounds(*r.Min, *r.Max);
        if (r.Step) (s.*Member).Increment = *r.Step;
      });
}

// Stores the editor's step size under its own key, beside the same member's Value row. The
// glass-size Value rows give no Step, so this row is the only one that sets their increment.
template <auto Member>
constexpr SettingKey Increment(std::string_view key, Real initial) {
  return Row(
      key, ValueKind::Real, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Increment; },
      [](Settings& s, const SettingValue& v) { (s.*Member).Increment = std::get<Real>(v); });
}

// The range comes from the list's length: an entryCount of 4 gives Bounds{0, 3}, and the bound
// step turns Max back into 3 + 1 = 4 entries. The initial index may lie outside that range, as
// CursorType's -1 does.
template <auto Member>
constexpr SettingKey ItemIndex(std::string_view key, std::int32_t initial, int entryCount) {
  return Row(
      key, ValueKind::Int, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Value(); },
      [](Settings& s, const SettingValue& v) { (s.*Member).SetValue(std::get<std::int32_t>(v)); },
      Bounds{0, entryCount - 1},
      [](Settings& s, const Bounds& r) {
        (s.*Member).SetEntryCount(static_cast<int>(*r.Max) + 1);
      });
}

// The quality list's index holds the seven resamplers of earlier versions: Sharp text, the list's
// last entry, is stored as its nearest kin Kernel Lanczos, with SharpText=TRUE beside it. An
// index read from a file therefore always clears Sharp text.
constexpr int kStoredQualityCount = static_cast<int>(Quality::SharpText);

// Files only ever see indices 0 to kStoredQualityCount - 1. The list in memory is still given
// kQualityCount entries, so Sharp text remains selectable while the program runs.
constexpr SettingKey QualityIndex(std::string_view key) {
  return Row(
      key, ValueKind::Int, static_cast<std::int32_t>(Quality::Draft),
      [](const Settings& s) -> SettingValue {
        // Sharp text is written as Kernel Lanczos, so the written index always falls in the stored
        // range; SharpTextFlag records which of the two it really was.
        return s.Quality.Value() == static_cast<int>(Quality::SharpText)
                   ? static_cast<std::int32_t>(Quality::KernelLanczos)
                   : s.Quality.Value();
      },
      [](Settings& s, const SettingValue& v) {
        const std::int32_t index = std::get<std::int32_t>(v);
        // An out-of-range index is not clamped; it selects nothing (-1). This includes the index
        // Sharp text would have, because that index equals kStoredQualityCount.
        s.Quality.SetValue(index >= 0 && index < kStoredQualityCount ? index : -1);
      },
      Bounds{0, kStoredQualityCount - 1},
      [](Settings& s, const Bounds&) { s.Quality.SetEntryCount(kQualityCount); });
}

// Read after the index: it selects Sharp text only beside Kernel Lanczos, so a stale TRUE beside
// another index is ignored.
constexpr SettingKey SharpTextFlag(std::string_view key) {
  // Writes TRUE only while Sharp text is the selected entry, so any other selection is written as
  // FALSE.
  return Row(
      key, ValueKind::Bool, false,
      [](const Settings& s) -> SettingValue {
        return s.Quality.Value() == static_cast<int>(Quality::SharpText);
      },
      [](Settings& s, const SettingValue& v) {
        const bool sharp = std::get<bool>(v);
        const int value = s.Quality.Value();
        // TRUE turns Kernel Lanczos into Sharp text, and FALSE turns Sharp text back into Kernel
        // Lanczos. Every other pairing, such as TRUE beside Draft or FALSE beside Kernel Lanczos,
        // leaves the selection unchanged.
        if (sharp && value == static_cast<int>(Quality::KernelLanczos)) {
          s.Quality.SetValue(static_cast<int>(Quality::SharpText));
        } else if (!sharp && value == static_cast<int>(Quality::SharpText)) {
          s.Quality.SetValue(static_cast<int>(Quality::KernelLanczos));
        }
      });
}

// A colour box's selected colour, encoded with the colour codec; this row sets no bounds.
template <auto Member>
constexpr SettingKey Selected(std::string_view key, Colour initial) {
  return Row(
      key, ValueKind::Colour, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Value(); },
      [](Settings& s, const SettingValue& v) { (s.*Member).SetValue(std::get<Colour>(v)); });
}

// A scroll bar's position together with its range. The bound step narrows Min and Max back to int,
// so ToneContrast, for example, gets -100 to 99.
template <auto Member>
constexpr SettingKey Position(std::string_view key, std::int32_t initial, int min, int max) {
  return Row(
      key, ValueKind::Int, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Position(); },
      [](Settings& s, const SettingValue& v) {
        (s.*Member).SetPosition(std::get<std::int32_t>(v));
      },
      Bounds{min, max},
      [](Settings& s, const Bounds& r) {
        (s.*Member).SetRange(static_cast<int>(*r.Min), static_cast<int>(*r.Max));
      });
}

// A spin editor of whole pixels, stored as an integer.
template <auto Member>
constexpr SettingKey Whole(std::string_view key, std::int32_t initial, int min, int max) {
  return Row(
      key, ValueKind::Int, initial,
      [](const Settings& s) -> SettingValue {
        // The editor holds a real value, but the file holds an integer: the value goes through
        // Trunc before the cast, and reading passes the stored integer straight to SetValue.
        return static_cast<std::int32_t>(Trunc((s.*Member).Value()));
      },
      [](Settings& s, const SettingValue& v) { (s.*Member).SetValue(std::get<std::int32_t>(v)); },
      Bounds{min, max},
      [](Settings& s, const Bounds& r) { (s.*Member).SetBounds(*r.Min, *r.Max); });
}

template <auto Member>
constexpr SettingKey Tag(std::string_view key, std::int32_t initial) {
  // Stores the member's Tag integer unchanged. In the table, each Tag row sits beside a Caption
  // row for the same member, which holds the text shown.
  return Row(
      key, ValueKind::Int, initial,
      [](const Settings& s) -> SettingValue { return (s.*Member).Tag; },
      [](Settings& s, const SettingValue& v) { (s.*Member).Tag = std::get<std::int32_t>(v); });
}

// Texts are kept exactly as read, already trimmed by the file reader: ANSI captions as they are,
// wide texts as the UTF-8 they are stored in.
template <auto Member>
constexpr SettingKey Caption(std::string_view key, std::string_view initial) {
  // The getter returns a view into the member's Caption, which stays valid only while that
  // Settings object and its Caption are unchanged. Write is safe because it encodes the view into
  // a std::string at once.
  return Row(
      key, ValueKind::Text, initial,
      [](const Settings& s) -> SettingValue { return std::string_view((s.*Member).Caption); },
      [](Settings& s, const SettingValue& v) {
        (s.*Member).Caption = std::get<std::string_view>(v);
      });
}

// The same view-returning pattern as Caption, applied to the member's Text field.
template <auto Member>
constexpr SettingKey Text(std::string_view key, std::string_view initial) {
  return Row(
      key, ValueKind::Text, initial,
      [](const Settings& s) -> SettingValue { return std::string_view((s.*Member).Text); },
      [](Settings& s, const SettingValue& v) { (s.*Member).Text = std::get<std::string_view>(v); });
}

// A hotkey's combination starts as the hotkey table gives it.
template <HotkeyAction Action, std::string Hotkey::*Name>
constexpr SettingKey HotkeyName(std::string_view key, std::string_view initial) {
  // Name is a pointer to a std::string member of Hotkey, so one builder serves both the modifier
  // and the key of a hotkey. Both are found in Settings::Hotkeys through HotkeyIndex of the
  // action.
  return Row(
      key, ValueKind::Text, initial,
      [](const Settings& s) -> SettingValue {
        return std::string_view(s.Hotkeys[HotkeyIndex(Action)].*Name);
      },
      [](Settings& s, const SettingValue& v) {
        // Assigning a string_view to a std::string copies the characters, so the stored name
        // outlives the text it was decoded from.
        s.Hotkeys[HotkeyIndex(Action)].*Name = std::get<std::string_view>(v);
      });
}

template <HotkeyAction Action>
constexpr SettingKey ModifierName(std::string_view key) {
  // The initial value is the hotkey table's DefaultModifier for the same action, so a restore to
  // the initial value gives back the table's combination.
  return HotkeyName<Action, &Hotkey::ModifierName>(
      key, kHotkeyTable[HotkeyIndex(Action)].DefaultModifier);
}

template <HotkeyAction Action>
constexpr SettingKey KeyName(std::string_view key) {
  // The same as ModifierName, but the initial value is the table's DefaultKey.
  return HotkeyName<Action, &Hotkey::KeyName>(key, kHotkeyTable[HotkeyIndex(Action)].DefaultKey);
}

// Whether a hotkey is enabled, for hotkeys whose link colour does not store it.
template <HotkeyAction Action>
constexpr SettingKey HotkeyEnabled(std::string_view key) {
  // The initial value is true, so Initialise leaves the hotkey enabled.
  return Row(
      key, ValueKind::Bool, true,
      [](const Settings& s) -> SettingValue { return s.Hotkeys[HotkeyIndex(Action)].Enabled; },
      [](Settings& s, const SettingValue& v) {
        s.Hotkeys[HotkeyIndex(Action)].Enabled = std::get<bool>(v);
      });
}

// A list whose entry is stored as its token, read in any case; a token that the list does not
// have leaves the list as it is.
template <auto Member, const auto& Tokens>
constexpr SettingKey Token(std::string_view key, std::string_view initial) {
  // Tokens is a reference to a static array, so its size is known at compile time and fixes both
  // the index range and the entry count: three tokens give Bounds{0, 2} and three entries.
  constexpr int kCount = static_cast<int>(std::size(Tokens));
  return Row(
      key, ValueKind::Text, initial,
      [](const Settings& s) -> SettingValue {
        const int index = (s.*Member).Value();
        // An index outside the list, such as -1 for nothing selected, is written as an empty
        // token. Reading that back changes nothing unless the list itself contains an empty token.
        return index >= 0 && index < kCount ? Tokens[static_cast<std::size_t>(index)]
                                            : std::string_view();
      },
      [](Settings& s, const SettingValue& v) {
        // The first token that matches the text decides the index: its position in Tokens is the
        // value that gets set.
        const auto token = std::find_if(Tokens.begin(), Tokens.end(), [&v](std::string_view t) {
          return SameName(t, std::get<std::string_view>(v));
        });
        // Text always decodes successfully, so Read returns true even when no token matched and
        // the list was left unchanged.
        if (token != Tokens.end()) (s.*Member).SetValue(static_cast<int>(token - Tokens.begin()));
      },
      Bounds{0, kCount - 1},
      [](Settings& s, const Bounds& r) {
        (s.*Member).SetEntryCount(static_cast<int>(*r.Max) + 1);
      });
}

// A row of the section that follows every other.
constexpr SettingKey InVelloraSection(SettingKey row) {
  // Takes the row by value and replaces only Section, keeping its key name, kind, initial value,
  // bounds and functions.
  row.Section = kVelloraSection;
  return row;
}

using S = Settings;
using A = HotkeyAction;

// Spin editors that count pixels or milliseconds.
constexpr Bounds k0To999{0, 999};
// Used where zero is not allowed: the two refresh intervals, the cursor size and the flash
// duration.
constexpr Bounds k1To999{1, 999};

// std::array deduces its size from the initialiser list, so adding a row needs no count to be
// updated. FindSettingKey searches the rows in this order, one by one.
constexpr std::array kSettingKeys = {
    Checked<&S::ShowGlassAtStart>("CheckBoxShowGlassAtStart_Checked", false),
    Checked<&S::ShowOptionsAtStart>("CheckBoxShowWindowOptionsOnProgramStart_Checked", false),
    Checked<&S::StartWithWindows>("CheckBoxStartOnWindowsStartup_Checked", false),
    Checked<&S::ShowInfoOnGlass>("CheckBoxShowInfoOnTheGlass_Checked", false),
    ItemIndex<&S::LanguageIndex>("JvImageComboBoxLanguages_ItemIndex", 0, kLanguageCount),
    RadioButton<&S::ActiveZoneMode, 0>("RadioButtonFullScreen_Checked", true),
    RadioButton<&S::ActiveZoneMode, 1>("RadioButtonSelectRange_Checked", false),
    Caption<&S::ZoneTop>("LabelZoneTop_Caption", "0"),
    Caption<&S::ZoneLeft>("LabelZoneLeft_Caption", "0"),
    Caption<&S::ZoneWidth>("LabelZoneWidth_Caption", "100"),
    Caption<&S::ZoneHeight>("LabelZoneHeight_Caption", "100"),
    Visible<&S::ChangeSelectedRange>("LabelChangeSelectedRange_Visible", false),
    QualityIndex("ComboBoxQuality_ItemIndex"),
    EnabledFlag<&S::GlassWidth>("JvSpinEditGlassWidth_Enabled", true),
    Value<&S::GlassWidth>("JvSpinEditGlassWidth_Value", 300, {10, 9999}),
    Increment<&S::GlassWidth>("JvSpinEditGlassWidth_Increment", 1),
    EnabledFlag<&S::GlassHeight>("JvSpinEditGlassHeight_Enabled", true),
    Value<&S::GlassHeight>("JvSpinEditGlassHeight_Value", 300, {10, 9999}),
    Increment<&S::GlassHeight>("JvSpinEditGlassHeight_Increment", 1),
    // Tags 1, 2, 0 for the steps 1, 10, 100.
    Caption<&S::SizeStep>("LabelX1_Caption", "X1"),
    Tag<&S::SizeStep>("LabelX1_Tag", 1),
    RadioButton<&S::PlacementMode, 0>("RadioButtonUnderCursor_Checked", true),
    RadioButton<&S::PlacementMode, 1>("RadioButtonFixedPosition_Checked", false),
    RadioButton<&S::PlacementMode, 2>("RadioButtonFollowMouseSecurely_Checked", false),
    EnabledFlag<&S::BorderDistance>("JvSpinEditCoreDistance_Enabled", true),
    Value<&S::BorderDistance>("JvSpinEditCoreDistance_Value", 4, k0To999),
    EnabledFlag<&S::FullscreenMode>("TntCheckBoxEnableFullscreenMode_Enabled", true),
    Checked<&S::FullscreenMode>("TntCheckBoxEnableFullscreenMode_Checked", false),
    EnabledFlag<&S::ThumbnailEnabled>("TntCheckBoxEnableThumbnail_Enabled", false),
    Checked<&S::ThumbnailEnabled>("TntCheckBoxEnableThumbnail_Checked", true),
    // Tags 1 to 5 and 0 for the ratios 3, 4, 6, 8, 10, 12.
    EnabledFlag<&S::ThumbnailRatio>("LabelThumbnailRatio_Enabled", false),
    Caption<&S::ThumbnailRatio>("LabelThumbnailRatio_Caption", "6"),
    Tag<&S::ThumbnailRatio>("LabelThumbnailRatio_Tag", 3),
    EnabledFlag<&S::FixedBorderDistance>("JvSpinEditCoreDistanceFix_Enabled", false),
    Value<&S::FixedBorderDistance>("JvSpinEditCoreDistanceFix_Value", 4, k0To999),
    EnabledFlag<&S::FixedLeft>("JvSpinEditFixPosX_Enabled", false),
    Value<&S::FixedLeft>("JvSpinEditFixPosX_Value", 1),
    EnabledFlag<&S::FixedTop>("JvSpinEditFixPosY_Enabled", false),
    Value<&S::FixedTop>("JvSpinEditFixPosY_Value", 0),
    EnabledFlag<&S::DoNotFollowCursor>("TntCheckBoxDoNotFollowCursor_Enabled", false),
    Checked<&S::DoNotFollowCursor>("TntCheckBoxDoNotFollowCursor_Checked", false),
    EnabledFlag<&S::NeverCursorUnderGlass>("TntCheckBoxFixedPositionSecurely_Enabled", false),
    Checked<&S::NeverCursorUnderGlass>("TntCheckBoxFixedPositionSecurely_Checked", false),
    EnabledFlag<&S::SecureDistance>("JvSpinEditSecureDistanceFromCursor_Enabled", false),
    Value<&S::SecureDistance>("JvSpinEditSecureDistanceFromCursor_Value", 4, k0To999),
    Checked<&S::FreezeOutsideActiveZone>("CheckBoxFreezePositionIfNotInActiveZone_Checked", true),
    Value<&S::BorderWidth>("JvSpinEditBorder_Value", 4, {0, 30}),
    Selected<&S::BorderColor>("ColorBoxBorder_Selected", clTeal),
    Value<&S::ZoomFactor>("JvSpinEditZoomFactor_Value", 2, {1, 99, 0.1L}),
    Value<&S::MotionIntervalMs>("JvSpinEditRefreshMotionMs_Value", 50, k1To999),
    Value<&S::RenderIntervalMs>("JvSpinEditRefreshRenderMs_Value", 50, k1To999),
    Checked<&S::HideOriginalCursor>("CheckBoxHideOriginalCursor_Checked", false),
    ItemIndex<&S::CursorType>("TntComboBoxCursorType_ItemIndex", -1, kCursorTypeCount),
    Value<&S::CursorSize>("JvSpinEditCursorSize_Value", 50, k1To999),
    EnabledFlag<&S::CursorSize>("JvSpinEditCursorSize_Enabled", false),
    Checked<&S::FollowCaret>("CheckBoxFollowCaret_Checked", false),
    Checked<&S::Grayscale>("CheckBoxEnableGrayscale_Checked", false),
    Checked<&S::Negative>("CheckBoxEnableNegative_Checked", false),
    Checked<&S::FlipHorizontal>("CheckBoxEnableFlipHorizontally_Checked", false),
    Checked<&S::FlipVertical>("CheckBoxEnableFlipVertically_Checked", false),
    Checked<&S::ColourAdjust>("CheckBoxEnableBrightnessContrastSaturation_Checked", false),
    Position<&S::Brightness>("ScrollBarBrightness_Position", 0, -100, 100),
    EnabledFlag<&S::Brightness>("ScrollBarBrightness_Enabled", false),
    Position<&S::Contrast>("ScrollBarContrast_Position", 0, -100, 100),
    EnabledFlag<&S::Contrast>("ScrollBarContrast_Enabled", false),
    Position<&S::Saturation>("ScrollBarSaturation_Position", 0, -100, 100),
    EnabledFlag<&S::Saturation>("ScrollBarSaturation_Enabled", false),
    Caption<&S::BrightnessValue>("LabelBrightnessValue_Caption", "0"),
    EnabledFlag<&S::BrightnessValue>("LabelBrightnessValue_Enabled", false),
    Caption<&S::ContrastValue>("LabelContrastValue_Caption", "0"),
    EnabledFlag<&S::ContrastValue>("LabelContrastValue_Enabled", false),
    EnabledFlag<&S::SaturationValue>("LabelSaturationValue_Enabled", false),
    Caption<&S::SaturationValue>("LabelSaturationValue_Caption", "0"),
    Checked<&S::WebDesignerGlass>("CheckBoxEnableWebDesignerGlass_Checked", false),
    RadioButton<&S::SnapshotRegion, 0>("RadioButtonCopyTheZoomedRegion_Checked", true),
    RadioButton<&S::SnapshotRegion, 1>("RadioButtonCopyTheOriginalRegion_Checked", false),
    RadioButton<&S::SnapshotFormat, 0>("RadioButtonBMP_Checked", true),
    RadioButton<&S::SnapshotFormat, 1>("RadioButtonJPEG_Checked", false),
    Position<&S::JpegQuality>("ScrollBarJpegQuality_Position", 90, 0, 100),
    EnabledFlag<&S::JpegQuality>("ScrollBarJpegQuality_Enabled", false),
    Caption<&S::JpegQualityNumber>("LabelJpegQualityNumber_Caption", "90"),
    EnabledFlag<&S::JpegQualityNumber>("LabelJpegQualityNumber_Enabled", false),
    Selected<&S::FlashColor>("ColorBoxFlashBorderColor_Selected", clYellow),
    Value<&S::FlashDurationMs>("JvSpinEditFlashDuration_Value", 50, k1To999),
    Text<&S::SnapshotFolder>("EditOutputScreenshotsPath_Text", ""),
    ModifierName<A::Cursor>("TntLabelCursorFS_Caption"),
    KeyName<A::Cursor>("TntLabelCursorVK_Caption"),
    ModifierName<A::Exit>("TntLabelExitFS_Caption"),
    KeyName<A::Exit>("TntLabelExitVK_Caption"),
    ModifierName<A::FlipHor>("TntLabelFlipHorFS_Caption"),
    KeyName<A::FlipHor>("TntLabelFlipHorVK_Caption"),
    ModifierName<A::FlipVer>("TntLabelFlipVerFS_Caption"),
    KeyName<A::FlipVer>("TntLabelFlipVerVK_Caption"),
    ModifierName<A::FollowCaret>("TntLabelFollowCaretFS_Caption"),
    KeyName<A::FollowCaret>("TntLabelFollowCaretVK_Caption"),
    ModifierName<A::Glass>("TntLabelGlassFS_Caption"),
    KeyName<A::Glass>("TntLabelGlassVK_Caption"),
    ModifierName<A::Grayscale>("TntLabelGrayscaleFS_Caption"),
    KeyName<A::Grayscale>("TntLabelGrayscaleVK_Caption"),
    ModifierName<A::LensHeightDec>("TntLabelLensHeightDecFS_Caption"),
    KeyName<A::LensHeightDec>("TntLabelLensHeightDecVK_Caption"),
    ModifierName<A::LensHeightInc>("TntLabelLensHeightIncFS_Caption"),
    KeyName<A::LensHeightInc>("TntLabelLensHeightIncVK_Caption"),
    ModifierName<A::LensWidthDec>("TntLabelLensWidthDecFS_Caption"),
    KeyName<A::LensWidthDec>("TntLabelLensWidthDecVK_Caption"),
    ModifierName<A::LensWidthInc>("TntLabelLensWidthIncFS_Caption"),
    KeyName<A::LensWidthInc>("TntLabelLensWidthIncVK_Caption"),
    ModifierName<A::Negative>("TntLabelNegativeFS_Caption"),
    KeyName<A::Negative>("TntLabelNegativeVK_Caption"),
    ModifierName<A::Options>("TntLabelOptionsFS_Caption"),
    KeyName<A::Options>("TntLabelOptionsVK_Caption"),
    ModifierName<A::ProfileNext>("TntLabelProfileNextFS_Caption"),
    KeyName<A::ProfileNext>("TntLabelProfileNextVK_Caption"),
    ModifierName<A::ProfilePrevious>("TntLabelProfilePreviousFS_Caption"),
    KeyName<A::ProfilePrevious>("TntLabelProfilePreviousVK_Caption"),
    ModifierName<A::Snapshot>("TntLabelSnapshotFS_Caption"),
    KeyName<A::Snapshot>("TntLabelSnapshotVK_Caption"),
    ModifierName<A::Web>("TntLabelWebFS_Caption"),
    KeyName<A::Web>("TntLabelWebVK_Caption"),
    ModifierName<A::ZoomDec>("TntLabelZoomDecFS_Caption"),
    KeyName<A::ZoomDec>("TntLabelZoomDecVK_Caption"),
    ModifierName<A::ZoomInc>("TntLabelZoomIncFS_Caption"),
    KeyName<A::ZoomInc>("TntLabelZoomIncVK_Caption"),

    InVelloraSection(Checked<&S::WheelZoom>("WheelZoom", true)),
    InVelloraSection(
        Token<&S::WheelZoomModifier, kWheelZoomModifiers>("WheelZoomModifier", "CTRL+ALT")),
    InVelloraSection(Checked<&S::SmoothZoom>("SmoothZoom", true)),
    InVelloraSection(Checked<&S::FollowKeyboardFocus>("FollowKeyboardFocus", false)),
    InVelloraSection(Checked<&S::HotkeyDefaultsOffered>("HotkeyDefaultsOffered", false)),
    InVelloraSection(Token<&S::ColourFilter, kColourFilters>("ColourFilter", "NONE")),
    InVelloraSection(Selected<&S::TwoColourText>("TwoColourText", clYellow)),
    InVelloraSection(Selected<&S::TwoColourBackground>("TwoColourBackground", clBlack)),
    InVelloraSection(Position<&S::ToneBrightness>("ToneBrightness", 0, -100, 100)),
    InVelloraSection(Position<&S::ToneContrast>("ToneContrast", 0, -100, 99)),
    InVelloraSection(ModifierName<A::ColourFilter>("ColourFilterHotkeyModifier")),
    InVelloraSection(KeyName<A::ColourFilter>("ColourFilterHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::ColourFilter>("ColourFilterHotkeyEnabled")),
    InVelloraSection(Checked<&S::Crosshairs>("Crosshairs", false)),
    InVelloraSection(Position<&S::CrosshairThickness>("CrosshairThickness", 4, 1, 32)),
    InVelloraSection(Selected<&S::CrosshairColour>("CrosshairColour", clRed)),
    InVelloraSection(Position<&S::CrosshairOpacity>("CrosshairOpacity", 66, 10, 100)),
    InVelloraSection(Position<&S::CrosshairGap>("CrosshairGap", 24, 0, 200)),
    InVelloraSection(Checked<&S::FocusLocator>("FocusLocator", false)),
    InVelloraSection(SharpTextFlag("SharpText")),
    InVelloraSection(
        Token<&S::FullscreenTracking, kFullscreenTrackings>("FullscreenTracking", "DEADZONE")),
    InVelloraSection(Checked<&S::KeyboardPanning>("KeyboardPanning", true)),
    InVelloraSection(ModifierName<A::PanLeft>("PanLeftHotkeyModifier")),
    InVelloraSection(KeyName<A::PanLeft>("PanLeftHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::PanLeft>("PanLeftHotkeyEnabled")),
    InVelloraSection(ModifierName<A::PanRight>("PanRightHotkeyModifier")),
    InVelloraSection(KeyName<A::PanRight>("PanRightHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::PanRight>("PanRightHotkeyEnabled")),
    InVelloraSection(ModifierName<A::PanUp>("PanUpHotkeyModifier")),
    InVelloraSection(KeyName<A::PanUp>("PanUpHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::PanUp>("PanUpHotkeyEnabled")),
    InVelloraSection(ModifierName<A::PanDown>("PanDownHotkeyModifier")),
    InVelloraSection(KeyName<A::PanDown>("PanDownHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::PanDown>("PanDownHotkeyEnabled")),
    InVelloraSection(ModifierName<A::PanBack>("PanBackHotkeyModifier")),
    InVelloraSection(KeyName<A::PanBack>("PanBackHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::PanBack>("PanBackHotkeyEnabled")),
    InVelloraSection(ModifierName<A::Peek>("PeekHotkeyModifier")),
    InVelloraSection(KeyName<A::Peek>("PeekHotkeyKey")),
    InVelloraSection(HotkeyEnabled<A::Peek>("PeekHotkeyEnabled")),
    InVelloraSection(Checked<&S::EaseJumps>("EaseJumps", true)),
    InVelloraSection(Token<&S::Docked, kDockEdges>("Docked", "NONE")),
    InVelloraSection(Whole<&S::DockSize>("DockSize", 0, 0, kMaxDockSize)),
};

// Dispatches on the row's declared kind, not on which alternative the value holds, so a getter
// that returns a different alternative makes std::get throw. Text needs no codec: it leaves the
// switch and is copied into the returned string.
std::string Encode(ValueKind kind, const SettingValue& value) {
  switch (kind) {
    case ValueKind::Bool:
      return EncodeBool(std::get<bool>(value));
    case ValueKind::Int:
      return EncodeInt(std::get<std::int32_t>(value));
    case ValueKind::Real:
      return EncodeReal(std::get<Real>(value));
    case ValueKind::Colour:
      return EncodeColour(std::get<Colour>(value));
    case ValueKind::Text:
      break;
  }
  return std::string(std::get<std::string_view>(value));
}

// Turns a codec's optional result into an optional SettingValue. An empty result stays empty, so
// Read can tell a failed decode from a decoded value.
template <typename T>
std::optional<SettingValue> AsSetting(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return SettingValue(*value);
}

// Every kind except Text can fail and return nothing. Text always decodes, even when it is empty.
std::optional<SettingValue> Decode(ValueKind kind, std::string_view text) {
  switch (kind) {
    case ValueKind::Bool:
      return AsSetting(DecodeBool(text));
    case ValueKind::Int:
      return AsSetting(DecodeInt(text));
    case ValueKind::Real:
      return AsSetting(DecodeReal(text));
    case ValueKind::Colour:
      return AsSetting(DecodeColour(text));
    case ValueKind::Text:
      break;
  }
  // The returned value views the caller's text, so it must be used while that text still exists,
  // as Read does by setting the field straight away.
  return SettingValue(text);
}

}  // namespace

// Get's result may view into settings, but Encode copies it into the returned string, so the
// result does not depend on settings afterwards.
std::string SettingKey::Write(const Settings& settings) const {
  return Encode(Kind, Get(settings));
}

// Text that does not decode for the row's kind, such as "abc" for an Int row, leaves the field
// unchanged and makes Read return false.
bool SettingKey::Read(Settings& settings, std::string_view text) const {
  const std::optional<SettingValue> value = Decode(Kind, text);
  if (value) Set(settings, *value);
  return value.has_value();
}

// Bounds are applied first, so the initial value is set against the row's own range or entry count
// rather than whatever the editor had before. For example, an ItemIndex row gets its entry count
// before its index is set.
void SettingKey::Initialise(Settings& settings) const {
  Bound(settings, Range);
  Set(settings, Initial);
}

// Returns a view of the whole table in its listed order, for callers that walk every row.
std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

// Matches the key name exactly, case included, and ignores the section, so if two rows share a
// name the first one wins. An unknown name throws std::logic_error rather than returning a row, so
// every caller, RunRestoreSteps included, always receives a real row.
const SettingKey& FindSettingKey(std::string_view key) {
  const auto row = std::find_if(kSettingKeys.begin(), kSettingKeys.end(),
                                [key](const SettingKey& row) { return row.Key == key; });
  if (row == kSettingKeys.end()) throw std::logic_error("no settings key " + std::string(key));
  return *row;
}

}  // namespace vellora
