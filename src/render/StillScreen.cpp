/*
 * Counts unchanged ticks up to kTicksToSettle; any change restarts the count.
 */
#include "render/StillScreen.h"

#include <algorithm>

namespace vellora {

int StillScreen::TickMs(int intervalMs) const {
  return stillTicks_ < kTicksToSettle ? intervalMs : std::max(intervalMs, kStillTickMs);
}

void StillScreen::Settle(bool changed) {
  stillTicks_ = changed ? 0 : std::min(stillTicks_ + 1, kTicksToSettle);
}

}  // namespace vellora
