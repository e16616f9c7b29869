/*
 * Selects a bold 8-point Tahoma made for 96 pixels per inch into a memory device context and keeps
 * the largest width GetTextExtentPoint32W reports, so the result does not follow the screen's
 * scale. An empty span gives 0.
 */
#include "win32/TokenWidth.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "win32/TahomaFont.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

int WidestBoldToken(std::span<const std::string_view> tokens) {
  constexpr int kPoints = 8;
  constexpr int kLayoutPixelsPerInch = 96;
  const TahomaFont bold(kPoints, kLayoutPixelsPerInch, FW_BOLD);
  const HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) ThrowLastError("CreateCompatibleDC");
  // The old font goes back before DeleteDC, while the TahomaFont still lives.
  const HGDIOBJ previous = SelectObject(dc, bold.Handle());
  int widest = 0;
  for (const std::string_view token : tokens) {
    const std::wstring text = ToUtf16(token);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    widest = std::max<int>(widest, size.cx);
  }
  SelectObject(dc, previous);
  DeleteDC(dc);
  return widest;
}

}  // namespace vellora::win32
