#pragma once

// The caret of programs that draw their own instead of the system's, as their accessibility
// tells it.

#include <functional>
#include <optional>
#include <vector>

#include "platform/Ports.h"

namespace vellora {

// Active Accessibility first, which browsers and office programs answer, then UI Automation's
// text, which the newer toolkits and terminals answer.
std::optional<AccessibleCaret> FindAccessibleCaret(CaretQuestions& questions);

// The caret of a text's caret range. An empty range often has no rectangle of its own: then the
// character after the caret tells where it stands, its left edge, or at the end of the text the
// character before it, its right edge. Each argument reads the rectangles of its range, and the
// later ones are read only when needed.
using RangeRectangles = std::function<std::vector<Rect>()>;
std::optional<Rect> CaretOfRange(const RangeRectangles& caretRange,
                                 const RangeRectangles& characterAfter,
                                 const RangeRectangles& characterBefore);

}  // namespace vellora
