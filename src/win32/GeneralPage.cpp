/*
 * Builds the General page of the options form: four check boxes bound to settings, a language list
 * with flags, and five buttons that call into the program or close the form. The toggle and
 * snapshot buttons are refreshed from program state, so their captions and pictures follow changes
 * made elsewhere. The lambdas hold `program` by reference and capture `this`, so both must outlive
 * the page's controls.
 */
#include "win32/GeneralPage.h"

#include <array>
#include <string_view>

#include "app/Program.h"
#include "win32/TranslatedTexts.h"

namespace vellora::win32 {
namespace {

// Paired with kFlags by index: entry i is shown with flag i, and LanguageIndex picks one of the
// four.
constexpr std::array<std::string_view, 4> kLanguages = {English("English"), English("French"),
                                                        English("Greek"), English("Italian")};
constexpr std::array<OptionsPicture, 4> kFlags = {
    OptionsPicture::FlagEnglish, OptionsPicture::FlagFrench, OptionsPicture::FlagGreek,
    OptionsPicture::FlagItalian};
constexpr int kLanguageEntryHeight = 20;

constexpr int kLeft = 24;
constexpr int kCheckBoxWidth = 440;
constexpr int kCheckBoxHeight = 17;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 34;
constexpr int kFirstColumn = 72;
constexpr int kSecondColumn = 256;

}  // namespace

GeneralPage::GeneralPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "General", OptionsPicture::General) {
  Settings& s = program.Options;
  const std::pair<std::string_view, CheckBox*> checkBoxes[] = {
      {English("Start on Windows startup"), &s.StartWithWindows},
      {English("Show glass on Vellora start"), &s.ShowGlassAtStart},
      {English("Show options window on Vellora start"), &s.ShowOptionsAtStart},
      {English("Show informations on the glass"), &s.ShowInfoOnGlass},
  };
  // Rows start 26 apart: 48, 74, 100 and 126. The last one ends at 143, above the language row at
  // 158.
  int top = 48;
  for (const auto& [caption, editor] : checkBoxes) {
    AddCheckBox(caption, {kLeft, top, kCheckBoxWidth, kCheckBoxHeight}, *editor);
    top += 26;
  }

  AddLabel("Language", {kLeft, 164, 64, 14});
  // The list starts 72 to the right, which is the label's width of 64 plus a gap of 8.
  AddPictureList({kLeft + 72, 158, 160, 24}, kLanguages, kFlags, kLanguageEntryHeight,
                 s.LanguageIndex);

  const HWND toggle = AddButton("Toggle glass", {kFirstColumn, 224, kButtonWidth, kButtonHeight},
                                OptionsPicture::GlassOpen, [&program] { program.ToggleGlass(); });
  // A button keeps the picture it was given, and a button of the common controls may take a
  // copy of each one it is given (Wine's keeps every copy): a picture is given again only when
  // it changes, never to show the same one anew, as captions are on a change of language.
  CaptionFrom(toggle, [&program] { return TranslatedText(program.ToggleGlassButton.Caption); });
  // `caption` and `picture` are last-shown values kept inside the lambda. Each refresh compares
  // against them, so the button is only touched when the program's button state differs.
  OnRefresh(toggle, [this, toggle, &program, caption = Shown<std::string>(),
                     picture = Shown<int>()](bool force) mutable {
    const PictureButton& button = program.ToggleGlassButton;
    if (caption.Differs(force, button.Caption)) {
      SetWindowTextW(toggle, TranslatedText(button.Caption).c_str());
      CaptionChanged();
    }
    if (picture.Differs(false, button.Picture)) SetButtonPicture(toggle, button.Picture);
  });
  const HWND snapshot =
      AddButton("Take snapshot", {kSecondColumn, 224, kButtonWidth, kButtonHeight},
                OptionsPicture::Snapshot, [&program] { program.Snapshot.TakeSnapshot(); });
  // The forced flag is ignored here: the snapshot button has no translated caption, only a
  // picture.
  OnRefresh(snapshot, [this, snapshot, &program, picture = Shown<int>()](bool) mutable {
    if (picture.Differs(false, program.Snapshot.ButtonPicture)) {
      SetButtonPicture(snapshot, program.Snapshot.ButtonPicture);
    }
  });
  AddButton("Restore defaults", {kFirstColumn, 268, kButtonWidth, kButtonHeight},
            OptionsPicture::RestoreDefaults, [&program] { program.RestoreDefaults(); });
  // This closes only the options form. The program keeps running, unlike the Close Vellora button
  // below.
  AddButton("Close Options", {kSecondColumn, 268, kButtonWidth, kButtonHeight},
            OptionsPicture::CloseOptions, [form] { SendMessageW(form, WM_CLOSE, 0, 0); });
  AddButton("Close Vellora", {kSecondColumn, 312, kButtonWidth, kButtonHeight},
            OptionsPicture::CloseProgram, [&program] { program.ExitProgram(); });
}

}  // namespace vellora::win32
