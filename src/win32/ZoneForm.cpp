#include "win32/ZoneForm.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "app/Program.h"
#include "i18n/Translation.h"
#include "win32/AccessKeyCaptions.h"
#include "win32/CommonControls.h"
#include "win32/ContrastTheme.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_LAYERED;
constexpr BYTE kAlpha = 200;
constexpr COLORREF kMoneyGreen = RGB(192, 220, 192);
constexpr int kFontPoints = 8;

constexpr std::string_view kInformationFirst = English(
    "Select the zone you want to enable by resizing and moving this form, then press done.");
constexpr std::string_view kInformationSecond =
    English("If you want to abort just close this window.");

// The information text: its two lines, each in the present language.
std::wstring InformationText() {
  return TranslatedText(kInformationFirst) + L"\r\n" + TranslatedText(kInformationSecond);
}

// Sizes at 96 pixels per inch, scaled to the screen's resolution.
constexpr int kClientWidth = 349;
constexpr int kClientHeight = 265;
constexpr int kMargin = 8;
constexpr int kSpacing = 8;
constexpr int kButtonHeight = 32;
constexpr int kIconSize = 16;
constexpr int kIconGap = 4;
constexpr int kGroupCaption = 20;
constexpr int kGroupPadding = 12;
constexpr int kRowHeight = 21;
constexpr int kRowSpacing = 8;
constexpr int kLabelWidth = 60;
constexpr int kSpinWidth = 80;
constexpr int kLeastSpinWidth = 48;
constexpr int kColumnSpacing = 16;

// Enter in the window presses "Done" and Escape closes it, as in a dialog.
constexpr int kIdDone = IDOK;
constexpr int kIdTop = 101;
constexpr int kIdLeft = 102;
constexpr int kIdWidth = 103;
constexpr int kIdHeight = 104;

// Lives as long as the window class that paints with it: for the whole process.
HBRUSH MoneyGreenBrush() {
  static const HBRUSH brush = CreateSolidBrush(kMoneyGreen);
  return brush;
}

// The window's background: money green, or the window colour of a contrast theme.
HBRUSH BackgroundBrush() {
  return ContrastThemeOn() ? GetSysColorBrush(COLOR_WINDOW) : MoneyGreenBrush();
}

