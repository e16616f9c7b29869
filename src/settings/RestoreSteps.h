#pragma once

// Restore defaults as an ordered list of steps. The order is the one in which the editors'
// reactions run and post their messages, so it is kept as written.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "settings/SettingKeys.h"

namespace vellora {

// A key's field set to a value, or to the key's initial value when the step gives none; or an
// action of the program.
struct RestoreStep {
  std::string_view Key;
  std::optional<SettingValue> Value;
  std::function<void()> Action;
};

inline RestoreStep ToInitial(std::string_view key) { return {key, std::nullopt, {}}; }
inline RestoreStep SetTo(std::string_view key, SettingValue value) { return {key, value, {}}; }
inline RestoreStep Run(std::function<void()> action) { return {{}, std::nullopt, std::move(action)}; }

void RunRestoreSteps(Settings& settings, std::span<const RestoreStep> steps);

}  // namespace vellora
