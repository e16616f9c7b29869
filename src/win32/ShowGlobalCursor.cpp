#include "win32/ShowGlobalCursor.h"

#include <windows.h>

#include <atomic>
#include <string>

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
constexpr std::size_t kArrowShape = 1;

std::atomic<bool> cursorsHidden{false};

const wchar_t* SetLetter(CursorImage image) {
  switch (image) {
    case CursorImage::WhiteSet:
      return L"W_";
    case CursorImage::YellowSet:
      return L"Y_";
    default:
      return L"B_";
  }
}

// The row of the current cursor: the first standard cursor it is; ARROW for any other.
std::size_t ShapeOf(HCURSOR current) {
  for (std::size_t row = 0; row < std::size(kShapes); ++row) {
    if (LoadCursorW(nullptr, MAKEINTRESOURCEW(kShapes[row].Id)) == current) return row;
  }
  return kArrowShape;
}

// The hotspot and the size that DrawIconEx draws at a width and height of 0, with the icon's
// mask and colour bitmaps released. A cursor without colours keeps its AND and XOR masks one
// above the other in its mask, twice its height.
bool Hotspot(HICON icon, POINT& hotspot, SIZE& size) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  hotspot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  BITMAP mask{};
  const bool measured =
      info.hbmMask != nullptr && GetObjectW(info.hbmMask, sizeof mask, &mask) == sizeof mask;
  size = {mask.bmWidth, info.hbmColor != nullptr ? mask.bmHeight : mask.bmHeight / 2};
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  return measured;
}

}  // namespace

static_assert(std::size(kShapes) == ShowGlobalCursor::kShapeCount);

// A set's cursor for a shape at the system's cursor size, loaded once: the handle is shared and
// stays valid for the program's life.
const ShowGlobalCursor::SetCursor& ShowGlobalCursor::SetCursorFor(CursorImage image,
                                                                  std::size_t shape) {
  SetCursor& cached = setCursors_[static_cast<std::size_t>(image) - 1][shape];
  if (cached.Cursor == nullptr) {
    const std::wstring name = std::wstring(SetLetter(image)) + kShapes[shape].Name + L"_CUR";
    cached.Cursor = static_cast<HCURSOR>(LoadImageW(
        GetModuleHandleW(nullptr), name.c_str(), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    if (cached.Cursor != nullptr && !Hotspot(cached.Cursor, cached.Hotspot, cached.Size))
      cached.Cursor = nullptr;
  }
  return cached;
}

CursorLook ShowGlobalCursor::Look() const {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  if (!GetCursorInfo(&info)) return {};
  return {.Position = {info.ptScreenPos.x, info.ptScreenPos.y},
          .Shape = reinterpret_cast<std::uintptr_t>(info.hCursor),
          .Showing = (info.flags & CURSOR_SHOWING) != 0};
}

Rect ShowGlobalCursor::DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) {
  const DibPixelStorage* pixels = DibStorageOf(target);
  if (pixels == nullptr || target.Empty()) return {};
  CURSORINFO info{};
  info.cbSize = sizeof info;
  if (!GetCursorInfo(&info)) return {};
  const auto draw = [&](HICON picture, POINT hotspot, SIZE size) {
    const Point at{info.ptScreenPos.x - hotspot.x - sourceTopLeft.X,
                   info.ptScreenPos.y - hotspot.y - sourceTopLeft.Y};
    DrawIconEx(pixels->DC(), at.X, at.Y, picture, 0, 0, 0, nullptr, DI_NORMAL);
    GdiFlush();
    return Rect::FromSize(at.X, at.Y, size.cx, size.cy);
  };
  if (image != CursorImage::CopyOriginal) {
    const SetCursor& cursor = SetCursorFor(image, ShapeOf(info.hCursor));
    return cursor.Cursor != nullptr ? draw(cursor.Cursor, cursor.Hotspot, cursor.Size) : Rect{};
  }
  // The application's own cursor changes at any time: a copy of it, drawn with its hotspot.
  if ((info.flags & CURSOR_SHOWING) == 0 || info.hCursor == nullptr) return {};
  const HICON copy = CopyIcon(info.hCursor);
  if (copy == nullptr) return {};
  POINT hotspot{};
  SIZE size{};
  const Rect drawn = Hotspot(copy, hotspot, size) ? draw(copy, hotspot, size) : Rect{};
  DestroyIcon(copy);
  return drawn;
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
