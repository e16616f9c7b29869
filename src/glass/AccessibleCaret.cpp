/*
 * Finds the caret through the accessibility interfaces, trying each in turn until one answers, and
 * derives a caret rectangle from a text range.
 */
#include "glass/AccessibleCaret.h"

namespace vellora {

std::optional<AccessibleCaret> FindAccessibleCaret(CaretQuestions& questions) {
  // Active Accessibility's answer wins; UI Automation is asked only when it gives nothing.
  if (const auto caret = questions.MsaaCaret()) return AccessibleCaret{*caret, CaretSource::Msaa};
  if (const auto caret = questions.UiAutomationCaret()) {
    return AccessibleCaret{*caret, CaretSource::UiAutomation};
  }
  return std::nullopt;
}

std::optional<Rect> CaretOfRange(const RangeRectangles& caretRange,
                                 const RangeRectangles& characterAfter,
                                 const RangeRectangles& characterBefore) {
  if (const auto own = caretRange(); !own.empty()) return own.front();
  if (const auto after = characterAfter(); !after.empty()) {
    const Rect& character = after.front();
    // A one-pixel-wide caret at the left edge of the next character, as tall as that character.
    return Rect{character.Left, character.Top, character.Left + 1, character.Bottom};
  }
  if (const auto before = characterBefore(); !before.empty()) {
    // The last rectangle of the character before gives the right edge the caret follows.
    const Rect& character = before.back();
    return Rect{character.Right, character.Top, character.Right + 1, character.Bottom};
  }
  return std::nullopt;
}

}  // namespace vellora
