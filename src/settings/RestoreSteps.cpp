/*
 * Runs the restore steps in list order: a step with an action runs it; otherwise its key's field
 * gets the step's value or the key's initial value.
 */
#include "settings/RestoreSteps.h"

namespace vellora {

void RunRestoreSteps(Settings& settings, std::span<const RestoreStep> steps) {
  for (const RestoreStep& step : steps) {
    if (step.Action) {
      step.Action();
      continue;
    }
    const SettingKey& key = FindSettingKey(step.Key);
    key.Set(settings, step.Value.value_or(key.Initial));
  }
}

}  // namespace vellora
