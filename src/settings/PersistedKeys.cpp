/*
 * Builds the table of option keys that OptionKeys hands out, one PersistedKey per key name, in
 * file order. Each row comes from a small template that names a Settings member, or a hotkey
 * action, together with the kind of value it holds. The template supplies Get and Set lambdas for
 * that member plus the matching text codec, and Property turns them into the two plain function
 * pointers Write and Read. All these lambdas capture nothing and all template arguments are fixed
 * at compile time, so the whole table is a constexpr array that needs no construction at run time.
 */
#include "settings/PersistedKeys.h"

#include <array>
#include <optional>

namespace vellora {
namespace {

// A key read and written through one property of the settings: Get and Set reach the property,
// Encode and Decode are the value kind's text form.
template <auto Get, auto Set, auto Encode, auto Decode>
constexpr PersistedKey Property(std::string_view key) {
  // The lambdas capture nothing, because Get, Set, Encode and Decode are template arguments; that
  // is what lets each one convert to the plain function pointers of PersistedKey. Write wraps
  // Encode's result in std::string, so an encoder may return a string, a string_view or a
  // reference to one. Read calls Set only when Decode yields a value, so text that fails to decode
  // leaves the settings as they were and reports false.
  return {key, [](const Settings& s) { return std::string(Encode(Get(s))); },
          [](Settings& s, std::string_view text) {
            const auto value = Decode(text);
            if (value) Set(s, *value);
            return value.has_value();
          }};
}

// Texts are kept exactly as read, already trimmed by the file reader: ANSI captions as they are,
// wide texts as the UTF-8 they are stored in.
std::string_view AsText(const std::string& text) { return text; }
// This decoder always yields a value, so Read of any text key returns true, even for empty text.
std::optional<std::string> TextAsRead(std::string_view text) { return std::string(text); }

// Member must be a pointer to a data member of Settings, applied with (s.*Member). Reading goes
// through Checked() and writing through SetChecked, not through a field, so whatever SetChecked
// does runs on every load.
template <auto Member>
constexpr PersistedKey Checked(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Checked(); },
                  [](Settings& s, bool value) { (s.*Member).SetChecked(value); }, EncodeBool,
                  DecodeBool>(key);
}

// Unlike Checked, this reads and writes the Enabled field directly, with no setter in between.
template <auto Member>
constexpr PersistedKey EnabledFlag(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Enabled; },
                  [](Settings& s, bool value) { (s.*Member).Enabled = value; }, EncodeBool,
                  DecodeBool>(key);
}

// Visible is also a plain field, set directly when a key decodes.
template <auto Member>
constexpr PersistedKey Visible(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Visible; },
                  [](Settings& s, bool value) { (s.*Member).Visible = value; }, EncodeBool,
                  DecodeBool>(key);
}

// Each button of a group gets its own row, keyed by Button: PlacementMode takes three rows, for
// buttons 0, 1 and 2. The file therefore holds a true or false per button rather than one index,
// and each decoded row calls SetButtonChecked for its own button.
template <auto Member, int Button>
constexpr PersistedKey RadioButton(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).IsChecked(Button); },
                  [](Settings& s, bool value) { (s.*Member).SetButtonChecked(Button, value); },
                  EncodeBool, DecodeBool>(key);
}

// Value() and SetValue carry the Real (long double) that EncodeReal and DecodeReal turn into text,
// so the stored number keeps extended precision rather than being narrowed to double.
template <auto Member>
constexpr PersistedKey Value(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Value(); },
                  [](Settings& s, Real value) { (s.*Member).SetValue(value); }, EncodeReal,
                  DecodeReal>(key);
}

// Increment is a plain Real field written directly, so unlike Value no setter sees it.
template <auto Member>
constexpr PersistedKey Increment(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Increment; },
                  [](Settings& s, Real value) { (s.*Member).Increment = value; }, EncodeReal,
                  DecodeReal>(key);
}

