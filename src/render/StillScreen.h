#pragma once

namespace vellora {

// How often the render ticks copy the screen. Copying the screen is the dearest step of a frame
// that shows nothing new, so once the copy and every other input of a frame have stayed the same
// for kTicksToSettle ticks, the screen is copied only every kCopyEveryMs, or at every tick when
// the ticks are that far apart or further. A change of any other input brings back a copy at
// every tick on its own tick; a copy that finds the screen changed, from the next tick on. Only
// the first frame after a still spell can come later, by at most kCopyEveryMs less a tick.
class StillScreen {
 public:
  static constexpr int kTicksToSettle = 10;
  static constexpr int kCopyEveryMs = 50;

  // Whether this tick, kept at that interval, copies the screen; inputsChanged tells whether an
  // input other than the screen changed since the last tick.
  bool CopyDue(int intervalMs, bool inputsChanged);
  // The tick's outcome: whether anything, the screen's copy included, changed in it.
  void Settle(bool changed);

 private:
  int stillTicks_ = 0;
  int ticksSinceCopy_ = 0;
};

}  // namespace vellora
