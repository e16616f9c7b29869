#pragma once

#include <array>
#include <string>
#include <string_view>

#include "i18n/Translation.h"

namespace vellora {

// Ids are fixed: they are the ids registered with the system and the ones its hotkey
// messages carry.
enum class HotkeyAction {
  Glass = 1,
  Cursor,
  Options,
  ZoomInc,
  ZoomDec,
  LensWidthInc,
  LensWidthDec,
  LensHeightInc,
  LensHeightDec,
  Grayscale,
  FlipHor,
  FlipVer,
  Negative,
  Web,
  Snapshot,
  Exit,
  FollowCaret,
  ProfileNext,
  ProfilePrevious,
  ColourFilter,
  PanLeft,
  PanRight,
  PanUp,
  PanDown,
  PanBack,
  Peek,
};
inline constexpr int kHotkeyCount = 26;
// The hotkeys held for the whole run, ids 1 to 20; the others are held only while a view that
// they move shows.
inline constexpr int kStandingHotkeyCount = 20;

constexpr int HotkeyId(HotkeyAction action) { return static_cast<int>(action); }
constexpr std::size_t HotkeyIndex(HotkeyAction action) {
  return static_cast<std::size_t>(action) - 1;
}

// The default modifier of most hotkeys. Ctrl, Alt and the Windows key together type no character
// on any keyboard layout, switch no layout and are reserved by no version of Windows, so the
// default hotkeys never take a key from another program; the three keys sit side by side at the
// keyboard's bottom left.
inline constexpr std::string_view kDefaultModifier = "CTRL+ALT+WIN";
// The default modifier of the panning keys, with the arrows and Home. Ctrl+Alt is what AltGr
// sends on the layouts that have it, so with a letter it would take a character from typing; with
// an arrow or Home, AltGr types nothing on any layout, and Ctrl+Alt with them is the combination
// users of full-screen magnification know. These keys are held only while a glass that pans
// shows.
inline constexpr std::string_view kPanModifier = "CTRL+ALT";

struct HotkeyDescription {
  HotkeyAction Action;
  // The modifier of earlier versions' defaults, which took capital letters and function keys
  // from every program; settings files from earlier use still hold it. Empty for the hotkeys
  // that earlier versions did not have.
  std::string_view FormerModifier;
  std::string_view DefaultModifier;
  std::string_view DefaultKey;
  // The row's stem: TntLabel<stem>FS and TntLabel<stem>VK, or for the hotkeys that earlier
  // versions did not have, <stem>Modifier, <stem>Key and <stem>Enabled in [Vellora].
  std::string_view ControlStem;
  // The edit link whose font colour stores Enabled; empty where [Vellora] stores it.
  std::string_view EditLink;
  std::string_view PageName;  // the action's name on the Hotkeys page
};

// In id order.
inline constexpr std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable = {{
    {HotkeyAction::Glass, "SHIFT", kDefaultModifier, "G", "Glass", "TntBitBtnEditGlass",
     English("Toggle glass")},
    {HotkeyAction::Cursor, "SHIFT", kDefaultModifier, "C", "Cursor", "TntBitBtnEditCursor",
     English("Toggle cursor")},
    {HotkeyAction::Options, "SHIFT", kDefaultModifier, "O", "Options", "TntBitBtnEditOptionsDialog",
     English("Show options dialog")},
    {HotkeyAction::ZoomInc, "NONE", kDefaultModifier, "F1", "ZoomInc", "TntBitBtnEditZoomIncrease",
     English("Zoom increase")},
    {HotkeyAction::ZoomDec, "NONE", kDefaultModifier, "F2", "ZoomDec", "TntBitBtnEditZoomDecrease",
     English("Zoom decrease")},
    {HotkeyAction::LensWidthInc, "NONE", kDefaultModifier, "F3", "LensWidthInc",
     "TntBitBtnEditLensWidthIncrease", English("Lens width increase")},
    {HotkeyAction::LensWidthDec, "NONE", kDefaultModifier, "F4", "LensWidthDec",
     "TntBitBtnEditLensWidthDecrease", English("Lens width decrease")},
    {HotkeyAction::LensHeightInc, "NONE", kDefaultModifier, "F5", "LensHeightInc",
     "TntBitBtnLensHeightIncrease", English("Lens height increase")},
    {HotkeyAction::LensHeightDec, "NONE", kDefaultModifier, "F6", "LensHeightDec",
     "TntBitBtnLensHeightDecrease", English("Lens height decrease")},
    {HotkeyAction::Grayscale, "SHIFT", kDefaultModifier, "B", "Grayscale",
     "TntBitBtnToggleGrayscale", English("Toggle grayscale")},
    {HotkeyAction::FlipHor, "SHIFT", kDefaultModifier, "H", "FlipHor",
     "TntBitBtnToggleHorizontalFlip", English("Toggle horizontal flip")},
    {HotkeyAction::FlipVer, "SHIFT", kDefaultModifier, "V", "FlipVer",
     "TntBitBtnToggleVerticalFlip", English("Toggle vertical flip")},
    {HotkeyAction::Negative, "SHIFT", kDefaultModifier, "N", "Negative", "TntBitBtnToggleNegative",
     English("Toggle negative")},
    {HotkeyAction::Web, "SHIFT", kDefaultModifier, "W", "Web", "TntBitBtnWebDesigner",
     English("Toggle Web Designer")},
    {HotkeyAction::Snapshot, "SHIFT", kDefaultModifier, "S", "Snapshot", "TntBitBtnTakeSnapshot",
     English("Take snapshot")},
    {HotkeyAction::Exit, "SHIFT", kDefaultModifier, "X", "Exit", "TntBitBtnEditExit",
     English("Exit")},
    {HotkeyAction::FollowCaret, "SHIFT", kDefaultModifier, "Z", "FollowCaret",
     "TntBitBtnEditFollowCaret", English("Toggle follow caret")},
    {HotkeyAction::ProfileNext, "SHIFT", kDefaultModifier, "D", "ProfileNext",
     "TntBitBtnLoadNextProfile", English("Load next profile")},
    {HotkeyAction::ProfilePrevious, "SHIFT", kDefaultModifier, "A", "ProfilePrevious",
     "TntBitBtnLoadPreviousProfile", English("Load previous profile")},
    {HotkeyAction::ColourFilter, "", kDefaultModifier, "I", "ColourFilterHotkey", "",
     English("Toggle colour filter")},
    {HotkeyAction::PanLeft, "", kPanModifier, "LEFT", "PanLeftHotkey", "", English("Pan left")},
    {HotkeyAction::PanRight, "", kPanModifier, "RIGHT", "PanRightHotkey", "", English("Pan right")},
    {HotkeyAction::PanUp, "", kPanModifier, "UP", "PanUpHotkey", "", English("Pan up")},
    {HotkeyAction::PanDown, "", kPanModifier, "DOWN", "PanDownHotkey", "", English("Pan down")},
    {HotkeyAction::PanBack, "", kPanModifier, "HOME", "PanBackHotkey", "",
     English("Back to the tracked point")},
    {HotkeyAction::Peek, "", kDefaultModifier, "P", "PeekHotkey", "",
     English("Peek at the whole screen")},
}};

// The hotkeys that are held only while a fullscreen glass or a glass at a fixed position shows.
constexpr bool HeldWhileViewShows(HotkeyAction action) {
  return static_cast<int>(action) > kStandingHotkeyCount;
}


const HotkeyDescription& DescribeHotkey(HotkeyAction action);

// A row of the Hotkeys page: its action and the caption of its edit link.
struct HotkeyPageRow {
  HotkeyAction Action;
  std::string_view EditCaption;
};

// The Hotkeys page's rows from top to bottom, which is not the id order.
extern const std::array<HotkeyPageRow, kHotkeyCount> kHotkeyPageRows;

// The editor's choices, in the order of its lists: no modifier, the four keys alone, then their
// combinations, each written in the order CTRL, ALT, SHIFT, WIN. All four together are left out:
// Windows keeps them, with most letters, for Office.
inline constexpr std::array<std::string_view, 15> kModifierNames = {
    "NONE",      "ALT",       "CTRL",           "SHIFT",        "WIN",
    "CTRL+ALT",  "CTRL+SHIFT", "CTRL+WIN",      "ALT+SHIFT",    "ALT+WIN",
    "SHIFT+WIN", "CTRL+ALT+SHIFT", "CTRL+ALT+WIN", "CTRL+SHIFT+WIN", "ALT+SHIFT+WIN"};
extern const std::array<std::string_view, 43> kKeyNames;

}  // namespace vellora
