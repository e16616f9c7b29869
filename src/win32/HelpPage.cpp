/*
 * Builds the Help page: framed groups with pictures, a read-only edit box of quick documentation,
 * and buttons that each open one help link through the program. Each button is made by one local
 * helper, and its click runs program.OpenHelpLink with the link it was given. The edit box's text
 * and the mail button's caption are set again only on forced refreshes, which come with a new
 * language. The mail caption joins a translated prefix with the support address.
 */
#include "win32/HelpPage.h"

#include <commctrl.h>

#include "app/Program.h"
#include "i18n/Translation.h"
#include "win32/Text.h"
#include "win32/TranslatedTexts.h"

namespace vellora::win32 {
namespace {

// An edit box breaks lines at carriage return and line feed only.
std::wstring WithLineBreaks(const std::wstring& text) {
  // Each line feed gets a carriage return before it, so "a\nb" becomes "a\r\nb".
  std::wstring broken;
  for (const wchar_t character : text) {
    if (character == L'\n') broken += L'\r';
    broken += character;
  }
  return broken;
}

// The read-only box keeps the arrow keys, to scroll and read; Tab, Enter and Escape go to the
// dialog manager, so the focus leaves it as it leaves every other control, and entering it
// selects nothing.
LRESULT CALLBACK LeaveByTab(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR) {
  // WM_NCDESTROY is the last message a window gets, so the subclass is removed there, with the
  // same id it was set with.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, LeaveByTab, id);
  const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
  if (message != WM_GETDLGCODE) return result;
  // Only these four bits are cleared from the edit box's own answer; any others, such as those for
  // the arrow keys, stay as it gave them.
  return result & ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_HASSETSEL);
}

}  // namespace

HelpPage::HelpPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, "Help", OptionsPicture::Help) {
  // Returns the new button's handle, which the mail button needs. The click handler holds program
  // by reference, so program must outlive the page's buttons.
  const auto button = [this, &program](std::string_view caption, Box box, OptionsPicture picture,
                                       HelpLink link) {
    return AddButton(
        caption, box, picture, [&program, link] { program.OpenHelpLink(link); }, BS_MULTILINE);
  };

  AddGroup("Documentation", {8, 32, 473, 298}, OptionsPicture::Documentation);
  AddGroup("Offline", {16, 50, 282, 272}, OptionsPicture::Offline);
  AddGroup("Quick", {24, 68, 266, 194}, OptionsPicture::Quick);
  // Created with no text; the forced refresh below fills it.
  const HWND quick = CreateControl(
      L"EDIT", {}, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
      {32, 88, 250, 166}, nullptr, WS_EX_CLIENTEDGE);
  // Subclass id 1, which LeaveByTab receives and uses again to remove itself.
  SetWindowSubclass(quick, LeaveByTab, 1, 0);
  // Set again with every other text in a new language.
  OnRefresh(quick, [quick](bool force) {
    // Unforced refreshes leave the text alone.
    if (force) SetWindowTextW(quick, WithLineBreaks(TranslatedText(kQuickDocumentation)).c_str());
  });
  AddGroup("Full", {24, 266, 266, 50}, OptionsPicture::Full);
  button(English("Read the documentation"), {32, 282, 250, 28}, OptionsPicture::ReadDocumentation,
         HelpLink::Documentation);
  AddGroup("Online", {306, 50, 167, 272}, OptionsPicture::Online);
  button(English("Visit the online documentation"), {314, 74, 151, 56},
         OptionsPicture::OnlineDocumentation, HelpLink::OnlineDocumentation);

  AddGroup("Support", {8, 336, 280, 152}, OptionsPicture::Support);
  button(English("Official support"), {16, 358, 264, 32}, OptionsPicture::Support,
         HelpLink::Support);
  // An empty caption: its text comes from mailCaption rather than from an English source text.
  const HWND mail = button({}, {16, 398, 264, 32}, OptionsPicture::Email, HelpLink::Mail);
  const auto mailCaption = [] {
    return ToUtf16(Tr("Email : ") + std::string(SupportMailAddress()));
  };
  CaptionFrom(mail, mailCaption);
  OnRefresh(mail, [this, mail, mailCaption](bool force) {
    if (!force) return;
    // The address is not translated; only the "Email : " prefix goes through Tr.
    SetWindowTextW(mail, mailCaption().c_str());
    CaptionChanged();
  });
  button(English("Official forum"), {16, 438, 264, 32}, OptionsPicture::Forum, HelpLink::Forum);

  AddGroup("Other", {296, 336, 185, 152}, OptionsPicture::Other);
  button(English("Official page"), {304, 358, 169, 32}, OptionsPicture::OfficialPage,
         HelpLink::ProductPage);
  button(English("Download the latest version"), {304, 398, 169, 32}, OptionsPicture::Download,
         HelpLink::Download);
}

}  // namespace vellora::win32