void Place(HWND control, int left, int top, int width, int height) {
  SetWindowPos(control, nullptr, left, top, std::max(width, 0), std::max(height, 0),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The height the text takes when wrapped at words to the width, in the control's font.
int WrappedTextHeight(HWND control, HFONT font, const wchar_t* text, int width) {
  const HDC dc = GetDC(control);
  if (dc == nullptr) return 0;
  const HGDIOBJ previous = SelectObject(dc, font);
  RECT bounds{0, 0, std::max(width, 1), 0};
  DrawTextW(dc, text, -1, &bounds, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(control, dc);
  return bounds.bottom - bounds.top;
}

}  // namespace

ZoneForm::Density::Density(int pixelsPerInch)
    : PixelsPerInch(pixelsPerInch),
      Font(kFontPoints, pixelsPerInch, FW_NORMAL),
      Bold(kFontPoints, pixelsPerInch, FW_BOLD),
      Done(win32::Scaled(kIconSize, pixelsPerInch), win32::Scaled(kIconGap, pixelsPerInch)) {}

ZoneForm::ZoneForm(const ApplicationWindow& application)
    : dialogs_(application), density_(std::make_unique<Density>(ScreenPixelsPerInch())) {
  LoadCommonControls(ICC_UPDOWN_CLASS);
  CreateForm({.ClassName = L"TFormSelectZone",
              .Caption = L"",
              .Style = kStyle,
              .ExStyle = kExStyle,
              .Bounds = CentredOnPrimaryScreen(Scaled(kClientWidth), Scaled(kClientHeight), kStyle,
                                               kExStyle),
              .Parent = application.Handle(),
              .Background = MoneyGreenBrush()});
  Check(SetLayeredWindowAttributes(window_, 0, kAlpha, LWA_ALPHA), "SetLayeredWindowAttributes");
  CreateControls();
  ShowAccessKeys();
  ApplyDensity();
  LayOut();
  // Made at the system's density, it is laid out again for its monitor's when the two differ.
  if (const auto change = MonitorDensityChange(window_, density_->PixelsPerInch, kClientWidth,
                                               kClientHeight, kStyle, kExStyle)) {
    WMDpiChanged(*change);
  }
}

void ZoneForm::BindEditors(NumericEditor& top, NumericEditor& left, NumericEditor& width,
                           NumericEditor& height) {
  EditTop.Bind(top);
  EditLeft.Bind(left);
  EditWidth.Bind(width);
  EditHeight.Bind(height);
}

Rect ZoneForm::Bounds() const {
  RECT r;
  Check(GetWindowRect(window_, &r), "GetWindowRect");
  return {r.left, r.top, r.right, r.bottom};
}

// The zone's timer sets the bounds it has just read, at every tick.
void ZoneForm::SetBounds(const Rect& bounds) {
  if (Bounds() == bounds) return;
  Check(SetWindowPos(window_, nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE),
        "SetWindowPos");
}

void ZoneForm::SetMinimumSize(int width, int height) { minimumSize_ = SIZE{width, height}; }

// The program's other windows stay enabled and its timers tick: this loop dispatches their
// messages as the main loop would.
void ZoneForm::ShowModal() {
  Show();
  SetFocus(ButtonDone);
  MSG message;
  while (Visible()) {
    const BOOL received = GetMessageW(&message, nullptr, 0, 0);
    if (received == 0) {
      // The program is ending: the main loop must see the request too.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (received < 0) return;
    if (IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LRESULT ZoneForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      TimerZone.Attach(window_);
      return 0;
    case WM_CLOSE:
      HandleClose();
      return 0;
    case WM_ACTIVATE:
      if (WMActivate(LOWORD(wParam) != WA_INACTIVE)) return 0;
      break;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_COMMAND:
      WMCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return WMNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_GETMINMAXINFO:
      WMGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_CTLCOLORSTATIC:
      return WMCtlColorStatic(reinterpret_cast<HDC>(wParam));
    case WM_ERASEBKGND:
      WMEraseBackground(reinterpret_cast<HDC>(wParam));
      return TRUE;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      FollowContrastTheme(GroupDimensions);
      RedrawInThemeColours(window_);
      break;
    case WM_ENTERSIZEMOVE:
      WMEnterSizeMove();
      return 0;
    case WM_TIMER:
      WMTimer(wParam);
      return 0;
    case WM_DISPLAYCHANGE:
      KeepOnMonitor(window_);
      break;
    case WM_DPICHANGED:
      WMDpiChanged(ReadDensityChange(wParam, lParam));
      return 0;
  }
  return DefaultHandler(message, wParam, lParam);
}

void ZoneForm::Retranslate() {
  texts_.Retranslate();
  ShowAccessKeys();
  SetWindowTextW(LabelInformation, InformationText().c_str());
  LayOut();
}

// The button and the label before each box.
void ZoneForm::ShowAccessKeys() const {
  std::vector<std::pair<HWND, std::wstring>> captions;
  for (const HWND control : {ButtonDone, LabelTop, LabelLeft, LabelWidth, LabelHeight}) {
    captions.emplace_back(control, texts_.TextOf(control).value_or(L""));
  }
  ShowWithAccessKeys(captions);
}

void ZoneForm::CreateControls() {
  texts_.Add(window_, English("Select zone"));
  LabelInformation = CreateControl(L"STATIC", {}, SS_LEFT | SS_NOPREFIX, 0);
  SetWindowTextW(LabelInformation, InformationText().c_str());
  ButtonDone = CreateControl(L"BUTTON", English("Done"), WS_TABSTOP | BS_PUSHBUTTON, kIdDone);
  const struct {
    HWND& label;
    std::string_view caption;
    SpinEdit& spin;
    int id;
  } cells[] = {{LabelTop, English("Top"), EditTop, kIdTop},
               {LabelLeft, English("Left"), EditLeft, kIdLeft},
               {LabelWidth, English("Width"), EditWidth, kIdWidth},
               {LabelHeight, English("Height"), EditHeight, kIdHeight}};
  // Each label comes right before its box, which names the box for screen readers.
  for (const auto& cell : cells) {
    cell.label = CreateControl(L"STATIC", cell.caption, SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0);
    cell.spin.Create(window_, cell.id, density_->Font.Handle());
  }
  // Last, so that it lies beneath the controls it frames.
  GroupDimensions = CreateControl(L"BUTTON", English("Zone  dimensions"), BS_GROUPBOX, 0);
  FollowContrastTheme(GroupDimensions);
}

HWND ZoneForm::CreateControl(const wchar_t* className, std::string_view text, DWORD style, int id) {
  const HWND control = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                       window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) ThrowLastError("CreateWindowExW(zone form control)");
  texts_.Add(control, text);
  return control;
}

// The button's caption is bold, every other text in the normal font.
void ZoneForm::ApplyDensity() const {
  const Density& density = *density_;
  for (const HWND control :
       {LabelInformation, LabelTop, LabelLeft, LabelWidth, LabelHeight, GroupDimensions,
        EditTop.Edit(), EditLeft.Edit(), EditWidth.Edit(), EditHeight.Edit()}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(density.Font.Handle()), TRUE);
  }
  SendMessageW(ButtonDone, WM_SETFONT, reinterpret_cast<WPARAM>(density.Bold.Handle()), TRUE);
  SendMessageW(ButtonDone, BM_SETIMAGE, IMAGE_ICON,
               reinterpret_cast<LPARAM>(density.Done.Handle()));
}

// The controls leave the fonts and the picture they replace before those go.
void ZoneForm::WMDpiChanged(const DensityChange& change) {
  const std::unique_ptr<Density> previous =
      std::exchange(density_, std::make_unique<Density>(change.PixelsPerInch));
  ApplyDensity();
  TakeSuggestedBounds(window_, change.Suggested);
  LayOut();
}


// The text and the button span the width; the dimensions sit below them in two columns.
void ZoneForm::LayOut() {
  if (GroupDimensions == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  const int margin = Scaled(kMargin);
  const int width = client.right - 2 * margin;
  int top = margin;

  const int textHeight = WrappedTextHeight(LabelInformation, density_->Font.Handle(),
                                           InformationText().c_str(), width);
  Place(LabelInformation, margin, top, width, textHeight);
  top += textHeight + Scaled(kSpacing);

  Place(ButtonDone, margin, top, width, Scaled(kButtonHeight));
  top += Scaled(kButtonHeight) + Scaled(kSpacing);

  const int rowHeight = Scaled(kRowHeight);
  const int rowStep = rowHeight + Scaled(kRowSpacing);
  const int padding = Scaled(kGroupPadding);
  Place(GroupDimensions, margin, top, width, Scaled(kGroupCaption) + rowStep + rowHeight + padding);

  // On a narrow window the boxes narrow, down to a least width, before the columns crowd.
  const int labelWidth = Scaled(kLabelWidth);
  const int halfWidth = (width - 2 * padding) / 2;
  const int spinWidth = std::clamp(halfWidth - Scaled(kColumnSpacing) - labelWidth,
                                   Scaled(kLeastSpinWidth), Scaled(kSpinWidth));
  const int firstColumn = margin + padding;
  const int secondColumn =
      firstColumn + std::max(labelWidth + spinWidth + Scaled(kColumnSpacing), halfWidth);
  const int firstRow = top + Scaled(kGroupCaption);
  const struct {
    HWND label;
    const SpinEdit& spin;
    int left;
    int top;
  } cells[] = {{LabelTop, EditTop, firstColumn, firstRow},
               {LabelLeft, EditLeft, firstColumn, firstRow + rowStep},
               {LabelWidth, EditWidth, secondColumn, firstRow},
               {LabelHeight, EditHeight, secondColumn, firstRow + rowStep}};
  for (const auto& cell : cells) {
    Place(cell.label, cell.left, cell.top, labelWidth, rowHeight);
    const int spinLeft = cell.left + labelWidth;
    cell.spin.Place({spinLeft, cell.top, spinLeft + spinWidth, cell.top + rowHeight});
  }
}

int ZoneForm::Scaled(int pixels) const { return win32::Scaled(pixels, density_->PixelsPerInch); }

void ZoneForm::Done() {
  if (OnDone) RunReaction(dialogs_, OnDone);
}

// The keyboard focus goes back to the control that had it when the window is activated again;
// true when it did, false when the system's handling should follow.
bool ZoneForm::WMActivate(bool active) {
  if (active) {
    if (lastFocus_ == nullptr) return false;
    SetFocus(lastFocus_);
    return true;
  }
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
  return false;
}

void ZoneForm::WMCommand(WORD id, WORD code, HWND control) {
  if (id == kIdDone && code == BN_CLICKED) {
    Done();
    return;
  }
  if (id == IDCANCEL) {
    HandleClose();
    return;
  }
  for (SpinEdit* spin : {&EditTop, &EditLeft, &EditWidth, &EditHeight}) {
    if (control != spin->Edit()) continue;
    if (code == EN_CHANGE) ChangeEditors([spin] { spin->TextChanged(); });
    if (code == EN_KILLFOCUS) spin->FinishEditing();
  }
}

// The arrows never change their own position: the click goes to the editor.
LRESULT ZoneForm::WMNotify(const NMHDR& header) {
  if (header.code != UDN_DELTAPOS) return 0;
  for (SpinEdit* spin : {&EditTop, &EditLeft, &EditWidth, &EditHeight}) {
    if (header.hwndFrom != spin->Arrows()) continue;
    const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
    ChangeEditors([spin, delta] { spin->Step(delta); });
    return TRUE;
  }
  return 0;
}

void ZoneForm::WMGetMinMaxInfo(MINMAXINFO& info) const {
  if (minimumSize_) info.ptMinTrackSize = {minimumSize_->cx, minimumSize_->cy};
}

LRESULT ZoneForm::WMCtlColorStatic(HDC dc) const {
  SetBkColor(dc, ThemeColour(kMoneyGreen, COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return reinterpret_cast<LRESULT>(BackgroundBrush());
}

void ZoneForm::WMEraseBackground(HDC dc) const {
  RECT client{};
  GetClientRect(window_, &client);
  FillRect(dc, &client, BackgroundBrush());
}

// Moving or sizing the window changes the dimensions: a box the user typed in shows them too.
void ZoneForm::WMEnterSizeMove() {
  for (SpinEdit* spin : {&EditTop, &EditLeft, &EditWidth, &EditHeight}) spin->FinishEditing();
}

// A tick can still be queued when the timer stops; a stopped timer never ticks.
void ZoneForm::WMTimer(UINT_PTR id) {
  if (id != TimerZone.Id() || !TimerZone.Running() || !TimerZone.OnTick) return;
  RunReaction(dialogs_, TimerZone.OnTick);
  RefreshEditors();
}

void ZoneForm::ChangeEditors(const std::function<void()>& change) {
  RunReaction(dialogs_, change);
  RefreshEditors();
}

void ZoneForm::RefreshEditors() {
  for (SpinEdit* spin : {&EditTop, &EditLeft, &EditWidth, &EditHeight}) spin->Refresh();
}

}  // namespace vellora::win32
