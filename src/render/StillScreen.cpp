#include "render/StillScreen.h"

#include <algorithm>

namespace vellora {

bool StillScreen::CopyDue(int intervalMs, bool inputsChanged) {
  if (inputsChanged) stillTicks_ = 0;
  const int ticksPerCopy =
      stillTicks_ < kTicksToSettle ? 1 : std::max(1, kCopyEveryMs / std::max(1, intervalMs));
  if (++ticksSinceCopy_ < ticksPerCopy) return false;
  ticksSinceCopy_ = 0;
  return true;
}

void StillScreen::Settle(bool changed) {
  stillTicks_ = changed ? 0 : std::min(stillTicks_ + 1, kTicksToSettle);
}

}  // namespace vellora
