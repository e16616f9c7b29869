/*
 * Holds helpers shared by the win32 tests. PumpUntil runs the message loop until a condition holds
 * or ten seconds pass, and PumpUntilScreenShows uses it to wait for a colour on screen. Others
 * read windows back (children, text, class, rectangle in the parent, the pixels of an icon) or
 * give the tests something to work with: common controls 6 through an activation context, a window
 * of one colour and a temporary folder that can be removed.
 */
#include "TestSupport.h"

#include "i18n/AccessKeys.h"

namespace vellora::win32::testing {
namespace {

constexpr ULONGLONG kGiveUpAfterMs = 10000;

}  // namespace

bool PumpUntil(const std::function<bool()>& done) {
  // One deadline for the whole wait, however many messages arrive.
  const ULONGLONG end = GetTickCount64() + kGiveUpAfterMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    // Sleeps until input arrives or the time left runs out, whichever is first.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A quit ends the pump at once; the result is the condition's state at that moment, and the
      // quit message is consumed.
      if (message.message == WM_QUIT) return done();
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

// Throws away every WM_QUIT waiting in this thread's queue, so a later pump is not ended by it.
void ForgetQuit() {
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
}

// Only direct children are listed, in z-order from the top.
std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

std::vector<std::uint32_t> IconColours(HICON icon, int* width, int* height) {
  ICONINFO parts{};
  // On a null icon or failure the vector is empty and width and height are left as they were.
  if (icon == nullptr || !GetIconInfo(icon, &parts)) return {};
  BITMAP colour{};
  GetObjectW(parts.hbmColor, sizeof(colour), &colour);
  *width = colour.bmWidth;
  *height = colour.bmHeight;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = colour.bmWidth;
  // A negative height asks for rows from the top down, so word y * width + x is pixel (x, y).
  info.bmiHeader.biHeight = -colour.bmHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> words(static_cast<std::size_t>(colour.bmWidth) * colour.bmHeight);
  const HDC dc = GetDC(nullptr);
  GetDIBits(dc, parts.hbmColor, 0, colour.bmHeight, words.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  // GetIconInfo gives its own copies of both bitmaps, which the caller must delete.
  DeleteObject(parts.hbmColor);
  DeleteObject(parts.hbmMask);
  return words;
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

std::wstring TextOf(HWND window) {
  wchar_t text[256];
  // At most 255 characters are read; a longer text is cut.
  return std::wstring(text, static_cast<std::size_t>(GetWindowTextW(window, text, 256)));
}

HWND ChildShowing(HWND parent, const std::wstring& text) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    // Matches the caption as ShownCaption gives it, not the raw window text; the first match in
    // z-order wins.
    if (ShownCaption(TextOf(child)) == text) return child;
  }
  return nullptr;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  // A longer class name is cut to 63 characters.
  return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 64)));
}

RECT ClientBounds(HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  // Maps both corners from screen coordinates to the parent's client area.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

CommonControlsVersion6::CommonControlsVersion6() {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // The same file in the temporary folder is written each time, replacing any earlier one.
  const std::wstring path = std::wstring(folder) + L"vellora-test.manifest";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  constexpr char kManifest[] =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0"><dependency>)"
      R"(<dependentAssembly><assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls")"
      R"( version="6.0.0.0" processorArchitecture="*" publicKeyToken="6595b64144ccf1df")"
      R"( language="*"/></dependentAssembly></dependency></assembly>)";
  DWORD written = 0;
  // The literal's terminating nul is not written.
  WriteFile(file, kManifest, sizeof(kManifest) - 1, &written, nullptr);
  CloseHandle(file);
  ACTCTXW description{};
  description.cbSize = sizeof(description);
  description.lpSource = path.c_str();
  context_ = CreateActCtxW(&description);
  // If the context cannot be made nothing is activated, and the destructor then does nothing.
  if (context_ != INVALID_HANDLE_VALUE) ActivateActCtx(context_, &cookie_);
}
CommonControlsVersion6::~CommonControlsVersion6() {
  if (context_ == INVALID_HANDLE_VALUE) return;
  // Deactivating by cookie undoes this object's activation only.
  DeactivateActCtx(0, cookie_);
  ReleaseActCtx(context_);
}

ColourWindow::ColourWindow(const RECT& bounds, COLORREF colour) : colour_(colour) {
  CreateForm({.ClassName = L"VelloraTestColour",
              .Style = WS_POPUP,
              .ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
              .Bounds = bounds});
  // Shows the window without taking activation from the window under test, and UpdateWindow paints
  // it at once.
  ShowWindow(window_, SW_SHOWNA);
  UpdateWindow(window_);
}

LRESULT ColourWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Only erasing is handled; with no painting of its own, the window is just the colour its
  // background erase fills.
  if (message != WM_ERASEBKGND) return DefaultHandler(message, wParam, lParam);
  RECT client{};
  GetClientRect(window_, &client);
  SetDCBrushColor(reinterpret_cast<HDC>(wParam), colour_);
  FillRect(reinterpret_cast<HDC>(wParam), &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  // Nonzero reports that the background was erased.
  return 1;
}

std::wstring MakeTemporaryFolder(const std::wstring& prefix) {
  wchar_t temp[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, temp) == 0) return {};
  // Process ID and tick count keep the folder apart from those of other runs.
  const std::wstring folder = std::wstring(temp) + prefix + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(GetTickCount64());
  // An empty name means no folder was made.
  return CreateDirectoryW(folder.c_str(), nullptr) ? folder : std::wstring();
}

std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    // Leaves out the folder's entries for itself and its parent.
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Goes one level deep: files are deleted after clearing read-only, and a subfolder is removed only
// if it is already empty.
void RemoveTemporaryFolder(const std::wstring& folder) {
  for (const std::wstring& name : NamesIn(folder)) {
    const std::wstring path = folder + L"\\" + name;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
  }
  RemoveDirectoryW(folder.c_str());
}

COLORREF ScreenPixel(POINT point) {
  const HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

bool PumpUntilScreenShows(POINT point, COLORREF colour) {
  // GetPixel gives a COLORREF, so colour must be given the same way, as RGB builds it.
  return PumpUntil([&] { return ScreenPixel(point) == colour; });
}

}  // namespace vellora::win32::testing
