#include "win32/HotkeyForm.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "hotkeys/HotkeyTable.h"
#include "i18n/Translation.h"
#include "win32/AccessKeyCaptions.h"
#include "win32/AccessibleNames.h"
#include "win32/ContrastTheme.h"
#include "win32/Text.h"
#include "win32/TokenWidth.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
constexpr int kFontPoints = 8;

// Sizes at 96 pixels per inch, scaled to the screen's resolution. Each list is as wide
// as its longest name, and the window as wide as the lists need.
constexpr int kClientHeight = 118;
constexpr int kModifierLeft = 176;
constexpr int kMinModifierWidth = 74;
// A drop-down list's arrow and edges beside its text.
constexpr int kListRoom = 26;
constexpr int kMinKeyWidth = 50;
constexpr int kRightMargin = 11;
constexpr int kButtonWidth = 140;
constexpr int kPicture = 16;
constexpr int kButtonPicture = 16;
// Room for the entries of a drop-down list below its box.
constexpr int kDroppedHeight = 160;

// Enter presses Confirm and Escape Abort, as in a dialog.
constexpr int kIdConfirm = IDOK;
constexpr int kIdAbort = IDCANCEL;
constexpr int kIdEnable = 101;
constexpr int kIdModifier = 102;
constexpr int kIdKey = 103;

void AddEntries(HWND list, std::span<const std::string_view> entries) {
  for (const std::string_view entry : entries) {
    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToUtf16(entry).c_str()));
  }
}

int SelectedEntry(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

int ModifierListWidth() {
  return std::max(kMinModifierWidth, WidestBoldToken(kModifierNames) + kListRoom);
}

// Wide enough for the names of the arrows as well as the letters.
int KeyListWidth() { return std::max(kMinKeyWidth, WidestBoldToken(kKeyNames) + kListRoom); }

int ClientWidth() {
  return kModifierLeft + ModifierListWidth() + 10 + 21 + KeyListWidth() + kRightMargin;
}

}  // namespace

HotkeyForm::Density::Density(int pixelsPerInch)
    : PixelsPerInch(pixelsPerInch),
      Font(kFontPoints, pixelsPerInch, FW_NORMAL),
      Hotkey(OptionsPicture::HotkeyKey, Scaled(kPicture, pixelsPerInch)),
      Confirm(OptionsPicture::Confirm, Scaled(kButtonPicture, pixelsPerInch)),
      Abort(OptionsPicture::Abort, Scaled(kButtonPicture, pixelsPerInch)) {}

