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
};

// In id order.
extern const std::array<HotkeyDescription, kHotkeyCount> kHotkeyTable;

const HotkeyDescription& DescribeHotkey(HotkeyAction action);

}  // namespace vellora
