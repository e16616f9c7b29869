#pragma once

#include "app/Program.h"

namespace vellora {

// The step of the zoom hotkeys: the zoom moves in exact tenths, so that ten presses from 1.0
// give exactly 2.0 and no drift builds up.
Real ZoomStep(Real zoom, int direction);

// Carries out the action of a pressed hotkey. Each action changes its field through the field's
// editor, so a hotkey has exactly the effect of the same change made by hand; an unknown id is
// ignored.
void DispatchHotkey(Program& program, int id);

}  // namespace vellora
