#include "win32/HelpPage.h"

#include "app/Program.h"
#include "win32/Text.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kWrapped = BS_MULTILINE;

}  // namespace

HelpPage::HelpPage(HWND form, const PageContext& context, Program& program)
    : OptionsPage(form, context, L"Help", OptionsPicture::Help) {
  const auto button = [this, &program](const std::wstring& caption, Box box, OptionsPicture picture,
                                       HelpLink link) {
    const HWND control =
        AddButton(caption, box, picture, [&program, link] { program.OpenHelpLink(link); });
    SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | kWrapped);
  };

  AddGroup(L"Documentation", {8, 32, 473, 298}, OptionsPicture::Documentation);
  AddGroup(L"Offline", {16, 50, 282, 272}, OptionsPicture::Offline);
  AddGroup(L"Quick", {24, 68, 266, 194}, OptionsPicture::Quick);
  const HWND quick = CreateControl(
      L"EDIT", L"", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
      {32, 88, 250, 166}, nullptr, WS_EX_CLIENTEDGE);
  OnRefresh(quick, [quick, shown = Shown<std::string_view>()](bool force) mutable {
    if (shown.Differs(force, kQuickDocumentation)) {
      SetWindowTextW(quick, ToUtf16(kQuickDocumentation).c_str());
    }
  });
  AddGroup(L"Full", {24, 266, 266, 50}, OptionsPicture::Full);
  button(L"Read the documentation", {32, 282, 250, 28}, OptionsPicture::ReadDocumentation,
         HelpLink::Documentation);
  AddGroup(L"Online", {306, 50, 167, 272}, OptionsPicture::Online);
  button(L"Visit the online documentation", {314, 74, 151, 56}, OptionsPicture::OnlineDocumentation,
         HelpLink::OnlineDocumentation);

  AddGroup(L"Support", {8, 336, 280, 152}, OptionsPicture::Support);
  button(L"Official support", {16, 358, 264, 32}, OptionsPicture::Support, HelpLink::Support);
  button(L"Email : " + ToUtf16(SupportMailAddress()), {16, 398, 264, 32}, OptionsPicture::Email,
         HelpLink::Mail);
  button(L"Official forum", {16, 438, 264, 32}, OptionsPicture::Forum, HelpLink::Forum);

  AddGroup(L"Other", {296, 336, 185, 152}, OptionsPicture::Other);
  button(L"Official page", {304, 358, 169, 32}, OptionsPicture::OfficialPage,
         HelpLink::ProductPage);
  button(L"Download the latest version", {304, 398, 169, 32}, OptionsPicture::Download,
         HelpLink::Download);
}

}  // namespace vellora::win32
