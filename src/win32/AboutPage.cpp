/*
 * Builds the options page that shows the program's version, two buttons that ask the program to
 * open its product and download links, and a group of translation credits laid out one label under
 * another.
 */
#include "win32/AboutPage.h"

#include "app/Program.h"

namespace vellora::win32 {

AboutPage::AboutPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "About", OptionsPicture::About) {
  AddGroup({}, {24, 44, 441, 116}, OptionsPicture::Version);
  AddLabel("Vellora version 1.3", {40, 66, 300, 16}, SS_LEFT, context.BoldFont);
  // A longer translation wraps onto a second line.
  AddButton(
      "Official page", {40, 104, 196, 34}, OptionsPicture::OfficialPage,
      [&program] { program.OpenHelpLink(HelpLink::ProductPage); }, BS_MULTILINE);
  AddButton(
      "Download the latest version", {252, 104, 196, 34}, OptionsPicture::Download,
      [&program] { program.OpenHelpLink(HelpLink::Download); }, BS_MULTILINE);

  AddGroup("Translations", {24, 172, 441, 104}, OptionsPicture::Translations);
  const std::string_view credits[] = {
      English("French: translated by the Vellora team"),
      English("Greek: translated by the Vellora team"),
      English("Italian: translated by the Vellora team"),
  };
  // Labels start at 196 and step by 24, giving 196, 220 and 244, so the third ends at 258, inside
  // the group that runs from 172 down to 276.
  int top = 196;
  for (const std::string_view credit : credits) {
    AddLabel(credit, {40, top, 400, 14});
    top += 24;
  }
}

}  // namespace vellora::win32