// The index travels as a 32-bit integer through SetValue, the same path Value uses but with the
// integer codec.
template <auto Member>
constexpr PersistedKey ItemIndex(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Value(); },
                  [](Settings& s, std::int32_t value) { (s.*Member).SetValue(value); }, EncodeInt,
                  DecodeInt>(key);
}

// The colour is handed to SetValue as a Colour, and EncodeColour and DecodeColour give its text
// form.
template <auto Member>
constexpr PersistedKey Selected(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Value(); },
                  [](Settings& s, Colour value) { (s.*Member).SetValue(value); }, EncodeColour,
                  DecodeColour>(key);
}

// Scroll bars store their position as a 32-bit integer through Position() and SetPosition.
template <auto Member>
constexpr PersistedKey Position(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Position(); },
                  [](Settings& s, std::int32_t value) { (s.*Member).SetPosition(value); },
                  EncodeInt, DecodeInt>(key);
}

// Tag is a plain 32-bit field, set without a setter.
template <auto Member>
constexpr PersistedKey Tag(std::string_view key) {
  return Property<[](const Settings& s) { return (s.*Member).Tag; },
                  [](Settings& s, std::int32_t value) { (s.*Member).Tag = value; }, EncodeInt,
                  DecodeInt>(key);
}

// The getter's trailing return type keeps it returning a reference to the member; without it the
// lambda would return a copy of the string before Write copies it again.
template <auto Member>
constexpr PersistedKey Caption(std::string_view key) {
  return Property<[](const Settings& s) -> const std::string& { return (s.*Member).Caption; },
                  [](Settings& s, const std::string& text) { (s.*Member).Caption = text; }, AsText,
                  TextAsRead>(key);
}

// The same as Caption, but for a member whose text field is named Text.
template <auto Member>
constexpr PersistedKey Text(std::string_view key) {
  return Property<[](const Settings& s) -> const std::string& { return (s.*Member).Text; },
                  [](Settings& s, const std::string& text) { (s.*Member).Text = text; }, AsText,
                  TextAsRead>(key);
}

// Both lambdas index s.Hotkeys by HotkeyIndex(Action), with Action fixed per row, so one template
// covers every hotkey; the modifier name and the key name of a hotkey take separate rows.
template <HotkeyAction Action>
constexpr PersistedKey ModifierName(std::string_view key) {
  return Property<[](const Settings& s) -> const std::string& {
    return s.Hotkeys[HotkeyIndex(Action)].ModifierName;
  },
                  [](Settings& s, const std::string& name) {
                    s.Hotkeys[HotkeyIndex(Action)].ModifierName = name;
                  },
                  AsText, TextAsRead>(key);
}

template <HotkeyAction Action>
constexpr PersistedKey KeyName(std::string_view key) {
  return Property<[](const Settings& s) -> const std::string& {
    return s.Hotkeys[HotkeyIndex(Action)].KeyName;
  },
                  [](Settings& s, const std::string& name) {
                    s.Hotkeys[HotkeyIndex(Action)].KeyName = name;
                  },
                  AsText, TextAsRead>(key);
}

using S = Settings;
using A = HotkeyAction;

