/*
 * Keeps the zone settings, the zone window and its four editors in step. A timer copies the
 * window's bounds into the editors and sets the window back from them. An edit moves the window
 * while the timer is stopped. Confirming, or changing the zone mode, writes the zone captions and
 * recomputes the geometry.
 */
#include "glass/ZoneSelection.h"

#include <string>

namespace vellora {

ZoneSelection::ZoneSelection(Settings& settings, Glass& glass, GlassOptions& options,
                             ZoneWindow& window, Timer& timer)
    : settings_(settings), glass_(glass), options_(options), window_(window), timer_(timer) {
  settings.ActiveZoneMode.SetReaction([this] { ActiveZoneModeChanged(); });
  settings.ChangeSelectedRange.SetReaction([this] { SelectZone(); });
  window.OnDone = [this] { ConfirmZone(); };
  for (NumericEditor* editor : {&Top, &Left, &Width, &Height}) {
    editor->SetReaction([this, editor] { EditorChanged(*editor); });
  }
  // The timer starts at once, so the editors follow the window from the first tick on.
  timer.SetInterval(100);
  timer.OnTick = [this] { FollowZoneWindow(); };
  timer.Start();
}

void ZoneSelection::UpdateZoneFromWindow() {
  const bool range = settings_.Zone() == ActiveZoneMode::SelectedRange;
  const Rect zone = range ? window_.Bounds() : glass_.State.DesktopBounds;
  settings_.ZoneTop.Caption = std::to_string(zone.Top);
  settings_.ZoneLeft.Caption = std::to_string(zone.Left);
  settings_.ZoneWidth.Caption = std::to_string(zone.Width());
  settings_.ZoneHeight.Caption = std::to_string(zone.Height());
  glass_.ComputeGeometry(true);
}

void ZoneSelection::SelectZone() {
  window_.SetMinimumSize(static_cast<int>(Trunc(settings_.GlassWidth.Value())),
                         static_cast<int>(Trunc(settings_.GlassHeight.Value())));
  window_.ShowModal();
}

void ZoneSelection::ConfirmZone() {
  // The captions and the geometry are updated before the warnings are checked, so the checks run
  // on the zone just chosen.
  UpdateZoneFromWindow();
  CheckWarnings();
  window_.Hide();
}

void ZoneSelection::ActiveZoneModeChanged() {
  const bool range = settings_.Zone() == ActiveZoneMode::SelectedRange;
  if (range) SelectZone();
  // The button that reopens the selection shows only for a selected range.
  settings_.ChangeSelectedRange.Visible = range;
  if (range) {
    glass_.ComputeGeometry(true);
  } else {
    UpdateZoneFromWindow();
  }
  CheckWarnings();
}

void ZoneSelection::CheckWarnings() {
  const PlacementMode mode = settings_.Placement();
  // Only the warning of the present mode is checked, and the fixed one only while the glass steps
  // aside from the pointer.
  if (mode == PlacementMode::FixedPosition && settings_.NeverCursorUnderGlass.Checked()) {
    options_.CheckFixedWarning();
  }
  if (mode == PlacementMode::FollowMouseSecurely) options_.CheckSecureWarning();
}

// The window stays within the desktop's width and height, counted from its left and top edges.
void ZoneSelection::RecomputeLimits() {
  const Rect desktop = glass_.State.DesktopBounds;
  const Rect window = window_.Bounds();
  // Example: a desktop 1920 wide and a window 400 wide at left 1000: Left goes up to 1520 and
  // Width up to 920.
  Left.SetBounds(desktop.Left, desktop.Width() - window.Width());
  Top.SetBounds(desktop.Top, desktop.Height() - window.Height());
  Width.SetBounds(0, desktop.Width() - window.Left);
  Height.SetBounds(0, desktop.Height() - window.Top);
}

Rect ZoneSelection::EditorRect() const {
  return Rect::FromSize(static_cast<int>(Trunc(Left.Value())), static_cast<int>(Trunc(Top.Value())),
                        static_cast<int>(Trunc(Width.Value())),
                        static_cast<int>(Trunc(Height.Value())));
}

void ZoneSelection::EditorChanged(const NumericEditor& editor) {
  // Stopping the timer keeps a tick from copying the old bounds over the edited value before the
  // window moves.
  timer_.Stop();
  RecomputeLimits();
  Rect bounds = window_.Bounds();
  const int value = static_cast<int>(Trunc(editor.Value()));
  // Left and Top move the window at its size; Width and Height move only the right or bottom edge.
  if (&editor == &Left) bounds = Rect::FromSize(value, bounds.Top, bounds.Width(), bounds.Height());
  if (&editor == &Top) bounds = Rect::FromSize(bounds.Left, value, bounds.Width(), bounds.Height());
  if (&editor == &Width) bounds.Right = bounds.Left + value;
  if (&editor == &Height) bounds.Bottom = bounds.Top + value;
  window_.SetBounds(bounds);
  timer_.Start();
}

void ZoneSelection::FollowZoneWindow() {
  const Rect window = window_.Bounds();
  Top.SetValue(window.Top);
  Left.SetValue(window.Left);
  Width.SetValue(window.Width());
  Height.SetValue(window.Height());
  RecomputeLimits();
  // The window takes back the editors' rectangle and ends where the editors' values put it.
  window_.SetBounds(EditorRect());
}

}  // namespace vellora