HotkeyForm::HotkeyForm(const ApplicationWindow& application)
    : density_(std::make_unique<Density>(ScreenPixelsPerInch())), contrast_(ContrastThemeOn()) {
  const int pixelsPerInch = density_->PixelsPerInch;
  CreateForm(
      {.ClassName = L"TFormEditSelectedHotkey",
       .Caption = L"",
       .Style = kStyle,
       .ExStyle = kExStyle,
       .Bounds = CentredOnPrimaryScreen(Scaled(ClientWidth(), pixelsPerInch),
                                        Scaled(kClientHeight, pixelsPerInch), kStyle, kExStyle),
       .Parent = application.Handle(),
       .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
  texts_.Add(window_, English("Edit hotkey"));
  CreateControls();
  // Made at the system's density, it is laid out again for its monitor's when the two differ.
  if (const auto change = MonitorDensityChange(window_, density_->PixelsPerInch, ClientWidth(),
                                               kClientHeight, kStyle, kExStyle)) {
    WMDpiChanged(*change);
  }
}

void HotkeyForm::BindEditor(HotkeyEditor& editor, Dialogs& dialogs) {
  editor_ = &editor;
  dialogs_ = &dialogs;
  RefreshControls();
}

void HotkeyForm::Show() {
  if (!Visible()) returnTo_ = GetForegroundWindow();
  RefreshControls();
  HiddenForm::Show();
  const HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
  SetFocus(first != nullptr ? first : window_);
}

void HotkeyForm::Hide() {
  const bool active = GetActiveWindow() == window_;
  HiddenForm::Hide();
  if (active && returnTo_ != nullptr && IsWindowVisible(returnTo_)) SetForegroundWindow(returnTo_);
  returnTo_ = nullptr;
}

bool HotkeyForm::Register(int id, unsigned modifiers, unsigned keyCode) {
  return RegisterHotKey(window_, id, modifiers, keyCode) != FALSE;
}

// Unregistering an id that holds no hotkey fails harmlessly; the id is free either way.
void HotkeyForm::Unregister(int id) { UnregisterHotKey(window_, id); }

// In tab order: the action's name, the lists, the buttons, then the Enable box.
void HotkeyForm::Retranslate() {
  texts_.Retranslate();
  ShowAccessKeys();
  if (editor_ != nullptr) RefreshControls();
}

void HotkeyForm::ShowAccessKeys() const {
  std::vector<std::pair<HWND, std::wstring>> captions;
  for (const HWND control : {confirmButton_, abortButton_, enableCheck_}) {
    captions.emplace_back(control, texts_.TextOf(control).value_or(L""));
  }
  ShowWithAccessKeys(captions);
}

void HotkeyForm::CreateControls() {
  // Up to the modifier list, on two lines for a long action name.
  actionText_ = CreateControl(L"STATIC", {}, SS_LEFT | SS_NOPREFIX, 0, {8, 26, 162, 27});
  const DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  const int modifierWidth = ModifierListWidth();
  const int plusLeft = kModifierLeft + modifierWidth + 10;
  const int keyLeft = plusLeft + 21;
  const int keyWidth = KeyListWidth();
  const int clientWidth = keyLeft + keyWidth + kRightMargin;
  modifierList_ = CreateControl(L"COMBOBOX", {}, list, kIdModifier,
                                {kModifierLeft, 22, modifierWidth, 21 + kDroppedHeight});
  AddEntries(modifierList_, kModifierNames);
  SetWindowTextW(CreateControl(L"STATIC", {}, SS_LEFT | SS_NOPREFIX, 0, {plusLeft, 25, 14, 17}),
                 L"+");
  keyList_ =
      CreateControl(L"COMBOBOX", {}, list, kIdKey, {keyLeft, 22, keyWidth, 21 + kDroppedHeight});
  AddEntries(keyList_, kKeyNames);
  // Two lines between the lists and the buttons, shown only for a combination that takes typing.
  warning_ = CreateControl(L"STATIC", {}, SS_LEFT | SS_NOPREFIX, 0, {8, 49, clientWidth - 16, 27});
  confirmButton_ = CreateControl(L"BUTTON", English("Confirm"), BS_DEFPUSHBUTTON | WS_TABSTOP,
                                 kIdConfirm, {8, 80, kButtonWidth, 25});
  abortButton_ =
      CreateControl(L"BUTTON", English("Abort"), BS_PUSHBUTTON | WS_TABSTOP, kIdAbort,
                    {clientWidth - kRightMargin - kButtonWidth, 80, kButtonWidth, 25});
  enableCheck_ = CreateControl(L"BUTTON", English("Enable"), BS_CHECKBOX | WS_TABSTOP, kIdEnable,
                               {26, 4, 97, 17});
  picture_ = CreateControl(L"STATIC", {}, SS_ICON | SS_CENTERIMAGE, 0, {4, 4, kPicture, kPicture});
  ShowAccessKeys();
  LayOut();
}

HWND HotkeyForm::CreateControl(const wchar_t* className, std::string_view text, DWORD style, int id,
                               Box box) {
  const HWND control = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                       window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) ThrowLastError("CreateWindowExW(" + ToUtf8(className) + ")");
  texts_.Add(control, text);
  boxes_.emplace_back(control, box);
  return control;
}

// Setting a picture sizes the control to it: the boxes are placed after the pictures.
void HotkeyForm::LayOut() const {
  const Density& density = *density_;
  SendMessageW(confirmButton_, BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(density.Confirm.Handle()));
  SendMessageW(abortButton_, BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(density.Abort.Handle()));
  SendMessageW(picture_, STM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(density.Hotkey.Handle()));
  for (const auto& [control, box] : boxes_) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(density.Font.Handle()), TRUE);
    const RECT bounds = Scaled(box, density.PixelsPerInch);
    SetWindowPos(control, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// A contrast theme turned on or off: the pictures in its colours, or their own.
void HotkeyForm::WMThemeChanged() {
  if (ContrastThemeOn() == contrast_) return;
  contrast_ = !contrast_;
  const std::unique_ptr<Density> previous =
      std::exchange(density_, std::make_unique<Density>(density_->PixelsPerInch));
  LayOut();
}

// The controls leave the font and pictures they replace before those go.
void HotkeyForm::WMDpiChanged(const DensityChange& change) {
  const std::unique_ptr<Density> previous =
      std::exchange(density_, std::make_unique<Density>(change.PixelsPerInch));
  TakeSuggestedBounds(window_, change.Suggested);
  LayOut();
}


LRESULT HotkeyForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY:
      WMHotkey(static_cast<int>(wParam));
      return 0;
    case WM_COMMAND:
      WMCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_DPICHANGED:
      WMDpiChanged(ReadDensityChange(wParam, lParam));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      WMThemeChanged();
      break;
    default:
      break;
  }
  return HiddenForm::HandleMessage(message, wParam, lParam);
}

