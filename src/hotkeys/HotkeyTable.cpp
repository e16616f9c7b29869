#include "hotkeys/HotkeyTable.h"

namespace vellora {

const std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable = {{
    {HotkeyAction::Glass, "SHIFT", "G", "Glass", "TntBitBtnEditGlass"},
    {HotkeyAction::Cursor, "SHIFT", "C", "Cursor", "TntBitBtnEditCursor"},
    {HotkeyAction::Options, "SHIFT", "O", "Options", "TntBitBtnEditOptionsDialog"},
    {HotkeyAction::ZoomInc, "NONE", "F1", "ZoomInc", "TntBitBtnEditZoomIncrease"},
    {HotkeyAction::ZoomDec, "NONE", "F2", "ZoomDec", "TntBitBtnEditZoomDecrease"},
    {HotkeyAction::LensWidthInc, "NONE", "F3", "LensWidthInc", "TntBitBtnEditLensWidthIncrease"},
    {HotkeyAction::LensWidthDec, "NONE", "F4", "LensWidthDec", "TntBitBtnEditLensWidthDecrease"},
    {HotkeyAction::LensHeightInc, "NONE", "F5", "LensHeightInc", "TntBitBtnLensHeightIncrease"},
    {HotkeyAction::LensHeightDec, "NONE", "F6", "LensHeightDec", "TntBitBtnLensHeightDecrease"},
    {HotkeyAction::Grayscale, "SHIFT", "B", "Grayscale", "TntBitBtnToggleGrayscale"},
    {HotkeyAction::FlipHor, "SHIFT", "H", "FlipHor", "TntBitBtnToggleHorizontalFlip"},
    {HotkeyAction::FlipVer, "SHIFT", "V", "FlipVer", "TntBitBtnToggleVerticalFlip"},
    {HotkeyAction::Negative, "SHIFT", "N", "Negative", "TntBitBtnToggleNegative"},
    {HotkeyAction::Web, "SHIFT", "W", "Web", "TntBitBtnWebDesigner"},
    {HotkeyAction::Snapshot, "SHIFT", "S", "Snapshot", "TntBitBtnTakeSnapshot"},
    {HotkeyAction::Exit, "SHIFT", "X", "Exit", "TntBitBtnEditExit"},
    {HotkeyAction::FollowCaret, "SHIFT", "Z", "FollowCaret", "TntBitBtnEditFollowCaret"},
    {HotkeyAction::ProfileNext, "SHIFT", "D", "ProfileNext", "TntBitBtnLoadNextProfile"},
    {HotkeyAction::ProfilePrevious, "SHIFT", "A", "ProfilePrevious",
     "TntBitBtnLoadPreviousProfile"},
}};

const HotkeyDescription& DescribeHotkey(HotkeyAction action) {
  return kHotkeyTable[HotkeyIndex(action)];
}

}  // namespace vellora
