/*
 * Carries out the editors' setters: each normalizes the new value by its kind's rule (clamp, range
 * check or entry check) and calls React only under that kind's condition. SetBounds and SetRange
 * pass the old value back through the setter, so narrowing can move it and react. Pick never
 * compares, so re-picking the same entry still reacts.
 */
#include "settings/Editors.h"

#include <algorithm>

namespace vellora {

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  React();
}

void RadioGroup::SetButtonChecked(int index, bool checked) {
  if (index < 0 || index >= count_) return;
  if (!checked) {
    // Unchecking another button changes nothing; unchecking the selected one leaves none and stays
    // silent.
    if (selected_ == index) selected_ = -1;
    return;
  }
  if (selected_ == index) return;
  selected_ = index;
  React();
}

Real NumericEditor::Clamp(Real value) const {
  if (min_ && value < *min_) return *min_;
  if (max_ && value > *max_) return *max_;
  return value;
}

void NumericEditor::SetValue(Real value) {
  value = Clamp(value);
  if (value == value_) return;
  value_ = value;
  React();
}

void NumericEditor::SetBounds(Real min, Real max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  if (position == position_) return;
  position_ = position;
  React();
}

void ListEditor::SetEntryCount(int entryCount) {
  entryCount_ = entryCount;
  value_ = Accept(value_);
}

void Slider::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  SetPosition(position_);
}

int ListEditor::Accept(int value) const {
  // A colour list accepts any value, including -1; for a drop-down of 3 entries, 3 becomes -1.
  if (entryCount_ == kAnyValue) return value;
  return value >= 0 && value < entryCount_ ? value : -1;
}

void ListEditor::Pick(int value) {
  value_ = Accept(value);
  React();
}

}  // namespace vellora
