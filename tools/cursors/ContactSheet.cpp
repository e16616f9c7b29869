/*
 * Builds one RGB preview picture and encodes it as a binary PPM. ContactSheet first fills the
 * whole sheet with a grey checkerboard. Then, for each colour set in turn and each shape, it
 * paints every size of the coloured cursor side by side in one cell. Each source pixel is enlarged
 * to a block, blended over the checks by its alpha, and the hotspot pixel's block gets a red
 * frame. Cells run kShapesPerRow to a row, and each colour set takes rowsPerSet rows.
 */
#include "ContactSheet.h"

#include <cmath>

namespace vellora::cursors {
namespace {

// Each source pixel becomes a 4 by 4 block of sheet pixels.
constexpr int kEnlargement = 4;
// Between the sizes of one shape, and between shapes.
constexpr int kGap = 16;
constexpr int kCellGap = 48;
constexpr int kShapesPerRow = 7;
constexpr int kChecker = 8;
constexpr Rgb kLightSquare{200, 200, 200};
constexpr Rgb kDarkSquare{150, 150, 150};
constexpr Rgb kHotspot{255, 0, 0};

// A cell and the gap after it.
int CellWidth() {
  // Starting at kCellGap - kGap cancels the gap after the last size. With sizes 32 and 48 this
  // gives 32 + (128 + 16) + (192 + 16) = 384, which is the two images, one gap between them, and
  // kCellGap after the cell.
  int width = kCellGap - kGap;
  for (const int size : kSizes) width += size * kEnlargement + kGap;
  return width;
}

// kSizes ends with its largest size, so each row is 48 * 4 + 48 = 240 pixels tall.
int CellHeight() { return kSizes.back() * kEnlargement + kCellGap; }

std::uint8_t Over(std::uint8_t top, std::uint8_t bottom, int alpha) {
  // Rounded alpha blend: alpha 255 gives top, and alpha 0 gives bottom. For example, top 255 over
  // bottom 150 at alpha 128 gives (32640 + 19050 + 127) / 255 = 203.
  return static_cast<std::uint8_t>((top * alpha + bottom * (255 - alpha) + 127) / 255);
}

void Paint(RgbImage& sheet, const CursorImage& image, int left, int top) {
  // There are no bounds checks here; the layout in ContactSheet keeps each block inside the sheet.
  for (int y = 0; y < image.size * kEnlargement; ++y) {
    for (int x = 0; x < image.size * kEnlargement; ++x) {
      const int sourceX = x / kEnlargement;
      const int sourceY = y / kEnlargement;
      Rgb& out = sheet.pixels[static_cast<std::size_t>((top + y) * sheet.width + left + x)];
      // Only the outer ring of the hotspot pixel's block is red: 12 of its 16 sheet pixels,
      // leaving the inner 2 by 2 showing the pixel itself.
      const bool hotspotFrame =
          sourceX == image.hotspotX && sourceY == image.hotspotY &&
          (x % kEnlargement == 0 || y % kEnlargement == 0 || x % kEnlargement == kEnlargement - 1 ||
           y % kEnlargement == kEnlargement - 1);
      if (hotspotFrame) {
        out = kHotspot;
        continue;
      }
      const Bgra& pixel = image.pixels[static_cast<std::size_t>(sourceY * image.size + sourceX)];
      // Blends over the checkerboard already in out; the sheet keeps no alpha.
      out = {Over(pixel.r, out.r, pixel.a), Over(pixel.g, out.g, pixel.a),
             Over(pixel.b, out.b, pixel.a)};
    }
  }
}

}  // namespace

RgbImage ContactSheet(const std::vector<ShapePixels>& shapes) {
  // Ceiling division: 14 shapes give 2 rows for each colour set.
  const int rowsPerSet = (static_cast<int>(shapes.size()) + kShapesPerRow - 1) / kShapesPerRow;
  RgbImage sheet;
  // The extra kCellGap is the left margin, since each cell carries its gap on the right: 7 * 384 +
  // 48 = 2736. The height is worked the same way: 3 * 2 * 240 + 48 = 1488.
  sheet.width = kShapesPerRow * CellWidth() + kCellGap;
  sheet.height = static_cast<int>(kColourSets.size()) * rowsPerSet * CellHeight() + kCellGap;
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width * sheet.height));
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      // Squares alternate every kChecker pixels across and down.
      const bool light = (x / kChecker + y / kChecker) % 2 == 0;
      sheet.pixels[static_cast<std::size_t>(y * sheet.width + x)] =
          light ? kLightSquare : kDarkSquare;
    }
  }
  for (std::size_t set = 0; set < kColourSets.size(); ++set) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const int row = static_cast<int>(set) * rowsPerSet + static_cast<int>(i) / kShapesPerRow;
      // left starts at the cell's edge and moves right past each size's enlarged image and a kGap.
      int left = static_cast<int>(i) % kShapesPerRow * CellWidth() + kCellGap;
      const int top = row * CellHeight() + kCellGap;
      for (const CursorImage& image : Colour(shapes[i], kColourSets[set].palette)) {
        Paint(sheet, image, left, top);
        left += image.size * kEnlargement + kGap;
      }
    }
  }
  return sheet;
}

std::string EncodePpm(const RgbImage& image) {
  // P6 header with maximum value 255, then three raw bytes per pixel in stored row order.
  std::string out =
      "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (const Rgb& pixel : image.pixels) {
    out.push_back(static_cast<char>(pixel.r));
    out.push_back(static_cast<char>(pixel.g));
    out.push_back(static_cast<char>(pixel.b));
  }
  return out;
}

}  // namespace vellora::cursors
