#pragma once

#include <array>
#include <string>
#include <string_view>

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
};
inline constexpr int kHotkeyCount = 19;

constexpr int HotkeyId(HotkeyAction action) { return static_cast<int>(action); }
constexpr std::size_t HotkeyIndex(HotkeyAction action) {
  return static_cast<std::size_t>(action) - 1;
}

struct HotkeyDescription {
  HotkeyAction Action;
  std::string_view DefaultModifier;
  std::string_view DefaultKey;
  std::string_view ControlStem;  // the row's stem: TntLabel<stem>FS and TntLabel<stem>VK
  std::string_view EditLink;     // the edit link whose font colour stores Enabled
  std::string_view PageName;     // the action's name on the Hotkeys page
};

// In id order.
extern const std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable;

const HotkeyDescription& DescribeHotkey(HotkeyAction action);

// A row of the Hotkeys page: its action and the caption of its edit link.
struct HotkeyPageRow {
  HotkeyAction Action;
  std::string_view EditCaption;
};

// The Hotkeys page's rows from top to bottom, which is not the id order.
extern const std::array<HotkeyPageRow, kHotkeyCount> kHotkeyPageRows;

// The editor's choices, in the order of its lists.
inline constexpr std::array<std::string_view, 5> kModifierNames = {"NONE", "ALT", "CTRL", "SHIFT",
                                                                   "WIN"};
extern const std::array<std::string_view, 38> kKeyNames;

}  // namespace vellora
