#pragma once

// Zooming with the mouse wheel while a modifier is held: the zoom after some notches.

#include "settings/Extended.h"

namespace vellora {

// The zoom after that many notches (up positive, down negative): each notch up multiplies the
// zoom by 1.25 and each notch down divides it by 1.25, the result rounded to tenths, halves to
// even, and kept within min..max. A notch changes the zoom by a tenth at least, unless the zoom
// is at the bound it goes to.
Real WheelZoomStep(Real zoom, int notches, Real min, Real max);

}  // namespace vellora
