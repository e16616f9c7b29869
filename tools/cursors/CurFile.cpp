/*
 * Serialises cursor images in the Windows cursor layout, writing every multi-byte value low byte
 * first. Each image is first converted to a Bitmap record. Encode then writes a 6-byte header and
 * one 16-byte directory entry per bitmap, giving its size, hotspot, byte count and file offset.
 * After the directory it writes each bitmap's 40-byte info header, palette, colour rows and mask
 * rows. The offsets are computed in the first pass from Bytes(), so the second pass must emit
 * exactly Bytes() bytes per bitmap, in the same order.
 */
#include "CurFile.h"

#include <cstddef>

namespace vellora::cursors {
namespace {

constexpr std::size_t kDirectoryBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint16_t kCursorType = 2;

// Only the low 16 bits of value are written.
void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rows of a 1-bit bitmap are padded to whole 32-bit words.
std::size_t MaskRowBytes(int size) { return static_cast<std::size_t>((size + 31) / 32 * 4); }

// A bitmap as an image resource holds it: the header, a palette when it has one, the colour
// rows and the mask rows.
struct Bitmap {
  int size = 0;
  int bitsPerPixel = 0;
  int hotspotX = 0;
  int hotspotY = 0;
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> colourRows;
  std::vector<std::uint8_t> maskRows;

  // For a 32-pixel 32-bit image this is 40 + 0 + 4096 colour bytes + 128 mask bytes = 4264.
  std::size_t Bytes() const {
    return kInfoHeaderBytes + palette.size() + colourRows.size() + maskRows.size();
  }
};

std::vector<std::uint8_t> Encode(const std::vector<Bitmap>& bitmaps) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, kCursorType);
  Put16(out, static_cast<unsigned>(bitmaps.size()));
  // The first image starts after the header and all entries; with two images that is 6 + 32 = 38.
  std::size_t offset = kDirectoryBytes + kEntryBytes * bitmaps.size();
  for (const Bitmap& bitmap : bitmaps) {
    // Widths of 256 are written as 0.
    out.push_back(static_cast<std::uint8_t>(bitmap.size));
    out.push_back(static_cast<std::uint8_t>(bitmap.size));
    // Colour count and reserved byte.
    out.push_back(0);
    out.push_back(0);
    // In a cursor directory, these two fields hold the hotspot.
    Put16(out, static_cast<unsigned>(bitmap.hotspotX));
    Put16(out, static_cast<unsigned>(bitmap.hotspotY));
    Put32(out, static_cast<std::uint32_t>(bitmap.Bytes()));
    Put32(out, static_cast<std::uint32_t>(offset));
    offset += bitmap.Bytes();
  }
  for (const Bitmap& bitmap : bitmaps) {
    Put32(out, kInfoHeaderBytes);
    Put32(out, static_cast<std::uint32_t>(bitmap.size));
    // The height covers both the colour rows and the mask rows stacked together.
    Put32(out, static_cast<std::uint32_t>(2 * bitmap.size));
    // One plane, then the bit depth. The compression field is 0, followed by the image byte count;
    // the remaining four zero fields are the resolution and the colour counts.
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bitmap.bitsPerPixel));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(bitmap.colourRows.size() + bitmap.maskRows.size()));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    out.insert(out.end(), bitmap.palette.begin(), bitmap.palette.end());
    out.insert(out.end(), bitmap.colourRows.begin(), bitmap.colourRows.end());
    out.insert(out.end(), bitmap.maskRows.begin(), bitmap.maskRows.end());
  }
  return out;
}

Bitmap FromImage(const CursorImage& image) {
  // At 32 bits per pixel there is no palette.
  Bitmap bitmap{image.size, 32, image.hotspotX, image.hotspotY, {}, {}, {}};
  // Mask rows are padded to whole 32-bit words: 4 bytes for size 32, and (48 + 31) / 32 * 4 = 8
  // bytes for size 48.
  const std::size_t maskRow = MaskRowBytes(image.size);
  bitmap.maskRows.assign(maskRow * static_cast<std::size_t>(image.size), 0);
  for (int row = 0; row < image.size; ++row) {
    // Rows are stored bottom first, so bitmap row 0 is the image's last row.
    const int y = image.size - 1 - row;
    for (int x = 0; x < image.size; ++x) {
      const Bgra& pixel = image.pixels[static_cast<std::size_t>(y * image.size + x)];
      bitmap.colourRows.insert(bitmap.colourRows.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
      // Pixels under half opacity set their mask bit, with the leftmost pixel in the high bit. For
      // example, x = 10 sets 0x20 in byte 1 of the row.
      if (pixel.a < 128) {
        bitmap
            .maskRows[static_cast<std::size_t>(row) * maskRow + static_cast<std::size_t>(x / 8)] |=
            static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return bitmap;
}

}  // namespace

std::vector<std::uint8_t> EncodeCursor(const std::vector<CursorImage>& images) {
  std::vector<Bitmap> bitmaps;
  for (const CursorImage& image : images) bitmaps.push_back(FromImage(image));
  return Encode(bitmaps);
}

std::vector<std::uint8_t> EncodeBlankCursor(int size) {
  const std::size_t rows = MaskRowBytes(size) * static_cast<std::size_t>(size);
  // This bitmap is 1 bit per pixel with a two-entry palette of 4 bytes per entry. Its colour and
  // mask rows have the same length. At size 32 it is 40 + 8 + 128 + 128 = 304 bytes.
  const Bitmap blank{size,
                     1,
                     0,
                     0,
                     {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0},
                     std::vector<std::uint8_t>(rows, 0),
                     std::vector<std::uint8_t>(rows, 0xFF)};
  return Encode({blank});
}

}  // namespace vellora::cursors
