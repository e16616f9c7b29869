#pragma once

// Zooming with the mouse wheel while a modifier is held: which wheel events zoom, the notches
// they make, and the zoom after some notches.

#include "platform/Ports.h"
#include "settings/Extended.h"

namespace vellora {

// The modifier keys held when the wheel turned.
struct HeldModifiers {
  bool Ctrl = false;
  bool Alt = false;
  bool Shift = false;
  bool Win = false;

  bool operator==(const HeldModifiers&) const = default;
};

// Exactly the modifier's keys are held: with more of them held, the wheel still scrolls.
bool ModifierHeld(WheelZoomModifier modifier, const HeldModifiers& held);

// The wheel's events as its watch meets them, one at a time. An event zooms, and so never
// reaches the windows, when the modifier is held and the zoom can go its way. High-resolution
// wheels send parts of a notch: the parts add up to whole notches while the events zoom the same
// way.
class WheelTurns {
 public:
  static constexpr int kNotch = 120;  // the system's WHEEL_DELTA

  struct Turn {
    bool Zooms = false;
    int Notches = 0;  // the whole notches this event completes, up positive
  };
  Turn Add(int delta, const HeldModifiers& held, const WheelZoomState& state);

 private:
  int pending_ = 0;
};

// The zoom after that many notches (up positive, down negative): each notch up multiplies the
// zoom by 1.25 and each notch down divides it by 1.25, the result rounded to tenths, halves to
// even, and kept within min..max. A notch changes the zoom by a tenth at least, unless the zoom
// is at the bound it goes to.
Real WheelZoomStep(Real zoom, int notches, Real min, Real max);

}  // namespace vellora
