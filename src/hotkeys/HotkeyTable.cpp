#include "hotkeys/HotkeyTable.h"

namespace vellora {

const std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable = {{
    {HotkeyAction::Glass, "SHIFT", "G", "Glass", "TntBitBtnEditGlass", "Toggle glass"},
    {HotkeyAction::Cursor, "SHIFT", "C", "Cursor", "TntBitBtnEditCursor", "Toggle cursor"},
    {HotkeyAction::Options, "SHIFT", "O", "Options", "TntBitBtnEditOptionsDialog",
     "Show options dialog"},
    {HotkeyAction::ZoomInc, "NONE", "F1", "ZoomInc", "TntBitBtnEditZoomIncrease", "Zoom increase"},
    {HotkeyAction::ZoomDec, "NONE", "F2", "ZoomDec", "TntBitBtnEditZoomDecrease", "Zoom decrease"},
    {HotkeyAction::LensWidthInc, "NONE", "F3", "LensWidthInc", "TntBitBtnEditLensWidthIncrease",
     "Lens width increase"},
    {HotkeyAction::LensWidthDec, "NONE", "F4", "LensWidthDec", "TntBitBtnEditLensWidthDecrease",
     "Lens width decrease"},
    {HotkeyAction::LensHeightInc, "NONE", "F5", "LensHeightInc", "TntBitBtnLensHeightIncrease",
     "Lens height increase"},
    {HotkeyAction::LensHeightDec, "NONE", "F6", "LensHeightDec", "TntBitBtnLensHeightDecrease",
     "Lens height decrease"},
    {HotkeyAction::Grayscale, "SHIFT", "B", "Grayscale", "TntBitBtnToggleGrayscale",
     "Toggle grayscale"},
    {HotkeyAction::FlipHor, "SHIFT", "H", "FlipHor", "TntBitBtnToggleHorizontalFlip",
     "Toggle horizontal flip"},
    {HotkeyAction::FlipVer, "SHIFT", "V", "FlipVer", "TntBitBtnToggleVerticalFlip",
     "Toggle vertical flip"},
    {HotkeyAction::Negative, "SHIFT", "N", "Negative", "TntBitBtnToggleNegative",
     "Toggle negative"},
    {HotkeyAction::Web, "SHIFT", "W", "Web", "TntBitBtnWebDesigner", "Toggle Web Designer"},
    {HotkeyAction::Snapshot, "SHIFT", "S", "Snapshot", "TntBitBtnTakeSnapshot", "Take snapshot"},
    {HotkeyAction::Exit, "SHIFT", "X", "Exit", "TntBitBtnEditExit", "Exit"},
    {HotkeyAction::FollowCaret, "SHIFT", "Z", "FollowCaret", "TntBitBtnEditFollowCaret",
     "Toggle follow caret"},
    {HotkeyAction::ProfileNext, "SHIFT", "D", "ProfileNext", "TntBitBtnLoadNextProfile",
     "Load next profile"},
    {HotkeyAction::ProfilePrevious, "SHIFT", "A", "ProfilePrevious", "TntBitBtnLoadPreviousProfile",
     "Load previous profile"},
}};

const std::array<HotkeyPageRow, kHotkeyCount> kHotkeyPageRows = {{
    {HotkeyAction::Glass, "edit glass"},
    {HotkeyAction::Cursor, "edit cursor"},
    {HotkeyAction::FollowCaret, "edit caret"},
    {HotkeyAction::Options, "edit options"},
    {HotkeyAction::ZoomInc, "edit zoom inc"},
    {HotkeyAction::ZoomDec, "edit zoom dec"},
    {HotkeyAction::LensWidthInc, "edit width inc"},
    {HotkeyAction::LensWidthDec, "edit width dec"},
    {HotkeyAction::LensHeightInc, "edit height inc"},
    {HotkeyAction::LensHeightDec, "edit height dec"},
    {HotkeyAction::Grayscale, "edit grayscale"},
    {HotkeyAction::FlipHor, "edit hor flip"},
    {HotkeyAction::FlipVer, "edit ver flip"},
    {HotkeyAction::Negative, "edit negative"},
    {HotkeyAction::Web, "edit web"},
    {HotkeyAction::Snapshot, "edit snapshot"},
    {HotkeyAction::ProfileNext, "edit next profile"},
    {HotkeyAction::ProfilePrevious, "edit prev profile"},
    {HotkeyAction::Exit, "edit exit"},
}};

const std::array<std::string_view, 38> kKeyNames = {
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",   "K",   "L",  "M",
    "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",   "X",   "Y",  "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

const HotkeyDescription& DescribeHotkey(HotkeyAction action) {
  return kHotkeyTable[HotkeyIndex(action)];
}

}  // namespace vellora
