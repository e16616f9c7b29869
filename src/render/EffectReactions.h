#pragma once

#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// The reactions of the effect switches and sliders: each switch tells on the glass what
// changed, the colour adjustment switch enables its sliders, and each slider shows its value.
void AttachEffectReactions(Settings& settings, StatusMessages& messages);

// The hotkeys' way to flip an effect: through its check box, so its reaction runs.
inline void ToggleEffect(CheckBox& effect) { effect.Toggle(); }

}  // namespace vellora
