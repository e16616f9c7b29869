/*
 * Decides which view hotkeys should be held and keeps the registrar in step. ViewHotkeyWanted
 * judges each one, and Update compares that with what asked_ remembers, registering or
 * unregistering only on a change; Release drops them all. View hotkeys use consecutive ids
 * starting at PanLeft, so slot i of asked_ belongs to id PanLeft + i.
 */
#include "app/ViewHotkeys.h"

#include "glass/KeyboardPan.h"
#include "hotkeys/HotkeyRegistration.h"
#include "i18n/Translation.h"

namespace vellora {

bool ViewHotkeyWanted(HotkeyAction action, const Settings& settings, bool glassShown) {
  if (!glassShown || !settings.Hotkeys[HotkeyIndex(action)].Enabled) return false;
  // Peek needs only a fullscreen glass; every other view hotkey follows PanningApplies.
  if (action == HotkeyAction::Peek) return settings.FullscreenGlass();
  return PanningApplies(settings);
}

void ViewHotkeys::Update() {
  const bool shown = glassWindow_.Visible();
  for (std::size_t i = 0; i < kViewHotkeyCount; ++i) {
    const auto action =
        static_cast<HotkeyAction>(HotkeyId(HotkeyAction::PanLeft) + static_cast<int>(i));
    const Hotkey& hotkey = settings_.Hotkeys[HotkeyIndex(action)];
    std::optional<Asked>& asked = asked_[i];
    const bool wanted = ViewHotkeyWanted(action, settings_, shown);
    // The same combination as last time is skipped even if it was refused then, so a refused key
    // is not retried until its combination changes.
    if (wanted && asked && asked->ModifierName == hotkey.ModifierName &&
        asked->KeyName == hotkey.KeyName) {
      continue;
    }
    if (!wanted && !asked) continue;
    // The old registration is dropped first, and only if it actually succeeded.
    if (asked && asked->Registered) registrar_.Unregister(HotkeyId(action));
    asked.reset();
    if (!wanted) continue;
    asked = Asked{hotkey.ModifierName, hotkey.KeyName, RegisterHotkey(action, hotkey, registrar_)};
    // Only the first refusal of the run posts a message, so repeated updates do not repeat it.
    if (!asked->Registered && !refusalSaid_) {
      refusalSaid_ = true;
      messages_.PostFailureMessage(Tr(HotkeyFailureMessage(action)));
    }
  }
}

void ViewHotkeys::Release() {
  for (std::size_t i = 0; i < kViewHotkeyCount; ++i) {
    if (asked_[i] && asked_[i]->Registered) {
      registrar_.Unregister(HotkeyId(HotkeyAction::PanLeft) + static_cast<int>(i));
    }
    asked_[i].reset();
  }
}

}  // namespace vellora
