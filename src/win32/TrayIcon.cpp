#include "win32/TrayIcon.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <cstddef>

#include "app/Program.h"
#include "app/ZoomPresets.h"
#include "win32/Text.h"
#include "win32/TranslatedTexts.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr UINT kIconId = 1;
constexpr UINT kIconMessage = WM_APP + 1;

// Menu command ids; the zoom presets follow kZoomFirst in their order.
enum Command : UINT {
  kOptions = 1,
  kToggleGlass,
  kNext,
  kPrevious,
  kHelp,
  kAbout,
  kExit,
  kZoomFirst = 100,
};

struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

HMENU NewPopup() {
  const HMENU menu = CreatePopupMenu();
  if (menu == nullptr) ThrowLastError("CreatePopupMenu");
  return menu;
}

void Append(HMENU menu, UINT id, const std::wstring& caption, HBITMAP picture = nullptr,
            HMENU submenu = nullptr, bool radioChecked = false, bool radio = false) {
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_ID | MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
  item.wID = id;
  item.dwTypeData = const_cast<wchar_t*>(caption.c_str());
  item.fType = radio ? MFT_RADIOCHECK : MFT_STRING;
  item.fState = radioChecked ? MFS_CHECKED : MFS_ENABLED;
  if (picture != nullptr) {
    item.fMask |= MIIM_BITMAP;
    item.hbmpItem = picture;
  }
  if (submenu != nullptr) {
    item.fMask |= MIIM_SUBMENU;
    item.hSubMenu = submenu;
  }
  Check(InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &item), "InsertMenuItemW");
}

NOTIFYICONDATAW IconData(HWND window) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kIconId;
  return data;
}

}  // namespace

TrayIcon::TrayIcon(const ApplicationWindow& application)
    : application_(application), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
  CreateForm({.ClassName = L"TTrayIcon", .Parent = application.Handle()});
  // An elevated program gets the message from the shell, which runs at a lower level, only when
  // it lets it through; without it the icon would not come back after the shell restarts. A
  // program that is not elevated gets it either way, so a refusal costs nothing more.
  ChangeWindowMessageFilterEx(window_, taskbarCreated_, MSGFLT_ALLOW, nullptr);
}

TrayIcon::~TrayIcon() {
  if (shown_) {
    NOTIFYICONDATAW data = IconData(window_);
    Shell_NotifyIconW(NIM_DELETE, &data);
  }
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void TrayIcon::Show() {
  shown_ = true;
  Add();
}

// The size the system asks of small icons now, which follows the primary monitor's scale.
void TrayIcon::LoadPicture() {
  HICON icon = nullptr;
  if (FAILED(LoadIconMetric(GetModuleHandleW(nullptr), L"MAINICON", LIM_SMALL, &icon))) {
    icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), 0));
  }
  if (icon == nullptr) return;
  if (icon_ != nullptr) DestroyIcon(icon_);
  icon_ = icon;
}

// A shell that is not running yet takes the icon when it makes its taskbar.
void TrayIcon::Add() {
  LoadPicture();
  NOTIFYICONDATAW data = IconData(window_);
  // With the fourth version the shell shows the tooltip only when asked to.
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE | NIF_SHOWTIP;
  data.uCallbackMessage = kIconMessage;
  data.hIcon = icon_;
  const std::wstring tip = ToUtf16(kProgramTitle);
  tip.copy(data.szTip, std::size(data.szTip) - 1);
  Shell_NotifyIconW(NIM_ADD, &data);
  // The fourth version tells the keyboard's choices too; a shell without it keeps the first.
  data.uVersion = NOTIFYICON_VERSION_4;
  version4_ = Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
}

