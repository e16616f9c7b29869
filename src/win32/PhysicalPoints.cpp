#include "win32/PhysicalPoints.h"

#include "win32/LibraryFunction.h"

namespace vellora::win32 {
namespace {

using WindowContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
using SetThreadContextFn = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using AwarenessFn = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
using LogicalToPhysicalFn = BOOL(WINAPI*)(HWND, LPPOINT);

// The system's functions of per-monitor density, looked up once at run time: Windows 10 version
// 1607 has them all, Windows 8.1 only the last, older systems none.
struct DensityFunctions {
  WindowContextFn WindowContext = nullptr;
  SetThreadContextFn SetThreadContext = nullptr;
  AwarenessFn Awareness = nullptr;
  LogicalToPhysicalFn LogicalToPhysical = nullptr;

  bool Complete() const {
    return WindowContext != nullptr && SetThreadContext != nullptr && Awareness != nullptr &&
           LogicalToPhysical != nullptr;
  }
};

const DensityFunctions& Density() {
  static const DensityFunctions functions = [] {
    DensityFunctions found;
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return found;
    found.WindowContext = LibraryFunction<WindowContextFn>(user32, "GetWindowDpiAwarenessContext");
    found.SetThreadContext =
        LibraryFunction<SetThreadContextFn>(user32, "SetThreadDpiAwarenessContext");
    found.Awareness = LibraryFunction<AwarenessFn>(user32, "GetAwarenessFromDpiAwarenessContext");
    found.LogicalToPhysical =
        LibraryFunction<LogicalToPhysicalFn>(user32, "LogicalToPhysicalPointForPerMonitorDPI");
    return found;
  }();
  return functions;
}

}  // namespace

void ClientToPhysicalScreen(HWND window, std::span<POINT> points) {
  const DensityFunctions& density = Density();
  const DPI_AWARENESS_CONTEXT context =
      density.Complete() ? density.WindowContext(window) : nullptr;
  // Under the window's own awareness the system maps its points as its program sees the screen;
  // where the awareness cannot be taken on, as this program sees it.
  const DPI_AWARENESS_CONTEXT previous =
      context != nullptr ? density.SetThreadContext(context) : nullptr;
  for (POINT& point : points) ClientToScreen(window, &point);
  if (previous == nullptr) return;
  // Scaled while this thread still sees the screen as the window's program does: the system
  // takes the points to lie in the window as that program sees it (Wine refuses others). A program
  // aware of each monitor's density sees physical pixels already; a point the system cannot
  // scale stays as it is.
  if (density.Awareness(context) != DPI_AWARENESS_PER_MONITOR_AWARE) {
    for (POINT& point : points) density.LogicalToPhysical(window, &point);
  }
  density.SetThreadContext(previous);
}

}  // namespace vellora::win32
