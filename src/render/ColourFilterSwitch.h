#pragma once

#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// The hotkey's way to the colour filter: it turns the filter off, or back on to the filter last
// chosen, which is the lightness inversion until another has been.
class ColourFilterSwitch {
 public:
  ColourFilterSwitch(Settings& settings, StatusMessages& messages);

  void Toggle();

 private:
  void RememberChoice();

  Settings& settings_;
  StatusMessages& messages_;
  ColourFilter lastChosen_ = ColourFilter::InvertLightness;
};

}  // namespace vellora
