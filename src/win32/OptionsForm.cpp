#include "win32/OptionsForm.h"

#include "win32/FormWindow.h"

namespace vellora::win32 {
namespace {

constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU;
constexpr int kClientWidth = 665;
constexpr int kClientHeight = 512;

}  // namespace

OptionsForm::OptionsForm(const ApplicationWindow& application) {
  CreateForm({.ClassName = L"TFormOptions",
              .Caption = L"Vellora Options",
              .Style = kStyle,
              .Bounds = CentredOnPrimaryScreen(kClientWidth, kClientHeight, kStyle, 0),
              .Parent = application.Handle(),
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)},
             &OptionsForm::WndProc, this);
}

OptionsForm::~OptionsForm() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void OptionsForm::Show() { showState_.Show(window_); }

void OptionsForm::Hide() { showState_.Hide(window_); }

bool OptionsForm::Visible() const { return showState_.Visible(window_); }

WindowPlacement OptionsForm::Placement() const { return showState_.Placement(window_); }

void OptionsForm::SetPlacement(const WindowPlacement& placement) {
  showState_.SetPlacement(window_, placement);
}

LRESULT CALLBACK OptionsForm::WndProc(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  OptionsForm* form = FormOf<OptionsForm>(window, message, lParam);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCCREATE) form->window_ = window;
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT OptionsForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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

void OptionsForm::FormClose() { showState_.Hide(window_); }

void OptionsForm::WMNCDestroy() {
  DetachForm(window_);
  window_ = nullptr;
}

}  // namespace vellora::win32
