/*
 * Couples the mouse wheel to the zoom editor. Update decides whether the wheel watch should run
 * and tells it the modifier and whether a notch up or down would change the zoom. Zoom applies
 * incoming notches through the editor. watching_ records whether Watch was the last call, so Stop
 * and Zoom do nothing while idle.
 */
#include "app/WheelZoomControl.h"

#include "glass/WheelZoom.h"

namespace vellora {
namespace {

Real WheelZoomOf(const NumericEditor& zoom, int notches) {
  return WheelZoomStep(zoom.Value(), notches, zoom.Min().value_or(zoom.Value()),
                       zoom.Max().value_or(zoom.Value()));
}

}  // namespace

WheelZoomControl::WheelZoomControl(Settings& settings, WheelWatch& watch, const Window& glassWindow)
    : settings_(settings), watch_(watch), glassWindow_(glassWindow) {
  // Changes to either wheel setting rerun Update at once.
  settings.WheelZoom.SetReaction([this] { Update(); });
  settings.WheelZoomModifier.SetReaction([this] { Update(); });
}

void WheelZoomControl::Update() {
  // The modifier editor can only be used while wheel zoom is on.
  settings_.WheelZoomModifier.Enabled = settings_.WheelZoom.Checked();
  const int modifier = settings_.WheelZoomModifier.Value();
  // A modifier index outside kWheelZoomModifiers, such as a negative one, stops the watch instead
  // of being cast to the enum.
  const bool watch = glassWindow_.Visible() && settings_.WheelZoom.Checked() && modifier >= 0 &&
                     modifier < static_cast<int>(kWheelZoomModifiers.size());
  if (!watch) {
    Stop();
    return;
  }
  const Real zoom = settings_.ZoomFactor.Value();
  // Each CanZoom flag is true only if one notch in that direction gives a value other than the
  // present zoom.
  watch_.Watch({.Modifier = static_cast<WheelZoomModifier>(modifier),
                .CanZoomIn = WheelZoomOf(settings_.ZoomFactor, +1) != zoom,
                .CanZoomOut = WheelZoomOf(settings_.ZoomFactor, -1) != zoom});
  watching_ = true;
}

void WheelZoomControl::Zoom(int notches) {
  NumericEditor& zoom = settings_.ZoomFactor;
  if (!watching_ || notches == 0) return;
  const Real next = WheelZoomOf(zoom, notches);
  // A notch that yields the same value leaves the editor untouched.
  if (next != zoom.Value()) zoom.SetValue(next);
}

void WheelZoomControl::Stop() {
  if (!watching_) return;
  watching_ = false;
  watch_.Stop();
}

}  // namespace vellora
