#pragma once

// One axis of the source and the glass, shared by the full computation and the per-tick move:
// the source is the core grown by the border distance d, kept inside the zone [low, high); the
// glass is centred on the source and kept inside the zone.

#include "settings/Extended.h"

namespace vellora {

inline int SourceStart(int coreStart, int coreSize, int d, int sourceSize, int low, int high) {
  if (coreStart - d <= low) return low;
  if (coreStart + coreSize + d >= high) return high - sourceSize;
  return coreStart - d;
}

// The right-hand test uses the enlarged source, the placement the glass's own size.
inline int GlassStart(int sourceStart, int sourceSize, Real zoom, int glassSize, int low,
                      int high) {
  const Real k = (1 - zoom) / 2;
  const int g = sourceStart + static_cast<int>(Round(k * sourceSize));
  if (g <= low) return low;
  if (g + Round(sourceSize * zoom) >= high) return high - glassSize;
  return g;
}

}  // namespace vellora
