#include "win32/OptionsForm.h"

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
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
}

}  // namespace vellora::win32
