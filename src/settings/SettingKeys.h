#pragma once

// The one description of every key the settings files hold for the options: one row per key as
// it is written, in the file's order, with the field it belongs to, its value kind, its initial
// value and its bounds. The settings record starts from the rows, the files are written and
// read through them, and Restore defaults names them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/Settings.h"

namespace vellora {

inline constexpr std::string_view kOptionsSection = "FormOptions";
// Settings the options window did not always have; written after every other section.
inline constexpr std::string_view kVelloraSection = "Vellora";

enum class ValueKind { Bool, Int, Real, Colour, Text };

// A key's value in memory; a text is a view of the field's or the file's text.
using SettingValue = std::variant<bool, std::int32_t, Real, std::string_view>;

// The range an editor clamps to: a numeric editor's or a slider's bounds and a spin editor's
// step, or a list's first and last entry index. Empty where the editor has none.
struct Bounds {
  std::optional<Real> Min = std::nullopt;
  std::optional<Real> Max = std::nullopt;
  std::optional<Real> Step = std::nullopt;
};

struct SettingKey {
  std::string_view Section;
  std::string_view Key;
  ValueKind Kind;
  SettingValue Initial;
  Bounds Range;
  // The field's present value.
  SettingValue (*Get)(const Settings&);
  // Sets the field through its editor, so that the editor's rule (clamping, reaction) applies.
  void (*Set)(Settings&, const SettingValue&);
  // Gives the field's editor its bounds.
  void (*Bound)(Settings&, const Bounds&);

  std::string Write(const Settings& settings) const;
  // False when the text cannot be decoded as the key's kind; the settings are then unchanged.
  bool Read(Settings& settings, std::string_view text) const;
  // The field's bounds and initial value, set before any reaction is attached.
  void Initialise(Settings& settings) const;
};

// Every key in file order.
std::span<const SettingKey> SettingKeys();

// The row of a key; a name that no row has is a programming error and throws.
const SettingKey& FindSettingKey(std::string_view key);

}  // namespace vellora
