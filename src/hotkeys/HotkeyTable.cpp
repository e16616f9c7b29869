#include "hotkeys/HotkeyTable.h"

#include "i18n/Translation.h"

namespace vellora {

const std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable = {{
    {HotkeyAction::Glass, "SHIFT", "G", "Glass", "TntBitBtnEditGlass", English("Toggle glass")},
    {HotkeyAction::Cursor, "SHIFT", "C", "Cursor", "TntBitBtnEditCursor", English("Toggle cursor")},
    {HotkeyAction::Options, "SHIFT", "O", "Options", "TntBitBtnEditOptionsDialog",
     English("Show options dialog")},
    {HotkeyAction::ZoomInc, "NONE", "F1", "ZoomInc", "TntBitBtnEditZoomIncrease",
     English("Zoom increase")},
    {HotkeyAction::ZoomDec, "NONE", "F2", "ZoomDec", "TntBitBtnEditZoomDecrease",
     English("Zoom decrease")},
    {HotkeyAction::LensWidthInc, "NONE", "F3", "LensWidthInc", "TntBitBtnEditLensWidthIncrease",
     English("Lens width increase")},
    {HotkeyAction::LensWidthDec, "NONE", "F4", "LensWidthDec", "TntBitBtnEditLensWidthDecrease",
     English("Lens width decrease")},
    {HotkeyAction::LensHeightInc, "NONE", "F5", "LensHeightInc", "TntBitBtnLensHeightIncrease",
     English("Lens height increase")},
    {HotkeyAction::LensHeightDec, "NONE", "F6", "LensHeightDec", "TntBitBtnLensHeightDecrease",
     English("Lens height decrease")},
    {HotkeyAction::Grayscale, "SHIFT", "B", "Grayscale", "TntBitBtnToggleGrayscale",
     English("Toggle grayscale")},
    {HotkeyAction::FlipHor, "SHIFT", "H", "FlipHor", "TntBitBtnToggleHorizontalFlip",
     English("Toggle horizontal flip")},
    {HotkeyAction::FlipVer, "SHIFT", "V", "FlipVer", "TntBitBtnToggleVerticalFlip",
     English("Toggle vertical flip")},
    {HotkeyAction::Negative, "SHIFT", "N", "Negative", "TntBitBtnToggleNegative",
     English("Toggle negative")},
    {HotkeyAction::Web, "SHIFT", "W", "Web", "TntBitBtnWebDesigner",
     English("Toggle Web Designer")},
    {HotkeyAction::Snapshot, "SHIFT", "S", "Snapshot", "TntBitBtnTakeSnapshot",
     English("Take snapshot")},
    {HotkeyAction::Exit, "SHIFT", "X", "Exit", "TntBitBtnEditExit", English("Exit")},
    {HotkeyAction::FollowCaret, "SHIFT", "Z", "FollowCaret", "TntBitBtnEditFollowCaret",
     English("Toggle follow caret")},
    {HotkeyAction::ProfileNext, "SHIFT", "D", "ProfileNext", "TntBitBtnLoadNextProfile",
     English("Load next profile")},
    {HotkeyAction::ProfilePrevious, "SHIFT", "A", "ProfilePrevious", "TntBitBtnLoadPreviousProfile",
     English("Load previous profile")},
}};

const std::array<HotkeyPageRow, kHotkeyCount> kHotkeyPageRows = {{
    {HotkeyAction::Glass, English("edit glass")},
    {HotkeyAction::Cursor, English("edit cursor")},
    {HotkeyAction::FollowCaret, English("edit caret")},
    {HotkeyAction::Options, English("edit options")},
    {HotkeyAction::ZoomInc, English("edit zoom inc")},
    {HotkeyAction::ZoomDec, English("edit zoom dec")},
    {HotkeyAction::LensWidthInc, English("edit width inc")},
    {HotkeyAction::LensWidthDec, English("edit width dec")},
    {HotkeyAction::LensHeightInc, English("edit height inc")},
    {HotkeyAction::LensHeightDec, English("edit height dec")},
    {HotkeyAction::Grayscale, English("edit grayscale")},
    {HotkeyAction::FlipHor, English("edit hor flip")},
    {HotkeyAction::FlipVer, English("edit ver flip")},
    {HotkeyAction::Negative, English("edit negative")},
    {HotkeyAction::Web, English("edit web")},
    {HotkeyAction::Snapshot, English("edit snapshot")},
    {HotkeyAction::ProfileNext, English("edit next profile")},
    {HotkeyAction::ProfilePrevious, English("edit prev profile")},
    {HotkeyAction::Exit, English("edit exit")},
}};

const std::array<std::string_view, 38> kKeyNames = {
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",   "K",   "L",  "M",
    "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",   "X",   "Y",  "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

const HotkeyDescription& DescribeHotkey(HotkeyAction action) {
  return kHotkeyTable[HotkeyIndex(action)];
}

}  // namespace vellora
