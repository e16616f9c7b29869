#pragma once

// The editors through which every option changes. An editor holds its value, clamps it, knows
// whether it is enabled, and runs its change reaction by the rule of its kind. The subsystem
// that owns a reaction attaches it; the start-up load detaches a set of them for a while.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "settings/Extended.h"

namespace vellora {

using Reaction = std::function<void()>;

class Editor {
 public:
  bool Enabled = true;

  void SetReaction(Reaction reaction) { reaction_ = std::move(reaction); }
  void Suspend() { suspended_ = true; }
  void Resume() { suspended_ = false; }

 protected:
  void React() const {
    if (reaction_ && !suspended_) reaction_();
  }

 private:
  Reaction reaction_;
  bool suspended_ = false;
};

// Reacts when the value really changes.
class CheckBox : public Editor {
 public:
  explicit CheckBox(bool checked = false) : checked_(checked) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void Toggle() { SetChecked(!checked_); }

 private:
  bool checked_;
};

// A group of radio buttons; none may be selected (-1). Checking a button unchecks the others
// and reacts when that button was not selected before; unchecking the selected button leaves
// none selected and does not react.
class RadioGroup : public Editor {
 public:
  explicit RadioGroup(int count, int selected = -1) : count_(count), selected_(selected) {}
  int Selected() const { return selected_; }
  bool IsChecked(int index) const { return selected_ == index; }
  void SetButtonChecked(int index, bool checked);
  void Select(int index) { SetButtonChecked(index, true); }

 private:
  int count_;
  int selected_;
};

// A spin editor holding an extended real. Values outside the bounds, when it has bounds, are
// clamped to the nearer bound; it reacts when the stored value really changes.
class NumericEditor : public Editor {
 public:
  NumericEditor() : NumericEditor(0, std::nullopt, std::nullopt, 1) {}
  NumericEditor(Real value, std::optional<Real> min, std::optional<Real> max, Real increment)
      : value_(value), min_(min), max_(max), Increment(increment) {}
  Real Value() const { return value_; }
  void SetValue(Real value);
  // New bounds clamp the present value, reacting when that changes it.
  void SetBounds(Real min, Real max);
  std::optional<Real> Min() const { return min_; }
  std::optional<Real> Max() const { return max_; }

 private:
  Real Clamp(Real value) const;

  Real value_;
  std::optional<Real> min_;
  std::optional<Real> max_;

 public:
  Real Increment;
};

// A scroll bar with an integer position, clamped to its range; reacts when the position changes.
class Slider : public Editor {
 public:
  Slider() = default;
  int Position() const { return position_; }
  void SetPosition(int position);
  // A new range clamps the present position, reacting when that changes it.
  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }

 private:
  int position_ = 0;
  int min_ = 0;
  int max_ = 0;
};

// A drop-down list (an entry index, -1 for none) or a colour list (any colour value). Only a
// pick by the user reacts; a value set by the program never does, so callers that set one apply
// its effect themselves where it matters. An index beyond a drop-down's entries selects none.
class ListEditor : public Editor {
 public:
  static constexpr int kAnyValue = -1;
  ListEditor() = default;
  int Value() const { return value_; }
  void SetValue(int value) { value_ = Accept(value); }
  // A drop-down list's number of entries; the present value is accepted again.
  void SetEntryCount(int entryCount);
  void Pick(int value);

 private:
  int Accept(int value) const;

  int entryCount_ = kAnyValue;
  int value_ = -1;
};

// A label whose caption (and for the switches, a small tag) is part of the settings. A click on
// a switch label runs its reaction.
class Label : public Editor {
 public:
  explicit Label(std::string caption = {}) : Caption(std::move(caption)) {}
  void Click() const { React(); }

  std::string Caption;
  int Tag = 0;
  bool Visible = true;
};

// A one-line text box.
class TextEdit : public Editor {
 public:
  std::string Text;
};

}  // namespace vellora