void TrayIcon::OpenMenu(POINT at) {
  OwnedMenu zoom(NewPopup());
  const int checked = Commands.CheckedZoomPreset ? Commands.CheckedZoomPreset() : -1;
  for (std::size_t i = 0; i < kZoomPresets.size(); ++i) {
    const std::wstring caption = ToUtf16(kZoomPresets[i].Caption);
    Append(zoom.get(), kZoomFirst + static_cast<UINT>(i), caption, nullptr, nullptr,
           static_cast<int>(i) == checked, true);
  }
  OwnedMenu profiles(NewPopup());
  Append(profiles.get(), kNext, TranslatedText("Next"), pictures_.Get(MenuPicture::Next));
  Append(profiles.get(), kPrevious, TranslatedText("Previous"),
         pictures_.Get(MenuPicture::Previous));

  OwnedMenu menu(NewPopup());
  Append(menu.get(), kOptions, TranslatedText("Options"), pictures_.Get(MenuPicture::Options));
  Append(menu.get(), kToggleGlass, TranslatedText("Toggle glass"),
         pictures_.Get(MenuPicture::ToggleGlass));
  Append(menu.get(), 0, TranslatedText("Zoom"), pictures_.Get(MenuPicture::Zoom), zoom.release());
  Append(menu.get(), 0, TranslatedText("Change profile"), pictures_.Get(MenuPicture::ChangeProfile),
         profiles.release());
  Check(AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr), "AppendMenuW");
  Append(menu.get(), kHelp, TranslatedText("Help"), pictures_.Get(MenuPicture::Help));
  Append(menu.get(), kAbout, TranslatedText("About"), pictures_.Get(MenuPicture::About));
  Append(menu.get(), kExit, TranslatedText("Exit"), pictures_.Get(MenuPicture::Exit));

  const UINT chosen =
      static_cast<UINT>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       at.x, at.y, 0, application_.Handle(), nullptr));
  // The menu closes properly only when its owner gets a message after it.
  PostMessageW(application_.Handle(), WM_NULL, 0, 0);
  if (chosen != 0) Run(chosen);
}

LRESULT TrayIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kIconMessage) {
    IconEvent(wParam, lParam);
    return 0;
  }
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    TaskbarCreated();
    return 0;
  }
  if (message == WM_DPICHANGED) {
    DensityChanged();
    return 0;
  }
  return FormWindow::HandleMessage(message, wParam, lParam);
}

// In the fourth version the low word of lParam names the event and wParam holds the point the
// menu belongs at: the mouse's for a click, the icon's for a key. The first version sends the
// mouse message alone.
void TrayIcon::IconEvent(WPARAM wParam, LPARAM lParam) {
  POINT at{};
  UINT event = 0;
  if (version4_) {
    event = LOWORD(lParam);
    if (event != NIN_SELECT && event != NIN_KEYSELECT && event != WM_CONTEXTMENU) return;
    at = {GET_X_LPARAM(wParam), GET_Y_LPARAM(wParam)};
  } else {
    event = static_cast<UINT>(lParam);
    if (event != WM_LBUTTONUP && event != WM_RBUTTONUP) return;
    GetCursorPos(&at);
  }
  // A menu whose owner is not in front stays open when the user clicks elsewhere.
  SetForegroundWindow(application_.Handle());
  // The messages of a right click that are still queued would close the menu at once.
  if (event == WM_RBUTTONUP || event == WM_CONTEXTMENU) {
    MSG pending;
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&pending);
      DispatchMessageW(&pending);
    }
  }
  OpenMenu(at);
}

void TrayIcon::TaskbarCreated() {
  if (shown_) Add();
}

void TrayIcon::DensityChanged() {
  if (!shown_) return;
  LoadPicture();
  NOTIFYICONDATAW data = IconData(window_);
  data.uFlags = NIF_ICON;
  data.hIcon = icon_;
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void TrayIcon::Run(UINT command) {
  const std::function<void()>* chosen = nullptr;
  std::function<void()> preset;
  switch (command) {
    case kOptions:
      chosen = &Commands.Options;
      break;
    case kToggleGlass:
      chosen = &Commands.ToggleGlass;
      break;
    case kNext:
      chosen = &Commands.NextProfile;
      break;
    case kPrevious:
      chosen = &Commands.PreviousProfile;
      break;
    case kHelp:
      chosen = &Commands.Help;
      break;
    case kAbout:
      chosen = &Commands.About;
      break;
    case kExit:
      chosen = &Commands.Exit;
      break;
    default:
      if (command >= kZoomFirst && command < kZoomFirst + kZoomPresets.size() &&
          Commands.ZoomPreset) {
        preset = [this, command] { Commands.ZoomPreset(static_cast<int>(command - kZoomFirst)); };
        chosen = &preset;
      }
  }
  if (chosen != nullptr && *chosen && RunCommand) RunCommand(*chosen);
}

}  // namespace vellora::win32
