#include "win32/ZoneForm.h"

#include "win32/FormWindow.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr RECT kInitialBounds{100, 100, 500, 400};

}  // namespace

ZoneForm::ZoneForm(const ApplicationWindow& application) {
  CreateForm({.ClassName = L"TFormSelectZone",
              .Caption = L"Select zone",
              .Style = kStyle,
              .ExStyle = kExStyle,
              .Bounds = kInitialBounds,
              .Parent = application.Handle(),
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
             &ZoneForm::WndProc, this);
}

ZoneForm::~ZoneForm() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void ZoneForm::Show() { showState_.Show(window_); }

void ZoneForm::Hide() { showState_.Hide(window_); }

bool ZoneForm::Visible() const { return showState_.Visible(window_); }

WindowPlacement ZoneForm::Placement() const { return showState_.Placement(window_); }

void ZoneForm::SetPlacement(const WindowPlacement& placement) {
  showState_.SetPlacement(window_, placement);
}

LRESULT CALLBACK ZoneForm::WndProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept {
  ZoneForm* form = FormOf<ZoneForm>(window, message, lParam);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCCREATE) form->window_ = window;
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT ZoneForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      FormClose();
      return 0;
    case WM_NCDESTROY:
      WMNCDestroy();
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void ZoneForm::FormClose() { showState_.Hide(window_); }

void ZoneForm::WMNCDestroy() {
  DetachForm(window_);
  window_ = nullptr;
}

}  // namespace vellora::win32
