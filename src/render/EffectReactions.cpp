/*
 * Attaches reactions to the settings controls. Each effect checkbox posts a translated status
 * message. The colour adjustment first enables or disables its sliders and value labels, then
 * posts its message. Each slider writes its position into its label. The settings and messages are
 * captured by reference, so both must outlive the reactions.
 */
#include "render/EffectReactions.h"

#include <string>
#include <utility>

#include "i18n/Translation.h"

namespace vellora {
namespace {

void EffectChanged(const CheckBox& effect, std::string_view name, StatusMessages& messages) {
  // The name, the separator and the state are translated separately and then joined.
  messages.PostStatusMessage(Tr(name) + Tr(" effect : ") +
                             (effect.Checked() ? Tr("enabled") : Tr("disabled")));
}

void ColourAdjustChanged(Settings& s) {
  const bool on = s.ColourAdjust.Checked();
  for (Slider* slider : {&s.Brightness, &s.Contrast, &s.Saturation}) slider->Enabled = on;
  for (Label* label : {&s.BrightnessValue, &s.ContrastValue, &s.SaturationValue}) {
    label->Enabled = on;
  }
  // When the adjustment is off, the captions keep their last values and only the enabled state
  // changes.
  if (!on) return;
  s.BrightnessValue.Caption = std::to_string(s.Brightness.Position());
  s.ContrastValue.Caption = std::to_string(s.Contrast.Position());
  s.SaturationValue.Caption = std::to_string(s.Saturation.Position());
}

}  // namespace

void AttachEffectReactions(Settings& s, StatusMessages& messages) {
  const std::pair<CheckBox*, std::string_view> effects[] = {
      {&s.Grayscale, English("Grayscale")},
      {&s.Negative, English("Negative")},
      {&s.FlipHorizontal, English("Horizontal flip")},
      {&s.FlipVertical, English("Vertical flip")},
      {&s.WebDesignerGlass, English("Web designer")},
  };
  for (const auto& [effect, name] : effects) {
    // The pointer and the name are captured by value, and the loop variables end with the loop.
    effect->SetReaction([effect, name, &messages] { EffectChanged(*effect, name, messages); });
  }
  // The colour adjustment enables its sliders before it tells.
  s.ColourAdjust.SetReaction([&s, &messages] {
    ColourAdjustChanged(s);
    EffectChanged(s.ColourAdjust, English("B/C/S"), messages);
  });
  const std::pair<Slider*, Label*> sliders[] = {{&s.Brightness, &s.BrightnessValue},
                                                {&s.Contrast, &s.ContrastValue},
                                                {&s.Saturation, &s.SaturationValue}};
  for (const auto& [slider, label] : sliders) {
    // Each slider updates its label whether or not the colour adjustment is on.
    slider->SetReaction([slider, label] { label->Caption = std::to_string(slider->Position()); });
  }
}

}  // namespace vellora
