/*
 * Builds the Visibility options page by placing controls at fixed positions, each bound to a
 * setting in program.Options. Three groups stack top to bottom: the colour filter, the picture's
 * brightness and contrast, and the crosshairs and locator. Two local lambdas lay out the rows that
 * repeat, a captioned slider with its value, and a captioned colour list.
 */
#include "win32/VisibilityPage.h"

#include <array>
#include <string>

#include "app/Program.h"
#include "i18n/Translation.h"

namespace vellora::win32 {
namespace {

// Column positions shared by every row; kValueLeft is kEditLeft plus kSliderWidth plus a gap of 6,
// so 236 + 170 + 6 = 412.
constexpr int kGroupLeft = 26;
constexpr int kGroupWidth = 437;
constexpr int kLeft = 40;
constexpr int kLabelWidth = 190;
constexpr int kEditLeft = 236;
constexpr int kSliderWidth = 170;
constexpr int kValueLeft = 412;
constexpr int kRowHeight = 17;

// The filters' names in the order of their tokens.
constexpr std::array<std::string_view, 9> kFilterNames = {
    English("None"),
    English("Invert lightness"),
    English("Correct red weakness (protan)"),
    English("Correct green weakness (deutan)"),
    English("Correct blue weakness (tritan)"),
    English("Show as red-blind (protan)"),
    English("Show as green-blind (deutan)"),
    English("Show as blue-blind (tritan)"),
    English("Two colours"),
};
// The drop-down's index doubles as the filter's position, so the names and the filters must be
// equal in number.
static_assert(kFilterNames.size() == kColourFilters.size());

}  // namespace

VisibilityPage::VisibilityPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Visibility", OptionsPicture::Visibility) {
  Settings& s = program.Options;
  // A slider with its caption before it and its value after it.
  const auto slider = [this](std::string_view caption, int top, Slider& editor) {
    AddEditorLabel(caption, {kLeft, top + 5, kLabelWidth, 14}, editor);
    AddSlider({kEditLeft, top, kSliderWidth, 26}, editor);
    // The editor is captured by reference, so the text reads its position each time it is asked
    // rather than once here.
    AddText({kValueLeft, top + 5, 40, 14},
            [&editor] { return std::to_wstring(editor.Position()); });
  };
  const auto colour = [this](std::string_view caption, int top, ListEditor& editor) {
    AddEditorLabel(caption, {kLeft, top + 4, kLabelWidth, 14}, editor);
    AddColourList({kEditLeft, top, 180, 22}, editor);
  };

  // Each group starts 6 below the one above it: 38 + 112 = 150, so the next group starts at 156,
  // and 156 + 84 = 240 puts the third at 246.
  AddGroup("Colour filter", {kGroupLeft, 38, kGroupWidth, 112}, OptionsPicture::ColourFilter);
  AddEditorLabel("Filter", {kLeft, 66, 60, 14}, s.ColourFilter);
  AddDropDown({104, 62, 350, 24}, kFilterNames, s.ColourFilter);
  colour(English("Two colours: text"), 92, s.TwoColourText);
  colour(English("Two colours: background"), 118, s.TwoColourBackground);

  AddGroup("Brightness and contrast of the picture", {kGroupLeft, 156, kGroupWidth, 84},
           OptionsPicture::ColourAdjust);
  slider(English("Picture brightness (%)"), 178, s.ToneBrightness);
  slider(English("Picture contrast (%)"), 206, s.ToneContrast);

  AddGroup("Crosshairs and locator", {kGroupLeft, 246, kGroupWidth, 200},
           OptionsPicture::Crosshairs);
  AddCheckBox("Show crosshairs through the followed point", {kLeft, 268, 410, kRowHeight},
              s.Crosshairs);
  // Slider rows are 28 apart, so each 26-high slider keeps a gap of 2.
  slider(English("Thickness (pixels)"), 290, s.CrosshairThickness);
  slider(English("Opacity (%)"), 318, s.CrosshairOpacity);
  slider(English("Gap around the point (pixels)"), 346, s.CrosshairGap);
  colour(English("Colour of lines and ring"), 376, s.CrosshairColour);
  AddCheckBox("Ring around the followed focus or caret", {kLeft, 410, 410, kRowHeight},
              s.FocusLocator);
}

}  // namespace vellora::win32
