/*
 * Builds the Profiles page: the current profile's name in bold, a drop-down list of profiles,
 * Load, Update and Remove buttons, and an edit box with a button for a new profile. Refresh
 * callbacks copy the Program's state into the controls, and command handlers pass the user's
 * actions back to it.
 */
#include "win32/ProfilesPage.h"

#include <string>
#include <vector>

#include "app/Program.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

constexpr int kGroupLeft = 24;
constexpr int kGroupWidth = 441;
constexpr int kInnerLeft = 40;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// A combo box's height includes its dropped list, so the list is created 22 plus this tall.
constexpr int kDroppedHeight = 200;

}  // namespace

ProfilesPage::ProfilesPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Profiles", OptionsPicture::Profiles) {
  AddLabel("Using profile : ", {kGroupLeft + 8, 46, 100, 14});
  const HWND current = AddText({kGroupLeft + 108, 46, 330, 14},
                               [&program] { return ToUtf16(program.CurrentProfileName); });
  SendMessageW(current, WM_SETFONT, reinterpret_cast<WPARAM>(context.BoldFont), FALSE);

  AddGroup("Profiles", {kGroupLeft, 72, kGroupWidth, 170}, OptionsPicture::Profiles);
  // The label names the list for the keyboard and for screen readers.
  constexpr int kListLabelWidth = 56;
  AddLabel("Profile", {kInnerLeft, 104, kListLabelWidth, 14});
  // With its left edge at 100 and a width of 210, the list ends at 310, as the new profile box
  // below does.
  const HWND ComboBoxProfiles = CreateControl(
      L"COMBOBOX", {}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
      {kInnerLeft + kListLabelWidth + 4, 100, 270 - kListLabelWidth - 4, 22 + kDroppedHeight});
  OnCommand(ComboBoxProfiles, [this, ComboBoxProfiles, &program](WORD code) {
    if (code != CBN_SELCHANGE) return;
    const int entry = static_cast<int>(SendMessageW(ComboBoxProfiles, CB_GETCURSEL, 0, 0));
    Change(ComboBoxProfiles, [&program, entry] { program.SelectProfile(entry); });
  });
  // Rebuilds only when forced or when the names or the selection have changed. Without CBS_SORT
  // each name is appended, so entry i is Names[i], which is the index the selection handler passes
  // to SelectProfile.
  OnRefresh(ComboBoxProfiles, [ComboBoxProfiles, &program,
                               shown = Shown<std::vector<std::string>, int>()](bool force) mutable {
    const ProfileList& list = program.Profiles;
    if (!shown.Differs(force, list.Names, list.Selected)) return;
    SendMessageW(ComboBoxProfiles, CB_RESETCONTENT, 0, 0);
    for (const std::string& name : list.Names) {
      SendMessageW(ComboBoxProfiles, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(ToUtf16(name).c_str()));
    }
    SendMessageW(ComboBoxProfiles, CB_SETCURSEL, static_cast<WPARAM>(list.Selected), 0);
  });

  const std::pair<std::string_view, void (Program::*)()> operations[] = {
      {English("Load"), &Program::LoadSelectedProfile},
      {English("Update"), &Program::UpdateProfile},
      {English("Remove"), &Program::RemoveProfile},
  };
  int left = kInnerLeft;
  for (const auto& [caption, operation] : operations) {
    // The member pointer is captured by value because the operations array ends with the
    // constructor; the three buttons sit at 40, 136 and 232.
    AddButton(caption, {left, 134, kButtonWidth, kButtonHeight}, std::nullopt,
              [&program, operation] { (program.*operation)(); });
    left += kButtonWidth + 8;
  }

  AddLabel("New profile", {kInnerLeft, 182, 120, 14});
  const HWND name = CreateControl(L"EDIT", {}, ES_AUTOHSCROLL | WS_TABSTOP,
                                  {kInnerLeft, 200, 270, 21}, nullptr, WS_EX_CLIENTEDGE);
  OnCommand(name, [name, &program](WORD code) {
    if (code == EN_CHANGE) program.NewProfileName = ToUtf8(WindowText(name));
  });
  OnRefresh(name, [name, &program](bool) {
    const std::wstring text = ToUtf16(program.NewProfileName);
    // Writing only when the text differs leaves the text and caret alone while the user types,
    // since the user's own changes already reach NewProfileName through EN_CHANGE.
    if (WindowText(name) != text) SetWindowTextW(name, text.c_str());
  });
  AddButton("New", {kInnerLeft + 280, 198, kButtonWidth, kButtonHeight}, std::nullopt,
            [&program] { program.NewProfile(); });

  AddText({kGroupLeft, 252, kGroupWidth, 14},
          [&program] { return ToUtf16(program.InformationLine); });
}

}  // namespace vellora::win32
