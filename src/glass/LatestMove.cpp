/*
 * Chooses among the mouse, the caret and the focused control by comparing each with what it was on
 * earlier ticks.
 */
#include "glass/LatestMove.h"

namespace vellora {

Point FocusPoint(const Rect& control, int sourceWidth) {
  const int y = control.Top + control.Height() / 2;
  // Example: a 1000-wide control and a 200-wide source give Left + 100.
  if (control.Width() > sourceWidth) return {control.Left + sourceWidth / 2, y};
  return {control.Left + control.Width() / 2, y};
}

Point LatestMove::Follow(const Whereabouts& now) {
  if (now.Caret && now.Caret != caret_) {
    last_ = Mover::Caret;
  } else if (now.Focus && now.FocusChange != focusChange_ && mouse_) {
    last_ = Mover::Focus;
  } else if (mouse_ && now.Mouse != *mouse_) {
    last_ = Mover::Mouse;
  }
  mouse_ = now.Mouse;
  // The last caret found is kept, so a caret that is lost and then found at the same place is not
  // a move.
  if (now.Caret) caret_ = now.Caret;
  if (now.Focus) focusChange_ = now.FocusChange;
  if (last_ == Mover::Caret && now.Caret) return *now.Caret;
  if (last_ == Mover::Focus && now.Focus) return *now.Focus;
  return now.Mouse;
}

}  // namespace vellora