// Rows are not grouped in a fixed property order. For GlassWidth the Enabled row comes before
// Value, while for CursorSize the Value row comes first. An editor such as GlassWidth appears once
// for each property it persists: Enabled, Value and Increment. The element type is deduced from
// the initializers, all of them PersistedKey.
constexpr std::array kOptionKeys = {
    Checked<&S::ShowGlassAtStart>("CheckBoxShowGlassAtStart_Checked"),
    Checked<&S::ShowOptionsAtStart>("CheckBoxShowWindowOptionsOnProgramStart_Checked"),
    Checked<&S::StartWithWindows>("CheckBoxStartOnWindowsStartup_Checked"),
    Checked<&S::ShowInfoOnGlass>("CheckBoxShowInfoOnTheGlass_Checked"),
    ItemIndex<&S::LanguageIndex>("JvImageComboBoxLanguages_ItemIndex"),
    RadioButton<&S::ActiveZoneMode, 0>("RadioButtonFullScreen_Checked"),
    RadioButton<&S::ActiveZoneMode, 1>("RadioButtonSelectRange_Checked"),
    Caption<&S::ZoneTop>("LabelZoneTop_Caption"),
    Caption<&S::ZoneLeft>("LabelZoneLeft_Caption"),
    Caption<&S::ZoneWidth>("LabelZoneWidth_Caption"),
    Caption<&S::ZoneHeight>("LabelZoneHeight_Caption"),
    Visible<&S::ChangeSelectedRange>("LabelChangeSelectedRange_Visible"),
    ItemIndex<&S::Quality>("ComboBoxQuality_ItemIndex"),
    EnabledFlag<&S::GlassWidth>("JvSpinEditGlassWidth_Enabled"),
    Value<&S::GlassWidth>("JvSpinEditGlassWidth_Value"),
    Increment<&S::GlassWidth>("JvSpinEditGlassWidth_Increment"),
    EnabledFlag<&S::GlassHeight>("JvSpinEditGlassHeight_Enabled"),
    Value<&S::GlassHeight>("JvSpinEditGlassHeight_Value"),
    Increment<&S::GlassHeight>("JvSpinEditGlassHeight_Increment"),
    Caption<&S::SizeStep>("LabelX1_Caption"),
    Tag<&S::SizeStep>("LabelX1_Tag"),
    RadioButton<&S::PlacementMode, 0>("RadioButtonUnderCursor_Checked"),
    RadioButton<&S::PlacementMode, 1>("RadioButtonFixedPosition_Checked"),
    RadioButton<&S::PlacementMode, 2>("RadioButtonFollowMouseSecurely_Checked"),
    EnabledFlag<&S::BorderDistance>("JvSpinEditCoreDistance_Enabled"),
    Value<&S::BorderDistance>("JvSpinEditCoreDistance_Value"),
    EnabledFlag<&S::FullscreenMode>("TntCheckBoxEnableFullscreenMode_Enabled"),
    Checked<&S::FullscreenMode>("TntCheckBoxEnableFullscreenMode_Checked"),
    EnabledFlag<&S::ThumbnailEnabled>("TntCheckBoxEnableThumbnail_Enabled"),
    Checked<&S::ThumbnailEnabled>("TntCheckBoxEnableThumbnail_Checked"),
    EnabledFlag<&S::ThumbnailRatio>("LabelThumbnailRatio_Enabled"),
    Caption<&S::ThumbnailRatio>("LabelThumbnailRatio_Caption"),
    Tag<&S::ThumbnailRatio>("LabelThumbnailRatio_Tag"),
    EnabledFlag<&S::FixedBorderDistance>("JvSpinEditCoreDistanceFix_Enabled"),
    Value<&S::FixedBorderDistance>("JvSpinEditCoreDistanceFix_Value"),
    EnabledFlag<&S::FixedLeft>("JvSpinEditFixPosX_Enabled"),
    Value<&S::FixedLeft>("JvSpinEditFixPosX_Value"),
    EnabledFlag<&S::FixedTop>("JvSpinEditFixPosY_Enabled"),
    Value<&S::FixedTop>("JvSpinEditFixPosY_Value"),
    EnabledFlag<&S::DoNotFollowCursor>("TntCheckBoxDoNotFollowCursor_Enabled"),
    Checked<&S::DoNotFollowCursor>("TntCheckBoxDoNotFollowCursor_Checked"),
    EnabledFlag<&S::NeverCursorUnderGlass>("TntCheckBoxFixedPositionSecurely_Enabled"),
    Checked<&S::NeverCursorUnderGlass>("TntCheckBoxFixedPositionSecurely_Checked"),
    EnabledFlag<&S::SecureDistance>("JvSpinEditSecureDistanceFromCursor_Enabled"),
    Value<&S::SecureDistance>("JvSpinEditSecureDistanceFromCursor_Value"),
    Checked<&S::FreezeOutsideActiveZone>("CheckBoxFreezePositionIfNotInActiveZone_Checked"),
    Value<&S::BorderWidth>("JvSpinEditBorder_Value"),
    Selected<&S::BorderColor>("ColorBoxBorder_Selected"),
    Value<&S::ZoomFactor>("JvSpinEditZoomFactor_Value"),
    Value<&S::MotionIntervalMs>("JvSpinEditRefreshMotionMs_Value"),
    Value<&S::RenderIntervalMs>("JvSpinEditRefreshRenderMs_Value"),
    Checked<&S::HideOriginalCursor>("CheckBoxHideOriginalCursor_Checked"),
    ItemIndex<&S::CursorType>("TntComboBoxCursorType_ItemIndex"),
    Value<&S::CursorSize>("JvSpinEditCursorSize_Value"),
    EnabledFlag<&S::CursorSize>("JvSpinEditCursorSize_Enabled"),
    Checked<&S::FollowCaret>("CheckBoxFollowCaret_Checked"),
    Checked<&S::Grayscale>("CheckBoxEnableGrayscale_Checked"),
    Checked<&S::Negative>("CheckBoxEnableNegative_Checked"),
    Checked<&S::FlipHorizontal>("CheckBoxEnableFlipHorizontally_Checked"),
    Checked<&S::FlipVertical>("CheckBoxEnableFlipVertically_Checked"),
    Checked<&S::ColourAdjust>("CheckBoxEnableBrightnessContrastSaturation_Checked"),
    Position<&S::Brightness>("ScrollBarBrightness_Position"),
    EnabledFlag<&S::Brightness>("ScrollBarBrightness_Enabled"),
    Position<&S::Contrast>("ScrollBarContrast_Position"),
    EnabledFlag<&S::Contrast>("ScrollBarContrast_Enabled"),
    Position<&S::Saturation>("ScrollBarSaturation_Position"),
    EnabledFlag<&S::Saturation>("ScrollBarSaturation_Enabled"),
    Caption<&S::BrightnessValue>("LabelBrightnessValue_Caption"),
    EnabledFlag<&S::BrightnessValue>("LabelBrightnessValue_Enabled"),
    Caption<&S::ContrastValue>("LabelContrastValue_Caption"),
    EnabledFlag<&S::ContrastValue>("LabelContrastValue_Enabled"),
    EnabledFlag<&S::SaturationValue>("LabelSaturationValue_Enabled"),
    Caption<&S::SaturationValue>("LabelSaturationValue_Caption"),
    Checked<&S::WebDesignerGlass>("CheckBoxEnableWebDesignerGlass_Checked"),
    RadioButton<&S::SnapshotRegion, 0>("RadioButtonCopyTheZoomedRegion_Checked"),
    RadioButton<&S::SnapshotRegion, 1>("RadioButtonCopyTheOriginalRegion_Checked"),
    RadioButton<&S::SnapshotFormat, 0>("RadioButtonBMP_Checked"),
    RadioButton<&S::SnapshotFormat, 1>("RadioButtonJPEG_Checked"),
    Position<&S::JpegQuality>("ScrollBarJpegQuality_Position"),
    EnabledFlag<&S::JpegQuality>("ScrollBarJpegQuality_Enabled"),
    Caption<&S::JpegQualityNumber>("LabelJpegQualityNumber_Caption"),
    EnabledFlag<&S::JpegQualityNumber>("LabelJpegQualityNumber_Enabled"),
    Selected<&S::FlashColor>("ColorBoxFlashBorderColor_Selected"),
    Value<&S::FlashDurationMs>("JvSpinEditFlashDuration_Value"),
    Text<&S::SnapshotFolder>("EditOutputScreenshotsPath_Text"),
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
};

}  // namespace

// The span views the static table, so it stays valid for the whole program, and callers take the
// number of keys from the span itself.
std::span<const PersistedKey> OptionKeys() { return kOptionKeys; }

}  // namespace vellora
