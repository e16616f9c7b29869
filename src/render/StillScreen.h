#pragma once

namespace vellora {

// How often the render ticks come. Each tick copies the screen, the dearest step of a frame that
// shows nothing new, and on some systems the tick's waking up costs as much again. So once the
// copy and every other input of a frame have stayed the same for kTicksToSettle ticks, the ticks
// come only every kStillTickMs, or at the render interval when that is longer. The tick that
// finds anything changed brings back the render interval. Only the first frame after a still
// spell can come later, by at most kStillTickMs less the interval.
class StillScreen {
 public:
  static constexpr int kTicksToSettle = 10;
  static constexpr int kStillTickMs = 50;

  // The time to the next tick, for that render interval.
  int TickMs(int intervalMs) const;
  // The tick's outcome: whether anything, the screen's copy included, changed in it.
  void Settle(bool changed);

 private:
  int stillTicks_ = 0;
};

}  // namespace vellora
