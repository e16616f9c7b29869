#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace vellora::win32 {

class VectorCanvas;

// Every picture of the options window and the hotkey editor, drawn by the program from shapes
// at any size, so that they stay sharp at every screen scaling.
enum class OptionsPicture {
  // The page tree's nodes and the page headers.
  Settings,
  General,
  Glass,
  Effects,
  Screenshots,
  Hotkeys,
  Profiles,
  Assistance,
  Visibility,
  Navigation,
  Help,
  About,
  SelectedNode,
  // Buttons.
  Snapshot,
  SnapshotBusy,
  GlassClose,
  GlassOpen,
  RestoreDefaults,
  CloseOptions,
  CloseProgram,
  ReadDocumentation,
  OnlineDocumentation,
  Support,
  Email,
  Forum,
  OfficialPage,
  Download,
  Folder,
  Confirm,
  Abort,
  HotkeyKey,
  // Group boxes.
  Dimension,
  Position,
  Refresh,
  Zoom,
  ActiveZone,
  Quality,
  Border,
  Other,
  KeyboardFocus,
  ColourAdjust,
  ColourFilter,
  Crosshairs,
  Region,
  Format,
  Flash,
  OutputPath,
  Documentation,
  Offline,
  Online,
  Quick,
  Full,
  Version,
  Translations,
  // The effect check boxes.
  Grayscale,
  Negative,
  FlipHorizontal,
  FlipVertical,
  WebDesigner,
  // The language list.
  FlagEnglish,
  FlagFrench,
  FlagGreek,
  FlagItalian,
};
inline constexpr int kOptionsPictureCount = static_cast<int>(OptionsPicture::FlagItalian) + 1;

// Draws the picture on the canvas, over what is there.
void DrawOptionsPicture(OptionsPicture picture, VectorCanvas& canvas);

// The picture at size by size pixels: premultiplied 0xAARRGGBB values, row by row from the
// top, transparent around the drawing.
std::vector<std::uint32_t> OptionsPicturePixels(OptionsPicture picture, int size);

// Premultiplied 0xAARRGGBB pixels in one colour, 0x00RRGGBB, their shape and their alpha kept,
// when every pixel that shows has one colour alone; as they are when the picture has more.
std::vector<std::uint32_t> InOneColour(std::vector<std::uint32_t> pixels, std::uint32_t colour);

// A picture as an icon with an alpha channel, for buttons, static pictures and image lists.
class PictureIcon {
 public:
  // Throws when the system cannot make the icon.
  PictureIcon(OptionsPicture picture, int size);
  // Any premultiplied 0xAARRGGBB pixels, width by height, row by row from the top.
  PictureIcon(const std::vector<std::uint32_t>& pixels, int width, int height);
  ~PictureIcon();
  PictureIcon(const PictureIcon&) = delete;
  PictureIcon& operator=(const PictureIcon&) = delete;

  HICON Handle() const { return icon_; }

 private:
  HICON icon_ = nullptr;
};

}  // namespace vellora::win32
