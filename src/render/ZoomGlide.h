#pragma once

// The picture's way from the zoom it shows to a new zoom: a frame every kFrameMs at a factor
// between the two, each step of the way the same ratio at first and smaller towards the end, and
// after kDurationMs a last frame at the new zoom itself.

namespace vellora {

class ZoomGlide {
 public:
  static constexpr int kFrameMs = 16;
  static constexpr int kDurationMs = 150;

  // Starts again from the factor on display; a glide to the factor on display is none.
  void Start(double from, double to);
  // The next frame's factor, which Shown then gives; the frame at the target ends the glide.
  double NextFrame();
  bool Active() const { return active_; }
  // The factor on display while gliding, else the target of the last glide.
  double Shown() const { return shown_; }

 private:
  double from_ = 1;
  double to_ = 1;
  double shown_ = 1;
  int elapsedMs_ = 0;
  bool active_ = false;
};

}  // namespace vellora
