/*
 * Loads the program's own coloured and blank cursor resources and checks them through GDI. Each
 * colour set offers its own image at each size, and every colour of a shape shares one hotspot
 * that lies on the shape. Drawn over grey, a cursor shows its set's fill and outline inks and
 * leaves the corners grey, while blank cursors change no pixel. ResourceCursor loads one cursor at
 * one size and destroys it; Inspect reads its hotspot, bitmap widths and AND mask; DrawnOnGrey
 * renders it into DIB-backed pixels; ImageIdFor reads the group directory without loading an
 * image.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "win32/DibPixelStorage.h"

namespace vellora::win32 {
namespace {

// Joined with a set letter by CursorName, each shape names one resource per colour set, so 3 sets
// give 42 coloured cursors.
constexpr std::array<const wchar_t*, 14> kShapes{
    L"APPSTART", L"ARROW", L"CROSS", L"HAND", L"HELP", L"IBEAM",   L"NO",
    L"MOVE",     L"NESW",  L"NS",    L"NWSE", L"WE",   L"UPARROW", L"WAIT"};
// The first test requires the image chosen for 48 to differ from the one chosen for 32.
constexpr std::array<int, 2> kSizes{32, 48};
// Distinct from every fill and outline ink, so a pixel still equal to it was left untouched by the
// cursor.
constexpr std::uint32_t kGrey = 0x808080;

// The resource-name prefix of one colour set and the two inks, as 0x00RRGGBB, that a drawn cursor
// of the set must show.
struct ColourSet {
  const wchar_t* letter;
  std::uint32_t fill;
  std::uint32_t outline;
};
constexpr std::array<ColourSet, 3> kSets{{
    {L"W", 0xFFFFFF, 0x000000},
    {L"Y", 0xFFFF00, 0x000000},
    {L"B", 0x000000, 0xFFFFFF},
}};

// For example, set Y and shape HAND give Y_HAND_CUR.
std::wstring CursorName(const wchar_t* set, const wchar_t* shape) {
  return std::wstring(set) + L"_" + shape + L"_CUR";
}

// Copies each wide character into a char, which keeps the ASCII resource names readable in failure
// messages.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// A cursor of the program's own resources at one size, destroyed with the object.
class ResourceCursor {
 public:
  // Loads from the test executable's own module at exactly size by size; the handle is null when
  // the resource is missing, which each test asserts before use.
  ResourceCursor(const std::wstring& name, int size)
      : handle_(static_cast<HCURSOR>(
            LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_CURSOR, size, size, 0))) {}
  // Copying is deleted so that only one object ever destroys the handle.
  ResourceCursor(const ResourceCursor&) = delete;
  ResourceCursor& operator=(const ResourceCursor&) = delete;
  // Only a loaded cursor is destroyed, so a failed load needs no special case.
  ~ResourceCursor() {
    if (handle_ != nullptr) DestroyCursor(handle_);
  }

  HCURSOR Handle() const { return handle_; }

 private:
  HCURSOR handle_;
};

// When GetIconInfo fails, Inspect returns these defaults: the hotspot at -1,-1 and every size
// zero.
struct CursorFacts {
  POINT hotspot{-1, -1};
  // Zero when the cursor is monochrome.
  int colourWidth = 0;
  int maskWidth = 0;
  // A monochrome cursor's mask holds the AND half above the XOR half, so its height is twice the
  // width, as the blank cursors' 32 by 64 shows.
  int maskHeight = 0;
  // The AND mask, rows from the top: 0 keeps the cursor's pixel when drawn without alpha, and
  // 0xFFFFFF leaves the screen's.
  std::vector<std::uint32_t> mask;

  // Indexes the top-down mask at y * maskWidth + x; at() throws for a point outside the mask
  // instead of reading past its end.
  bool MaskKeeps(int x, int y) const {
    return mask.at(static_cast<std::size_t>(y * maskWidth + x)) == 0;
  }
};

// Returns 0 for a null or unreadable handle, which is how a monochrome cursor, having no colour
// bitmap, gets colourWidth 0.
int BitmapWidth(HBITMAP bitmap, int* height = nullptr) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return 0;
  if (height != nullptr) *height = info.bmHeight;
  return info.bmWidth;
}

// GetIconInfo gives the caller its own mask and colour bitmaps, so both are deleted before
// returning.
CursorFacts Inspect(HCURSOR cursor) {
  ICONINFO info{};
  CursorFacts facts;
  if (!GetIconInfo(cursor, &info)) return facts;
  facts.hotspot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
  facts.colourWidth = BitmapWidth(info.hbmColor);
  facts.maskWidth = BitmapWidth(info.hbmMask, &facts.maskHeight);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = facts.maskWidth;
  // A negative height asks GetDIBits for rows from the top, matching the indexing in MaskKeeps.
  format.bmiHeader.biHeight = -facts.maskHeight;
  format.bmiHeader.biPlanes = 1;
  // Reading the 1-bit mask as 32-bit words turns each mask bit into a whole pixel word.
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  // Sized before GetDIBits writes into it: one word per pixel.
  facts.mask.resize(static_cast<std::size_t>(facts.maskWidth) * facts.maskHeight);
  const HDC screen = GetDC(nullptr);
  GetDIBits(screen, info.hbmMask, 0, static_cast<UINT>(facts.maskHeight), facts.mask.data(),
            &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // Drops the top byte so that a mask pixel compares as 0 or 0xFFFFFF only.
  for (std::uint32_t& pixel : facts.mask) pixel &= 0x00FFFFFF;
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return facts;
}

// The cursor drawn on a grey square of its size; pixels as 0x00RRGGBB.
Bitmap32 DrawnOnGrey(HCURSOR cursor, int size) {
  // DIB storage gives a DC that GDI draws into, and the bitmap reads those same pixels.
  Bitmap32 bitmap(std::make_unique<DibPixelStorage>());
  bitmap.SetSize(size, size);
  std::fill(bitmap.Pixels().begin(), bitmap.Pixels().end(), kGrey);
  // DI_NORMAL draws through both the mask and the image, so transparent pixels keep the grey.
  DrawIconEx(DibStorageOf(bitmap)->DC(), 0, 0, cursor, size, size, 0, nullptr, DI_NORMAL);
  // Flushes batched GDI drawing before the pixels are read from memory.
  GdiFlush();
  for (std::uint32_t& pixel : bitmap.Pixels()) pixel &= 0x00FFFFFF;
  return bitmap;
}

// Pixels within a small distance of the colour in every channel: edges mix the two inks.
long CountNear(const Bitmap32& bitmap, std::uint32_t colour) {
  // A pixel counts when each channel is within 32 of the colour; grey's 0x80 channels are 128 away
  // from both 0x00 and 0xFF, so untouched background never counts.
  constexpr int kTolerance = 32;
  return static_cast<long>(
      std::count_if(bitmap.Pixels().begin(), bitmap.Pixels().end(), [colour](std::uint32_t pixel) {
        // Shifts of 0, 8 and 16 take blue, green and red in turn, and any channel beyond the
        // tolerance rejects the pixel.
        for (int shift = 0; shift < 24; shift += 8) {
          const int a = static_cast<int>((pixel >> shift) & 0xFF);
          const int b = static_cast<int>((colour >> shift) & 0xFF);
          if (std::abs(a - b) > kTolerance) return false;
        }
        return true;
      }));
}

// The image the cursor's directory offers for the size; 0 when there is none.
int ImageIdFor(const std::wstring& name, int size) {
  // Looks up the group cursor directory in the test executable and asks the system which image it
  // would choose at size by size; a missing resource or failed load gives 0.
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, name.c_str(), RT_GROUP_CURSOR);
  if (found == nullptr) return 0;
  const HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return 0;
  // FALSE reads the directory as one of cursors, not icons.
  return LookupIconIdFromDirectoryEx(static_cast<PBYTE>(LockResource(loaded)), FALSE, size, size,
                                     LR_DEFAULTCOLOR);
}

// First, each name must have an image for 32, and asking for 48 must yield a different image id.
// Then, for each shape and size, every set must load with colour and mask bitmaps of that width
// and with the hotspot of set W.
TEST(CursorResources, EveryColouredCursorHasItsOwnImageAtEachSizeAndOneHotspotInAllColours) {
  for (const ColourSet& set : kSets) {
    for (const wchar_t* shape : kShapes) {
      const std::wstring name = CursorName(set.letter, shape);
      const int small = ImageIdFor(name, kSizes[0]);
      EXPECT_NE(small, 0) << Narrow(name);
      EXPECT_NE(ImageIdFor(name, kSizes[1]), small) << Narrow(name);
    }
  }
  for (const wchar_t* shape : kShapes) {
    for (const int size : kSizes) {
      // Reset for each shape and size; the first set records the hotspot that the other two must
      // match.
      POINT firstHotspot{-1, -1};
      for (const ColourSet& set : kSets) {
        const std::wstring name = CursorName(set.letter, shape);
        SCOPED_TRACE(::testing::Message() << Narrow(name) << " at " << size);
        const ResourceCursor cursor(name, size);
        ASSERT_NE(cursor.Handle(), nullptr);
        const CursorFacts facts = Inspect(cursor.Handle());
        // A nonzero colour width shows that the cursor is coloured, not monochrome.
        EXPECT_EQ(facts.colourWidth, size);
        EXPECT_EQ(facts.maskWidth, size);
        // Comparing addresses recognises the first entry of kSets.
        if (&set == &kSets.front()) firstHotspot = facts.hotspot;
        EXPECT_EQ(facts.hotspot.x, firstHotspot.x);
        EXPECT_EQ(facts.hotspot.y, firstHotspot.y);
      }
    }
  }
}

// Each case gives an inclusive box for the hotspot: the top-left corner for pointing shapes, and
// for centred shapes size/2 - 1 to size/2, such as 15 to 16 at 32 and 23 to 24 at 48.
TEST(CursorResources, HotspotsSitOnTheActivePointOfEachShape) {
  const struct {
    const wchar_t* name;
    int size;
    int left, right, top, bottom;
  } cases[] = {
      {L"W_ARROW_CUR", 32, 0, 2, 0, 2},     {L"W_ARROW_CUR", 48, 0, 2, 0, 2},
      {L"Y_APPSTART_CUR", 32, 0, 2, 0, 2},  {L"B_HELP_CUR", 48, 0, 2, 0, 2},
      {L"W_CROSS_CUR", 32, 15, 16, 15, 16}, {L"W_CROSS_CUR", 48, 23, 24, 23, 24},
      {L"Y_IBEAM_CUR", 32, 15, 16, 15, 16}, {L"B_MOVE_CUR", 48, 23, 24, 23, 24},
      {L"W_NWSE_CUR", 32, 15, 16, 15, 16},  {L"Y_WAIT_CUR", 48, 23, 24, 23, 24},
      {L"W_UPARROW_CUR", 32, 15, 16, 0, 2}, {L"B_UPARROW_CUR", 48, 23, 24, 0, 2},
      {L"W_HAND_CUR", 32, 5, 10, 0, 2},     {L"Y_HAND_CUR", 48, 8, 15, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << Narrow(c.name) << " at " << c.size);
    const ResourceCursor cursor(c.name, c.size);
    ASSERT_NE(cursor.Handle(), nullptr);
    const POINT hotspot = Inspect(cursor.Handle()).hotspot;
    EXPECT_GE(hotspot.x, c.left);
    EXPECT_LE(hotspot.x, c.right);
    EXPECT_GE(hotspot.y, c.top);
    EXPECT_LE(hotspot.y, c.bottom);
  }
}

// The hotspot lies on the shape, and the square's corners away from every shape show what lay
// under the cursor, with alpha and through the mask alike.
TEST(CursorResources, EveryColouredCursorDrawsItsFillAndOutlineAndLeavesTheRestAlone) {
  for (const ColourSet& set : kSets) {
    for (const wchar_t* shape : kShapes) {
      for (const int size : kSizes) {
        const std::wstring name = CursorName(set.letter, shape);
        SCOPED_TRACE(::testing::Message() << Narrow(name) << " at " << size);
        const ResourceCursor cursor(name, size);
        ASSERT_NE(cursor.Handle(), nullptr);
        const Bitmap32 drawn = DrawnOnGrey(cursor.Handle(), size);
        const CursorFacts facts = Inspect(cursor.Handle());
        const POINT hotspot = facts.hotspot;
        // The pixel under the hotspot must have been drawn on, not left grey.
        EXPECT_NE(drawn.At(hotspot.x, hotspot.y), kGrey);
        EXPECT_TRUE(facts.MaskKeeps(hotspot.x, hotspot.y));
        // The bottom-right and top-right corners must let the screen through in the mask, and must
        // stay grey when drawn.
        EXPECT_FALSE(facts.MaskKeeps(size - 1, size - 1));
        EXPECT_FALSE(facts.MaskKeeps(size - 1, 0));
        // At least size/2 pixels near each ink, such as 16 at 32 and 24 at 48; set B has a black
        // fill and a white outline, the reverse of set W.
        EXPECT_GE(CountNear(drawn, set.fill), size / 2);
        EXPECT_GE(CountNear(drawn, set.outline), size / 2);
        EXPECT_EQ(drawn.At(size - 1, size - 1), kGrey);
        EXPECT_EQ(drawn.At(size - 1, 0), kGrey);
      }
    }
  }
}

TEST(CursorResources, BlankCursorsAreMonochromeAndDrawNothing) {
  // Fourteen blank cursors, BLANK1_CUR to BLANK14_CUR, are each loaded at 32.
  for (int number = 1; number <= 14; ++number) {
    const std::wstring name = L"BLANK" + std::to_wstring(number) + L"_CUR";
    SCOPED_TRACE(Narrow(name));
    const ResourceCursor cursor(name, 32);
    ASSERT_NE(cursor.Handle(), nullptr);
    const CursorFacts facts = Inspect(cursor.Handle());
    EXPECT_EQ(facts.hotspot.x, 0);
    EXPECT_EQ(facts.hotspot.y, 0);
    EXPECT_EQ(facts.colourWidth, 0);
    // An ASSERT, so that the offset 32 * 32 below stays inside the mask.
    ASSERT_EQ(facts.maskWidth, 32);
    ASSERT_EQ(facts.maskHeight, 64);
    // The AND half above leaves every screen pixel; the XOR half below changes none.
    const auto half = facts.mask.begin() + 32 * 32;
    EXPECT_TRUE(std::all_of(facts.mask.begin(), half,
                            [](std::uint32_t pixel) { return pixel == 0xFFFFFF; }));
    EXPECT_TRUE(
        std::all_of(half, facts.mask.end(), [](std::uint32_t pixel) { return pixel == 0; }));
    // Drawing must leave every grey pixel as it was.
    const Bitmap32 drawn = DrawnOnGrey(cursor.Handle(), 32);
    EXPECT_TRUE(std::all_of(drawn.Pixels().begin(), drawn.Pixels().end(),
                            [](std::uint32_t pixel) { return pixel == kGrey; }));
  }
}

}  // namespace
}  // namespace vellora::win32
