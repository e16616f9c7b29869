/*
 * Builds the effects page from the program's settings. Four effects each get a picture and a check
 * box, in rows 22 apart, followed by a note on flips. A group then holds an enable box and three
 * labelled sliders, and one more effect row sits below it.
 */
#include "win32/EffectsPage.h"

#include "app/Program.h"

namespace vellora::win32 {
namespace {

constexpr int kPictureLeft = 40;
constexpr int kCheckBoxLeft = 62;
constexpr int kCheckBoxWidth = 380;
constexpr int kRowHeight = 17;

}  // namespace

EffectsPage::EffectsPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Effects", OptionsPicture::Effects) {
  Settings& s = program.Options;
  // Each effect row puts its 16-pixel picture at the left and the check box 22 pixels further
  // right, at the same top.
  const auto effect = [this](std::string_view caption, int top, OptionsPicture picture,
                             CheckBox& editor) {
    AddPicture(picture, {kPictureLeft, top, 16, 16});
    AddCheckBox(caption, {kCheckBoxLeft, top, kCheckBoxWidth, kRowHeight}, editor);
  };
  effect(English("Enable Grayscale"), 38, OptionsPicture::Grayscale, s.Grayscale);
  effect(English("Enable Negative"), 60, OptionsPicture::Negative, s.Negative);
  effect(English("Flip horizontally"), 82, OptionsPicture::FlipHorizontal, s.FlipHorizontal);
  effect(English("Flip vertically"), 104, OptionsPicture::FlipVertical, s.FlipVertical);
  AddLabel("By enabling both flip horizontal and vertical you get a 180 degrees rotation",
           {kPictureLeft, 128, 420, 28});

  AddGroup("Brightness/Contrast/Saturation", {26, 160, 359, 138}, OptionsPicture::ColourAdjust);
  AddCheckBox("Enable", {40, 182, 120, kRowHeight}, s.ColourAdjust);
  // Each slider comes with a label that names it and a caption that shows its value, all three
  // held in the settings.
  const std::tuple<std::string_view, Slider*, Label*> sliders[] = {
      {English("Brightness"), &s.Brightness, &s.BrightnessValue},
      {English("Contrast"), &s.Contrast, &s.ContrastValue},
      {English("Saturation"), &s.Saturation, &s.SaturationValue},
  };
  // Slider rows start at 208 and step by 30: 208, 238 and 268. Labels and value captions sit 5
  // pixels lower than the slider.
  int top = 208;
  for (const auto& [caption, slider, value] : sliders) {
    AddEditorLabel(caption, {40, top + 5, 76, 14}, *slider);
    AddSlider({118, top, 210, 26}, *slider);
    AddCaption({334, top + 5, 40, 14}, *value);
    top += 30;
  }

  // This row at 316 lies below the group's last slider row.
  effect(English("Enable web designer glass"), 316, OptionsPicture::WebDesigner,
         s.WebDesignerGlass);
}

}  // namespace vellora::win32