void HotkeyForm::WMCommand(WORD id, WORD code) {
  if (editor_ == nullptr) return;
  HotkeyEditor& editor = *editor_;
  switch (id) {
    case kIdConfirm:
      if (code == BN_CLICKED) Change([&editor] { editor.ConfirmHotkeyEdit(); });
      break;
    case kIdAbort:
      if (code == BN_CLICKED) Change([&editor] { editor.Abort(); });
      break;
    case kIdEnable:
      if (code == BN_CLICKED) Change([&editor] { editor.TickEnable(!editor.Enable); });
      break;
    case kIdModifier:
      if (code == CBN_SELCHANGE) {
        const int entry = SelectedEntry(modifierList_);
        Change([&editor, entry] { editor.ModifierIndex = entry; });
      }
      break;
    case kIdKey:
      if (code == CBN_SELCHANGE) {
        const int entry = SelectedEntry(keyList_);
        Change([&editor, entry] { editor.KeyIndex = entry; });
      }
      break;
    default:
      break;
  }
}

void HotkeyForm::WMHotkey(int id) {
  if (OnHotkey) OnHotkey(id);
}

// A message box of the reaction takes the activation with it; while the window stays open,
// the control that had the keyboard focus gets it back.
void HotkeyForm::Change(const std::function<void()>& change) {
  const HWND focus = GetFocus();
  RunReaction(*dialogs_, change);
  RefreshControls();
  if (Visible() && IsChild(window_, focus) && IsWindowEnabled(focus) && GetFocus() != focus) {
    SetFocus(focus);
  }
}

void HotkeyForm::RefreshControls() {
  if (editor_ == nullptr) return;
  const HotkeyEditor& editor = *editor_;
  SetWindowTextW(actionText_, TranslatedText(editor.ActionName).c_str());
  SendMessageW(enableCheck_, BM_SETCHECK, editor.Enable ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageW(modifierList_, CB_SETCURSEL, static_cast<WPARAM>(editor.ModifierIndex), 0);
  SendMessageW(keyList_, CB_SETCURSEL, static_cast<WPARAM>(editor.KeyIndex), 0);
  EnableWindow(modifierList_, editor.Enable);
  EnableWindow(keyList_, editor.Enable);
  // Said by screen readers with either list, as sighted users read it below them.
  const std::string_view english = editor.Warning();
  const std::wstring warning = english.empty() ? std::wstring() : TranslatedText(english);
  SetWindowTextW(warning_, warning.c_str());
  ShowWindow(warning_, warning.empty() ? SW_HIDE : SW_SHOWNA);
  for (const HWND list : {modifierList_, keyList_}) DescribeForScreenReaders(list, warning);
}

}  // namespace vellora::win32
