#pragma once

// What the adapter tests share: message boxes kept in memory and a message loop that runs
// until a condition holds.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Ports.h"
#include "win32/FormWindow.h"

namespace vellora::win32::testing {

class RecordingDialogs final : public Dialogs {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowTitledMessage(std::string_view title, std::string_view text) override {
    messages.push_back(std::string(title) + ": " + std::string(text));
  }
  bool AskYesNo(std::string_view text) override {
    messages.emplace_back(text);
    return false;
  }
  std::vector<std::string> messages;
};

// Dispatches messages until done() holds; false if it never did within a generous bound that
// only keeps a broken test from hanging.
bool PumpUntil(const std::function<bool()>& done);

// Takes back the quit request a destroyed glass window leaves in this thread's queue, so that
// a later message loop runs.
void ForgetQuit();

// A new, empty folder under the system's temporary folder, named from the prefix, the process
// and the time; empty when it could not be made.
std::wstring MakeTemporaryFolder(const std::wstring& prefix);
// The names of the files and folders in a folder, without "." and "..".
std::vector<std::wstring> NamesIn(const std::wstring& folder);
// Removes the folder with its files, read-only ones included.
void RemoveTemporaryFolder(const std::wstring& folder);

// The window's children, in their z-order, which is the order they were made in.
std::vector<HWND> ChildrenOf(HWND parent);

// The colour words GDI holds for an icon's colour bitmap, row by row from the top, and its size;
// nothing when the icon has none.
std::vector<std::uint32_t> IconColours(HICON icon, int* width, int* height);

// The window's client size.
SIZE ClientSize(HWND window);

// The window's child whose caption reads so; nullptr when none does.
HWND ChildShowing(HWND parent, const std::wstring& text);

// A window's text, its class name, and a child's rectangle in its parent's client area.
std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
RECT ClientBounds(HWND child);

// The common controls in version 6, as the program's manifest asks for them: buttons then show
// a picture beside their text. Active while the windows of a test are made.
class CommonControlsVersion6 {
 public:
  CommonControlsVersion6();
  ~CommonControlsVersion6();
  CommonControlsVersion6(const CommonControlsVersion6&) = delete;
  CommonControlsVersion6& operator=(const CommonControlsVersion6&) = delete;

 private:
  HANDLE context_ = INVALID_HANDLE_VALUE;
  ULONG_PTR cookie_ = 0;
};

// A topmost window of one solid colour, shown without taking the focus: something known on
// the screen to copy and read.
class ColourWindow final : public FormWindow {
 public:
  ColourWindow(const RECT& bounds, COLORREF colour);

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  COLORREF colour_;
};

COLORREF ScreenPixel(POINT point);

// Dispatches messages until the screen shows the colour at the point; false if it never did.
bool PumpUntilScreenShows(POINT point, COLORREF colour);

}  // namespace vellora::win32::testing
