#pragma once

// Zooming with the mouse wheel: the watch of the wheel runs exactly while the glass shows with
// wheel zoom on, knows the modifier and where the zoom can go, and its notches change the zoom
// through the zoom's editor, as the zoom hotkeys do.

#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

class WheelZoomControl {
 public:
  WheelZoomControl(Settings& settings, WheelWatch& watch, const Window& glassWindow);

  // After the glass was shown or hidden, or the zoom or a wheel setting changed.
  void Update();
  // Notches of the wheel, up positive.
  void Zoom(int notches);
  // The program ends.
  void Stop();

 private:
  Settings& settings_;
  WheelWatch& watch_;
  const Window& glassWindow_;
  bool watching_ = false;
};

}  // namespace vellora
