/*
 * Builds the options page for navigation. Each group frames labels, drop-downs, a check box or a
 * spin edit bound to a member of the program's Settings, so the page itself keeps no state.
 */
#include "win32/NavigationPage.h"

#include <array>

#include "app/Program.h"
#include "i18n/Translation.h"

namespace vellora::win32 {
namespace {

// The trackings' names in the order of their tokens.
constexpr std::array<std::string_view, 3> kTrackingNames = {
    English("Pushed at the edges"),
    English("Centred on the point"),
    English("Proportional to the point's place"),
};
// A drop-down item's index is its token's position, so each name array needs exactly one entry per
// token. These assertions stop the build when the counts differ.
static_assert(kTrackingNames.size() == kFullscreenTrackings.size());

// The docked view's edges in the order of their tokens.
constexpr std::array<std::string_view, 5> kDockNames = {
    English("Not docked"),  English("At the top"),   English("At the bottom"),
    English("At the left"), English("At the right"),
};
static_assert(kDockNames.size() == kDockEdges.size());

}  // namespace

NavigationPage::NavigationPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Navigation", OptionsPicture::Navigation) {
  Settings& s = program.Options;
  AddGroup("Fullscreen mode", {26, 38, 437, 64}, OptionsPicture::Position);
  AddEditorLabel("The view follows the pointer", {40, 66, 186, 14}, s.FullscreenTracking);
  // The drop-down and its label share the setting, so the label is tied to the control that edits
  // it.
  AddDropDown({228, 62, 228, 24}, kTrackingNames, s.FullscreenTracking);

  AddGroup("Keyboard panning", {26, 108, 437, 52}, OptionsPicture::HotkeyKey);
  AddCheckBox("&Pan the view with the keyboard", {40, 132, 400, 17}, s.KeyboardPanning);

  AddGroup("Jumps of the view", {26, 166, 437, 52}, OptionsPicture::KeyboardFocus);
  AddCheckBox("Glide to a new focus or a far caret", {40, 190, 410, 17}, s.EaseJumps);

  AddGroup("Docked view", {26, 224, 437, 84}, OptionsPicture::Dimension);
  AddEditorLabel("Dock the glass", {40, 250, 186, 14}, s.Docked);
  // The five names follow kDockEdges, so "Not docked" is the first token's name.
  AddDropDown({228, 246, 228, 24}, kDockNames, s.Docked);
  AddEditorLabel("Strip size in pixels (0: a quarter)", {40, 280, 340, 14}, s.DockSize);
  // The spin edit writes DockSize directly. The label above tells the user that 0 stands for a
  // quarter, a meaning handled outside this page.
  AddSpinEdit({384, 276, 72, 21}, s.DockSize);
}

}  // namespace vellora::win32
