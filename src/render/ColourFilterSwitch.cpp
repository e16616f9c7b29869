#include "render/ColourFilterSwitch.h"

#include "i18n/Translation.h"

namespace vellora {

ColourFilterSwitch::ColourFilterSwitch(Settings& settings, StatusMessages& messages)
    : settings_(settings), messages_(messages) {
  settings_.ColourFilter.SetReaction([this] { RememberChoice(); });
}

// A filter chosen on the page is remembered at once; one that a profile brought is remembered
// when the hotkey turns it off.
void ColourFilterSwitch::RememberChoice() {
  const ColourFilter chosen = settings_.ChosenColourFilter();
  if (chosen != ColourFilter::None) lastChosen_ = chosen;
}

void ColourFilterSwitch::Toggle() {
  RememberChoice();
  const bool on = settings_.ChosenColourFilter() == ColourFilter::None;
  settings_.ColourFilter.SetValue(static_cast<int>(on ? lastChosen_ : ColourFilter::None));
  messages_.PostStatusMessage(Tr(on ? English("Colour filter on") : English("Colour filter off")));
}

}  // namespace vellora
