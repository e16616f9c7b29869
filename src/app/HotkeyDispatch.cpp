/*
 * Turns a hotkey's id into its action on the program. Each HotkeyAction case toggles a setting or
 * an effect, steps the zoom or the glass size, or calls one of the program's own methods. An id
 * that matches no enumerator falls through the switch and does nothing.
 */
#include "app/HotkeyDispatch.h"

#include "render/EffectReactions.h"

namespace vellora {
namespace {

// The zoom hotkeys change the factor by one tenth each time.
constexpr Real kZoomStep = 0.1L;

// The glass size hotkeys step by the size step, except in fullscreen mode, where the glass
// covers the desktop.
void StepGlassSize(const Settings& settings, NumericEditor& size, int direction) {
  if (settings.FullscreenMode.Checked()) return;
  // direction is +1 or -1: a width of 300 with an increment of 10 becomes 310 or 290.
  size.SetValue(size.Value() + direction * size.Increment);
}

}  // namespace

// Steps by a tenth, then rounds to one decimal so repeated steps gather no error. For example,
// zoom 2.04 stepped up gives 2.14; times 10 that is 21.4, which rounds to 21, giving 2.1.
Real ZoomStep(Real zoom, int direction) {
  return static_cast<Real>(Round((zoom + direction * kZoomStep) * 10)) / 10;
}

void DispatchHotkey(Program& program, int id) {
  Settings& s = program.Options;
  switch (static_cast<HotkeyAction>(id)) {
    case HotkeyAction::Glass:
      program.ToggleGlass();
      break;
    case HotkeyAction::Cursor:
      s.HideOriginalCursor.Toggle();
      break;
    case HotkeyAction::Options:
      program.ShowOptions();
      break;
    case HotkeyAction::ZoomInc:
      s.ZoomFactor.SetValue(ZoomStep(s.ZoomFactor.Value(), +1));
      break;
    case HotkeyAction::ZoomDec:
      s.ZoomFactor.SetValue(ZoomStep(s.ZoomFactor.Value(), -1));
      break;
    case HotkeyAction::LensWidthInc:
      StepGlassSize(s, s.GlassWidth, +1);
      break;
    case HotkeyAction::LensWidthDec:
      StepGlassSize(s, s.GlassWidth, -1);
      break;
    case HotkeyAction::LensHeightInc:
      StepGlassSize(s, s.GlassHeight, +1);
      break;
    case HotkeyAction::LensHeightDec:
      StepGlassSize(s, s.GlassHeight, -1);
      break;
    case HotkeyAction::Grayscale:
      ToggleEffect(s.Grayscale);
      break;
    case HotkeyAction::FlipHor:
      ToggleEffect(s.FlipHorizontal);
      break;
    case HotkeyAction::FlipVer:
      ToggleEffect(s.FlipVertical);
      break;
    case HotkeyAction::Negative:
      ToggleEffect(s.Negative);
      break;
    case HotkeyAction::Web:
      ToggleEffect(s.WebDesignerGlass);
      break;
    case HotkeyAction::Exit:
      program.ExitProgram();
      break;
    case HotkeyAction::FollowCaret:
      s.FollowCaret.Toggle();
      break;
    case HotkeyAction::ProfileNext:
      program.LoadNextProfile();
      break;
    case HotkeyAction::ProfilePrevious:
      program.LoadPreviousProfile();
      break;
    case HotkeyAction::Snapshot:
      program.Snapshot.TakeSnapshot();
      break;
    case HotkeyAction::ColourFilter:
      program.ColourFilterHotkey.Toggle();
      break;
    case HotkeyAction::PanLeft:
      program.PanView(PanDirection::Left);
      break;
    case HotkeyAction::PanRight:
      program.PanView(PanDirection::Right);
      break;
    case HotkeyAction::PanUp:
      program.PanView(PanDirection::Up);
      break;
    case HotkeyAction::PanDown:
      program.PanView(PanDirection::Down);
      break;
    case HotkeyAction::PanBack:
      program.PanBack();
      break;
    case HotkeyAction::Peek:
      program.StartPeek();
      break;
  }
}

}  // namespace vellora
