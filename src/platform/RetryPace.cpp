/*
 * Each TryAt answers from the time of the last success.
 */
#include "platform/RetryPace.h"

namespace vellora {

bool RetryPace::TryAt(std::uint64_t nowMs) {
  // With an interval of 1000 and the last run at 500, a call at 1400 is refused and one at 1500 is
  // allowed.
  if (lastMs_ && nowMs - *lastMs_ < intervalMs_) return false;
  lastMs_ = nowMs;
  return true;
}

}  // namespace vellora
