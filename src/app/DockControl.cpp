/*
 * Keeps the docked glass's strip in step with the Docked setting, the glass window's visibility,
 * the monitors and the shell's toolbars. On its first dock, DockChanged picks the monitor under
 * the pointer, or under the glass's track point when the pointer cannot be read. Update then
 * derives the strip's thickness, asks the shell for it while the window shows, and stores the
 * strip and the rest of the monitor in the glass's state. monitor_ and monitors_ last until
 * undocking, and registered_ pairs each successful Register with one Remove.
 */
#include "app/DockControl.h"

#include <stdexcept>

#include "glass/DockedView.h"
#include "platform/CursorPosition.h"

namespace vellora {

DockControl::DockControl(Settings& settings, Glass& glass, GlassWindow& window, AppBar& appBar,
                         Desktop& desktop)
    : settings_(settings), glass_(glass), window_(window), appBar_(appBar), desktop_(desktop) {}

void DockControl::DockChanged() {
  Settings& s = settings_;
  if (s.Dock() == DockEdge::None) {
    monitor_.reset();
    glass_.State.Dock.reset();
    Release();
    // The glass needs a placement: the first, as at the first start.
    if (s.PlacementMode.Selected() < 0) s.PlacementMode.Select(0);
    if (Undocked) Undocked();
    return;
  }
  // The docked view takes the place of the placement modes, and of fullscreen mode while it
  // lasts; choosing a mode undocks.
  const int placement = s.PlacementMode.Selected();
  if (placement >= 0) s.PlacementMode.SetButtonChecked(placement, false);
  for (Editor* editor :
       {static_cast<Editor*>(&s.FullscreenMode), static_cast<Editor*>(&s.ThumbnailEnabled),
        static_cast<Editor*>(&s.ThumbnailRatio)}) {
    editor->Enabled = false;
  }
  window_.SetThumbnailVisible(false);
  if (!monitor_) {
    const Point pointer = ReadPointer(desktop_).value_or(glass_.State.TrackPoint);
    monitors_ = desktop_.Monitors();
    monitor_ = MonitorHolding(pointer, monitors_, desktop_.VirtualScreen());
  }
  Update();
}

void DockControl::Apply() {
  // Runs DockChanged when the setting asks for a dock or the glass still holds one, so a load that
  // turns docking off also undocks; with neither, nothing happens.
  if (settings_.Dock() != DockEdge::None || glass_.State.Dock) DockChanged();
}

void DockControl::Update() {
  const DockEdge edge = settings_.Dock();
  if (edge == DockEdge::None || !monitor_) return;
  const int thickness =
      DockThickness(edge, static_cast<int>(Trunc(settings_.DockSize.Value())), *monitor_);
  Rect strip = StripAt(edge, *monitor_, thickness);
  bool refused = false;
  if (window_.Visible()) {
    if (!registered_) {
      registered_ = appBar_.Register();
      // A refusal leaves registered_ false, so the next Update while the window is visible asks
      // again.
      refused = !registered_;
    }
    if (registered_) {
      // The shell may leave out the part that other toolbars hold; the strip keeps its
      // thickness from the edge that remains.
      const Rect offered = appBar_.QueryPosition(edge, strip);
      strip = appBar_.SetPosition(edge, StripAt(edge, offered, thickness));
    }
  } else {
    Release();
  }
  // The state is set and the geometry computed before the throw, so a refused registration still
  // places the glass in its unregistered strip.
  glass_.State.Dock = DockPlace{strip, RestOfMonitor(edge, *monitor_, strip)};
  glass_.ComputeGeometry(true);
  if (refused) throw std::runtime_error(Tr(kDockRefused));
}

void DockControl::ToolbarsMoved() {
  const DockEdge edge = settings_.Dock();
  if (!registered_ || !monitor_ || !glass_.State.Dock || edge == DockEdge::None) return;
  const int thickness =
      DockThickness(edge, static_cast<int>(Trunc(settings_.DockSize.Value())), *monitor_);
  const Rect offered = appBar_.QueryPosition(edge, StripAt(edge, *monitor_, thickness));
  if (StripAt(edge, offered, thickness) != glass_.State.Dock->Strip) Update();
}

void DockControl::DisplayChanged() {
  if (!monitor_) return;
  const std::vector<Rect> monitors = desktop_.Monitors();
  bool kept = false;
  // kept becomes true only when a current monitor equals the docked one exactly; a monitor that
  // moved or changed size counts as gone, and the monitor holding the pointer is chosen instead.
  for (const Rect& monitor : monitors) kept = kept || monitor == *monitor_;
  if (!kept) {
    const Point pointer = ReadPointer(desktop_).value_or(glass_.State.TrackPoint);
    monitor_ = MonitorHolding(pointer, monitors, desktop_.VirtualScreen());
  }
  monitors_ = monitors;
  Update();
}

bool DockControl::OwnWorkAreaChange(const std::vector<Rect>& monitors) const {
  // True while docked and the monitors equal the list last recorded by the first dock or by
  // DisplayChanged.
  return monitor_.has_value() && monitors == monitors_;
}

void DockControl::Release() {
  if (!registered_) return;
  registered_ = false;
  appBar_.Remove();
}

}  // namespace vellora
