/*
 * Tells whether a hotkey's combination is held now, from its key and modifier names and the
 * current key states.
 */
#include "hotkeys/HeldCombination.h"

#include "hotkeys/HotkeyRegistration.h"

namespace vellora {
namespace {

// The virtual-key codes of the modifier keys.
constexpr unsigned kShiftKey = 0x10;
constexpr unsigned kControlKey = 0x11;
constexpr unsigned kAltKey = 0x12;
constexpr unsigned kLeftWinKey = 0x5B;
constexpr unsigned kRightWinKey = 0x5C;

}  // namespace

bool CombinationHeld(const Hotkey& hotkey, const KeyState& keys) {
  const unsigned key = KeyCodeFromName(hotkey.KeyName);
  const unsigned flags = ModifierFlagsFromName(hotkey.ModifierName);
  // A modifier that is not in the hotkey is not checked, so holding extra modifier keys still
  // counts as held.
  const auto modifierHeld = [&](unsigned flag, bool down) { return (flags & flag) == 0 || down; };
  return key != 0 && keys.Down(key) && modifierHeld(kModControl, keys.Down(kControlKey)) &&
         modifierHeld(kModAlt, keys.Down(kAltKey)) &&
         modifierHeld(kModShift, keys.Down(kShiftKey)) &&
         modifierHeld(kModWin, keys.Down(kLeftWinKey) || keys.Down(kRightWinKey));
}

}  // namespace vellora
