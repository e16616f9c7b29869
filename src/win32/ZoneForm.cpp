#include "win32/ZoneForm.h"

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
              .Background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
}

}  // namespace vellora::win32
