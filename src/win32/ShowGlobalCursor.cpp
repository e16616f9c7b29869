#include "win32/ShowGlobalCursor.h"

#include <atomic>
#include <string>
#include <windows.h>

#include "win32/DibPixelStorage.h"

namespace vellora::win32 {
namespace {

// The shapes the program recognises, hides and restores, in the order of matching and hiding.
// A system cursor's id is also the resource id of its standard cursor.
struct Shape {
  WORD Id;
  const wchar_t* Name;
};

constexpr Shape kShapes[] = {
    {32650, L"APPSTART"}, {32512, L"ARROW"}, {32515, L"CROSS"}, {32649, L"HAND"},
    {32651, L"HELP"},     {32513, L"IBEAM"}, {32648, L"NO"},    {32646, L"MOVE"},
    {32643, L"NESW"},     {32645, L"NS"},    {32642, L"NWSE"},  {32644, L"WE"},
    {32516, L"UPARROW"},  {32514, L"WAIT"},
};
constexpr int kArrowShape = 1;

std::atomic<bool> cursorsHidden{false};

const wchar_t* SetLetter(CursorImage image) {
  switch (image) {
    case CursorImage::WhiteSet: return L"W_";
    case CursorImage::YellowSet: return L"Y_";
    default: return L"B_";
  }
}

// The shape of the current cursor: the first standard cursor it is; ARROW for any other.
const Shape& ShapeOf(HCURSOR current) {
  for (const Shape& shape : kShapes) {
    if (LoadCursorW(nullptr, MAKEINTRESOURCEW(shape.Id)) == current) return shape;
  }
  return kShapes[kArrowShape];
}

// The hotspot, with the icon's mask and colour bitmaps released.
bool Hotspot(HICON icon, POINT& hotspot) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  hotspot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  return true;
}

}  // namespace

void ShowGlobalCursor::DrawCursorImage(CursorImage image, Point sourceTopLeft,
                                       Bitmap32& target) {
  const DibPixelStorage* pixels = DibStorageOf(target);
  if (pixels == nullptr || target.Empty()) return;
  CURSORINFO info{};
  info.cbSize = sizeof info;
  if (!GetCursorInfo(&info)) return;
  HICON picture = nullptr;
  POINT hotspot{};
  bool known = false;
  if (image == CursorImage::CopyOriginal) {
    if ((info.flags & CURSOR_SHOWING) == 0 || info.hCursor == nullptr) return;
    picture = CopyIcon(info.hCursor);
    known = picture != nullptr && Hotspot(picture, hotspot);
  } else {
    const std::wstring name = std::wstring(SetLetter(image)) + ShapeOf(info.hCursor).Name + L"_CUR";
    // The image of the system's cursor size.
    const auto loaded = static_cast<HCURSOR>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    if (loaded == nullptr) return;
    picture = CopyIcon(loaded);
    known = picture != nullptr && Hotspot(loaded, hotspot);
    DestroyCursor(loaded);
  }
  if (known) {
    DrawIconEx(pixels->DC(), info.ptScreenPos.x - hotspot.x - sourceTopLeft.X,
               info.ptScreenPos.y - hotspot.y - sourceTopLeft.Y, picture, 0, 0, 0, nullptr,
               DI_NORMAL);
    GdiFlush();
  }
  if (picture != nullptr) DestroyIcon(picture);
}

void ShowGlobalCursor::SetSystemCursorsVisible(bool visible) {
  if (visible) {
    SystemParametersInfoW(SPI_SETCURSORS, 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    cursorsHidden = false;
    return;
  }
  cursorsHidden = true;
  for (int row = 1; row <= static_cast<int>(std::size(kShapes)); ++row) {
    const std::wstring name = L"BLANK" + std::to_wstring(row) + L"_CUR";
    // Each replacement needs a cursor of its own: the system takes it over and destroys it.
    const auto blank = static_cast<HCURSOR>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_CURSOR, 0, 0, 0));
    if (blank == nullptr) continue;
    if (!SetSystemCursor(blank, kShapes[row - 1].Id)) DestroyCursor(blank);
  }
}

void ShowGlobalCursor::RestoreHiddenCursors() {
  if (cursorsHidden.exchange(false)) {
    SystemParametersInfoW(SPI_SETCURSORS, 0, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  }
}

}  // namespace vellora::win32
