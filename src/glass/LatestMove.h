#pragma once

// Which point the glass follows while it follows the keyboard focus: the one that moved last of
// the mouse, the caret and the focus.

#include <cstdint>
#include <optional>

#include "platform/Geometry.h"

namespace vellora {

// The point of a focused control: its centre, or for a control wider than the source, half a
// source width from its left edge, so that its beginning shows.
Point FocusPoint(const Rect& control, int sourceWidth);

// What one motion tick saw: a caret and a focus only where they were found and are followed.
struct Whereabouts {
  Point Mouse;
  std::optional<Point> Caret;
  std::optional<Point> Focus;
  // The focus change the focus belongs to: another number is another change.
  std::uint64_t FocusChange = 0;
};

class LatestMove {
 public:
  enum class Mover { Mouse, Caret, Focus };

  // The point to follow this tick. A mouse that moves is a move, and so are a caret found at
  // another place than it was last found and a focus change not seen before; the first tick
  // counts a caret it finds as moved. Where several moved in one tick the caret goes before the
  // focus and the focus before the mouse, as they tell more of what is being operated. What
  // moved last is followed while it is found; where it is not, the mouse is.
  Point Follow(const Whereabouts& now);
  Mover Last() const { return last_; }

 private:
  std::optional<Point> mouse_;
  std::optional<Point> caret_;
  std::optional<std::uint64_t> focusChange_;
  Mover last_ = Mover::Mouse;
};

}  // namespace vellora
