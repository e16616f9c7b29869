#include "win32/AssistancePage.h"

#include "app/Program.h"

namespace vellora::win32 {
namespace {

constexpr int kLeft = 40;
constexpr int kRowHeight = 17;

}  // namespace

AssistancePage::AssistancePage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Assistance", OptionsPicture::Assistance) {
  Settings& s = program.Options;
  AddGroup("Zoom", {26, 38, 437, 112}, OptionsPicture::Zoom);
  AddCheckBox("Zoom with the mouse &wheel while holding", {kLeft, 62, 400, kRowHeight},
              s.WheelZoom);
  // The label names the list for screen readers, which take the text before a list as its name.
  AddAccessLabel("&Modifier", {kLeft + 18, 91, 90, 14}, s.WheelZoomModifier);
  AddDropDown({kLeft + 112, 86, 120, 24}, kWheelZoomModifiers, s.WheelZoomModifier, false);
  AddCheckBox("&Smooth zoom", {kLeft, 120, 400, kRowHeight}, s.SmoothZoom);
  AddGroup("Keyboard focus", {26, 156, 437, 60}, OptionsPicture::KeyboardFocus);
  AddCheckBox("Follow &keyboard focus", {kLeft, 186, 400, kRowHeight}, s.FollowKeyboardFocus);
}

}  // namespace vellora::win32
