#pragma once

#include <functional>
#include <optional>

#include "glass/GlassState.h"
#include "glass/LatestMove.h"
#include "platform/Ports.h"
#include "settings/Settings.h"

namespace vellora {

// Each motion tick: the point the glass follows, the end of a panned view whose pointer or
// followed place moved, the click hole under the mouse, the rectangles moved by the dead-zone
// rule, and the window placed by the placement mode.
class MotionLoop {
 public:
  // Answers of other programs' accessibility older than this are not used.
  static constexpr int kStaleMs = 500;
  // Answers older than this are asked for again.
  static constexpr int kFreshMs = 100;

  MotionLoop(const Settings& settings, GlassState& state, GlassWindow& glassWindow,
             const Window& optionsWindow, Desktop& desktop, AccessibilityWatch& accessibility,
             const Clock& clock);

  // A glide over a jump began; the glide's timer is to run.
  std::function<void()> JumpEased;

  // Leaves every rectangle and the window where they are while the pointer cannot be read.
  void MotionTick();
  void UpdatePlacement();

 private:
  // The answers young enough to use, of other programs only; asks for fresh ones when those of
  // what is followed age.
  AccessibleAnswers UsableAnswers(bool caret, bool focus);
  // The caret to follow, its rectangle: the system's, else the one accessibility tells; nothing
  // at X <= 0 or Y <= 0, where the mouse is followed.
  std::optional<Rect> FindCaret(const AccessibleAnswers& answers);
  void CutClickHole(Point mouse);
  // After the tracked point moved from `from` while the source was shown at `shown`: a jump of
  // the caret or the focus glides, in fullscreen mode and for a fixed glass, and a move of the
  // pointer ends any glide.
  void EaseJump(Point from, Point shown, bool pointerLeads);

  const Settings& settings_;
  GlassState& state_;
  GlassWindow& glassWindow_;
  const Window& optionsWindow_;
  Desktop& desktop_;
  AccessibilityWatch& accessibility_;
  const Clock& clock_;
  LatestMove latestMove_;
};

}  // namespace vellora
