#include "render/ZoomGlide.h"

#include <cmath>

namespace vellora {

void ZoomGlide::Start(double from, double to) {
  from_ = from;
  to_ = to;
  shown_ = from;
  elapsedMs_ = 0;
  active_ = from != to;
  if (!active_) shown_ = to;
}

double ZoomGlide::NextFrame() {
  if (!active_) return shown_;
  elapsedMs_ += kFrameMs;
  if (elapsedMs_ >= kDurationMs) {
    active_ = false;
    shown_ = to_;
    return shown_;
  }
  // Eased out, on the scale of ratios: a zoom from 2 to 4 passes 2.83 as far along as one from
  // 4 to 8 passes 5.66.
  const double t = static_cast<double>(elapsedMs_) / kDurationMs;
  shown_ = from_ * std::pow(to_ / from_, t * (2 - t));
  return shown_;
}

}  // namespace vellora
