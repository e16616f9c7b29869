/*
 * Holds the tables that the Hotkeys page and the editor read: the page's rows with their edit-link
 * captions, the key names the editor's key list offers, and the id-indexed lookup into
 * kHotkeyTable.
 */
#include "hotkeys/HotkeyTable.h"

#include "i18n/Translation.h"

namespace vellora {

// Page order, not id order: FollowCaret sits third and Exit last, so code that walks the page must
// use each row's Action, not its position.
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
    {HotkeyAction::ColourFilter, English("edit colour filter")},
    {HotkeyAction::PanLeft, English("edit pan left")},
    {HotkeyAction::PanRight, English("edit pan right")},
    {HotkeyAction::PanUp, English("edit pan up")},
    {HotkeyAction::PanDown, English("edit pan down")},
    {HotkeyAction::PanBack, English("edit pan back")},
    {HotkeyAction::Peek, English("edit peek")},
    {HotkeyAction::Exit, English("edit exit")},
}};

// 43 = 26 letters, F1 to F12 and the five named keys; KeyCodeFromName resolves each of them to a
// nonzero code.
const std::array<std::string_view, 43> kKeyNames = {
    "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",    "J",   "K",   "L",  "M",
    "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",    "W",   "X",   "Y",  "Z",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9",   "F10", "F11", "F12",
    "LEFT", "RIGHT", "UP", "DOWN", "HOME"};

const HotkeyDescription& DescribeHotkey(HotkeyAction action) {
  // Valid because kHotkeyTable is in id order: Glass, id 1, is index 0.
  return kHotkeyTable[HotkeyIndex(action)];
}

}  // namespace vellora
