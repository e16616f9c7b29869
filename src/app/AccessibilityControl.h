#pragma once

// Following the caret and the keyboard focus of other programs: the watch of their
// accessibility runs exactly while the glass shows and follows either, and switching either
// tells so on the glass.

#include "platform/Ports.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

class AccessibilityControl {
 public:
  AccessibilityControl(Settings& settings, AccessibilityWatch& watch, const Window& glassWindow,
                       StatusMessages& messages);

  // After the glass was shown or hidden, or a profile or the defaults changed what it follows.
  void Update();
  // The glass is hidden or the program ends.
  void Stop();

 private:
  const Settings& settings_;
  AccessibilityWatch& watch_;
  const Window& glassWindow_;
  bool watching_ = false;
};

}  // namespace vellora
