// focus_targets.exe: another program whose keyboard focus moves between controls far apart. One
// large top-level window, 40 pixels inside the virtual screen on every side, holds four push
// buttons near its corners, made clockwise from the top-left one ("Top left", "Top right",
// "Bottom right", "Bottom left"), so that Tab takes the focus round them in that order. The
// centre of its client area stays free; a grid fills it. It prints nothing; the probe reads where
// its buttons are.
#include <windows.h>

#include <array>

namespace {

constexpr wchar_t kClassName[] = L"VelloraE2EFocusTargets";
constexpr int kScreenMargin = 40;
constexpr int kButtonMargin = 40;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  SetProcessDPIAware();

  WNDCLASSW window_class{};
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  // A grid, where a flat colour would look the same enlarged as not.
  window_class.hbrBackground = CreateHatchBrush(HS_CROSS, RGB(160, 160, 160));
  window_class.lpszClassName = kClassName;
  if (RegisterClassW(&window_class) == 0) return 1;

  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) + kScreenMargin;
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) + kScreenMargin;
  const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN) - 2 * kScreenMargin;
  const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN) - 2 * kScreenMargin;
  HWND window = CreateWindowExW(0, kClassName, L"Vellora E2E Focus Targets",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, left,
                                top, width, height, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;

  RECT client{};
  GetClientRect(window, &client);
  const int near_x = kButtonMargin;
  const int far_x = client.right - kButtonMargin - kButtonWidth;
  const int near_y = kButtonMargin;
  const int far_y = client.bottom - kButtonMargin - kButtonHeight;
  struct Target {
    const wchar_t* text;
    int x;
    int y;
  };
  const std::array<Target, 4> targets{{{L"Top left", near_x, near_y},
                                       {L"Top right", far_x, near_y},
                                       {L"Bottom right", far_x, far_y},
                                       {L"Bottom left", near_x, far_y}}};
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  int id = 100;
  for (const Target& target : targets) {
    HWND button = CreateWindowExW(
        0, L"BUTTON", target.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, target.x,
        target.y, kButtonWidth, kButtonHeight, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
    if (button == nullptr) return 1;
    SendMessageW(button, WM_SETFONT, font, FALSE);
  }

  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab move the focus between the buttons.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
