#pragma once

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// Whether the hotkey's key and each key of its modifier are down now; either Windows key counts
// for WIN. A hotkey without a key is never held.
bool CombinationHeld(const Hotkey& hotkey, const KeyState& keys);

}  // namespace vellora
