/*
 * A child window that shows one line of bold text at its own size and paints it itself. Create
 * makes the font and then the window. SetText sets the caption and resizes the window to the
 * text's measured extent. WM_PAINT fills the client area white and writes the text in black in one
 * call. The font belongs to the object and is deleted in its destructor.
 */
#include "win32/MessageLabel.h"

#include <stdexcept>

#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// Its distance from the picture's top-left corner, in both directions.
constexpr int kMargin = 2;
// A character height, not a cell height: CreateFontW takes it negated.
constexpr int kCharacterHeight = 15;

}  // namespace

MessageLabel::~MessageLabel() {
  if (font_ != nullptr) DeleteObject(font_);
}

bool MessageLabel::Create(HWND parent) {
  // A negative height asks for the character height rather than the cell height.
  font_ = CreateFontW(-kCharacterHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
  // Without the font there is nothing to measure or paint with, so the window is not made.
  if (font_ == nullptr) return false;
  try {
    // The window starts kMargin from the parent's corner. SetText then resizes it to its text at
    // once, and SWP_NOMOVE keeps that position.
    CreateForm({.ClassName = L"TLabel",
                .Caption = L"MessageLabel",
                .Style = WS_CHILD | WS_CLIPSIBLINGS,
                .Bounds = {kMargin, kMargin, kMargin, kMargin},
                .Parent = parent});
    SetText(L"Message");
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

void MessageLabel::ShowText(std::string_view utf8) {
  SetText(ToUtf16(utf8));
  // SW_SHOWNA shows the label without activating it, so the focus stays where it was.
  ShowWindow(window_, SW_SHOWNA);
  // Invalidating and then updating sends WM_PAINT at once, so the new text is on screen before the
  // caller goes on.
  Check(InvalidateRect(window_, nullptr, FALSE), "InvalidateRect");
  Check(UpdateWindow(window_), "UpdateWindow");
}

void MessageLabel::Hide() { ShowWindow(window_, SW_HIDE); }

void MessageLabel::SetText(const std::wstring& text) {
  Check(SetWindowTextW(window_, text.c_str()), "SetWindowTextW");
  const SIZE size = TextSize(text);
  Check(SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
        "SetWindowPos");
}

SIZE MessageLabel::TextSize(const std::wstring& text) const {
  const HDC dc = GetDC(window_);
  if (dc == nullptr) ThrowLastError("GetDC");
  const HGDIOBJ previous = SelectObject(dc, font_);
  SIZE size{};
  const BOOL measured =
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The error is saved before SelectObject and ReleaseDC, which may overwrite it, and is restored
  // for ThrowLastError.
  const DWORD error = GetLastError();
  SelectObject(dc, previous);
  ReleaseDC(window_, dc);
  if (!measured) {
    SetLastError(error);
    ThrowLastError("GetTextExtentPoint32W");
  }
  return size;
}

LRESULT MessageLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return WMEraseBkgnd();
    case WM_PAINT:
      WMPaint();
      return 0;
    case WM_GETFONT:
      return WMGetFont();
  }
  return DefaultHandler(message, wParam, lParam);
}

// The text is drawn opaque over the whole label, so an erased background would only flicker.
LRESULT MessageLabel::WMEraseBkgnd() { return 1; }

// A paint that fails leaves the label as it was until the next message repaints it.
void MessageLabel::WMPaint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(window_, &client);
  const std::wstring text = WindowText(window_);
  const HGDIOBJ previous = SelectObject(dc, font_);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  // ETO_OPAQUE fills the whole client rectangle with the white background while drawing, which is
  // why WM_ERASEBKGND does no erasing.
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  SelectObject(dc, previous);
  EndPaint(window_, &paint);
}

// Answers WM_GETFONT with the label's own font, which it keeps until destruction.
LRESULT MessageLabel::WMGetFont() const { return reinterpret_cast<LRESULT>(font_); }

}  // namespace vellora::win32
