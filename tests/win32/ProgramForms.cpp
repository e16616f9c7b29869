/*
 * Builds the program's three dialog windows bound to a program started on the fake system. It also
 * loads a language's catalogue from beside the tests, and hands a window a density change with the
 * rectangle the system would suggest. FontOf and ButtonPictureSize read back what a control draws
 * with.
 */
#include "ProgramForms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "i18n/MoCatalogue.h"
#include "i18n/Translation.h"
#include "win32/ModuleFileName.h"
#include "win32/Text.h"

namespace vellora::win32::testing {

// program is started in the initializer list, after system, which is declared before it. The
// binding calls need it, so they come after it.
ProgramForms::ProgramForms() : program(system.Start()) {
  zone.BindEditors(program->Zone.Top, program->Zone.Left, program->Zone.Width,
                   program->Zone.Height);
  options.CreatePages(*program, dialogs);
  hotkeys.BindEditor(program->HotkeyEditor, dialogs);
}

void UseLanguage(std::string_view code) {
  if (code == "en") {
    // English is the catalogue's absence, so nothing is read from disk.
    UseCatalogue(std::nullopt);
    return;
  }
  std::wstring folder = ModuleFileName();
  // Cuts the module path at its last backslash, keeping the folder.
  folder.resize(folder.find_last_of(L'\\'));
  const std::wstring path =
      folder + L"\\dist\\locale\\" + ToUtf16(code) + L"\\LC_MESSAGES\\default.mo";
  std::ifstream file(path.c_str(), std::ios::binary);
  // ASSERT in a void function returns at once, so a missing file leaves the language unchanged.
  ASSERT_TRUE(file) << ToUtf8(path);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(bytes);
  ASSERT_TRUE(catalogue.has_value());
  UseCatalogue(std::move(catalogue));
}

RECT ChangeDensity(HWND window, int from, int to) {
  RECT client{};
  GetClientRect(window, &client);
  // The client area scaled from one density to the other: 400 wide moving from 96 to 144 becomes
  // 600.
  RECT suggested{0, 0, MulDiv(client.right, to, from), MulDiv(client.bottom, to, from)};
  // Grows the client rectangle by the window's frame, as the system's suggestion is a window
  // rectangle.
  AdjustWindowRectEx(&suggested, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
  RECT bounds{};
  GetWindowRect(window, &bounds);
  // Moves the suggestion to the window's current top-left corner.
  OffsetRect(&suggested, bounds.left - suggested.left, bounds.top - suggested.top);
  // Both halves of wParam carry the new density, as the system gives one for x and one for y.
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
  return suggested;
}

LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

SIZE ButtonPictureSize(HWND button) {
  const auto icon = reinterpret_cast<HICON>(SendMessageW(button, BM_GETIMAGE, IMAGE_ICON, 0));
  int width = 0;
  int height = 0;
  // Only the size is used; with no picture, IconColours returns early and the size stays 0 by 0.
  IconColours(icon, &width, &height);
  return {width, height};
}

}  // namespace vellora::win32::testing
