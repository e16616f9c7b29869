#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "snapshot/SnapshotFiles.h"

namespace vellora {
namespace {

Bitmap32 FlatBitmap(int width, int height, std::uint32_t pixel) {
  Bitmap32 bitmap(width, height);
  for (std::uint32_t& each : bitmap.Pixels()) each = pixel;
  return bitmap;
}

std::uint32_t Field(const std::string& bytes, std::size_t offset, int count) {
  std::uint32_t value = 0;
  for (int i = count; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return value;
}

TEST(SnapshotFilesTest, BmpOfThreeByTwoIsExactlyTheseBytes) {
  Bitmap32 image(3, 2);
  // Alpha differs from pixel to pixel and must not show.
  image.At(0, 0) = 0x00112233;
  image.At(1, 0) = 0xFF445566;
  image.At(2, 0) = 0x80778899;
  image.At(0, 1) = 0x12AABBCC;
  image.At(1, 1) = 0x00DDEEFF;
  image.At(2, 1) = 0xFF010203;
  const std::vector<std::uint8_t> expected =
      {
          'B',  'M',  78,   0,    0,    0,    0,    0,    0,    0, 54, 0, 0, 0,  // file header
          40,   0,    0,    0,    3,    0,    0,    0,    2,    0, 0,  0, 1, 0,
          24,   0,    0,    0,    0,    0,    24,   0,    0,    0, 0,  0, 0, 0,
          0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0,  0,  // info header
          0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0, 0,  0,  // bottom row first
          0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0, 0,  0,  // then the top row
      };
  const std::string bytes = EncodeBmp(image);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
}

TEST(SnapshotFilesTest, BmpRowsArePaddedToWholeWordsAndEmptyBitmapsGiveOnlyTheHeaders) {
  const struct {
    int width;
    int height;
    std::uint32_t rowBytes;
  } cases[] = {
      {1, 1, 4}, {2, 3, 8}, {4, 2, 12}, {5, 1, 16}, {8, 1, 24}, {0, 0, 0}, {0, 3, 0}, {4, 0, 12},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(::testing::Message() << each.width << "x" << each.height);
    const std::string bytes = EncodeBmp(FlatBitmap(each.width, each.height, 0xFFFFFFFF));
    const std::uint32_t imageSize = each.rowBytes * static_cast<std::uint32_t>(each.height);
    ASSERT_EQ(bytes.size(), 54 + imageSize);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field(bytes, 2, 4), 54 + imageSize);
    EXPECT_EQ(Field(bytes, 10, 4), 54u);
    EXPECT_EQ(Field(bytes, 18, 4), static_cast<std::uint32_t>(each.width));
    EXPECT_EQ(Field(bytes, 22, 4), static_cast<std::uint32_t>(each.height));
    EXPECT_EQ(Field(bytes, 34, 4), imageSize);
    // White pixels, zero padding.
    for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(each.height); ++row) {
      for (std::uint32_t i = 0; i < each.rowBytes; ++i) {
        const bool pixel = i < 3 * static_cast<std::uint32_t>(each.width);
        ASSERT_EQ(Field(bytes, 54 + row * each.rowBytes + i, 1), pixel ? 0xFFu : 0u) << i;
      }
    }
  }
}

// What the decoder found in a JPEG file.
struct Decoded {
  int width = 0;
  int height = 0;
  int components = 0;
  bool progressive = false;
  bool jfif = false;
  std::vector<unsigned> luminanceTable;    // natural order
  std::vector<unsigned> chrominanceTable;  // natural order
  std::vector<std::uint8_t> rgb;           // row by row

  std::uint32_t Pixel(int x, int y) const {
    const std::uint8_t* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
    return static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
  }
};

// Debian's libjpeg carries unwind tables, so the exception crosses its frames.
[[noreturn]] void ThrowDecodeError(j_common_ptr cinfo) {
  char message[JMSG_LENGTH_MAX];
  cinfo->err->format_message(cinfo, message);
  throw std::runtime_error(message);
}

std::vector<unsigned> TableOf(const JQUANT_TBL* table) {
  if (table == nullptr) return {};
  return {table->quantval, table->quantval + DCTSIZE2};
}

// Chroma upsampled by plain replication, so that colour does not bleed across 16-pixel blocks.
Decoded Decode(const std::string& file) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  errors.error_exit = ThrowDecodeError;
  jpeg_create_decompress(&cinfo);
  Decoded decoded;
  try {
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    decoded.components = cinfo.num_components;
    decoded.progressive = cinfo.progressive_mode != FALSE;
    decoded.jfif = cinfo.saw_JFIF_marker != FALSE;
    decoded.luminanceTable = TableOf(cinfo.quant_tbl_ptrs[0]);
    decoded.chrominanceTable = TableOf(cinfo.quant_tbl_ptrs[1]);
    cinfo.out_color_space = JCS_RGB;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    decoded.width = static_cast<int>(cinfo.output_width);
    decoded.height = static_cast<int>(cinfo.output_height);
    decoded.rgb.resize(3 * static_cast<std::size_t>(decoded.width) * decoded.height);
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW row =
          &decoded.rgb[3 * static_cast<std::size_t>(cinfo.output_scanline) * decoded.width];
      jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
  } catch (...) {
    jpeg_destroy_decompress(&cinfo);
    throw;
  }
  jpeg_destroy_decompress(&cinfo);
  return decoded;
}

// The start-of-frame marker: 0xC0 for baseline, 0xC2 for progressive. 0 if there is none before
// the scan.
int FrameMarker(const std::string& file) {
  std::size_t at = 2;  // after SOI
  while (at + 4 <= file.size() && static_cast<std::uint8_t>(file[at]) == 0xFF) {
    const int marker = static_cast<std::uint8_t>(file[at + 1]);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      return marker;
    }
    if (marker == 0xDA) return 0;
    at += 2 +
          (static_cast<std::uint8_t>(file[at + 2]) << 8 | static_cast<std::uint8_t>(file[at + 3]));
  }
  return 0;
}

bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = static_cast<int>(actual >> shift & 0xFF);
    const int e = static_cast<int>(expected >> shift & 0xFF);
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

TEST(SnapshotFilesTest, JpegIsBaselineJfifInThreeComponentsOfTheBitmapsSize) {
  const std::string file = EncodeJpeg(FlatBitmap(37, 21, 0xFF336699), 85);
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(file.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(file.substr(file.size() - 2), "\xFF\xD9");
  EXPECT_EQ(FrameMarker(file), 0xC0);
  const Decoded decoded = Decode(file);
  EXPECT_FALSE(decoded.progressive);
  EXPECT_TRUE(decoded.jfif);
  EXPECT_EQ(decoded.components, 3);
  EXPECT_EQ(decoded.width, 37);
  EXPECT_EQ(decoded.height, 21);
}

// Blocks of 16 x 16 pixels, each flat: with no colour bleeding between blocks, every decoded
// pixel is close to its own. Blocks of different colours show that rows keep their order top to
// bottom, pixels left to right, and red, green and blue their places; partial blocks at the
// right and bottom edges show that every row and column is written.
TEST(SnapshotFilesTest, JpegPixelsAreCloseToTheBitmaps) {
  const std::uint32_t colours[2][3] = {
      {0x00C8283C, 0xFF1E8C50, 0x80205AD2},
      {0x00FFFFFF, 0x00000000, 0x00F0C814},
  };
  Bitmap32 image(40, 27);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) image.At(x, y) = colours[y / 16][x / 16];
  }
  const Decoded decoded = Decode(EncodeJpeg(image, 90));
  ASSERT_EQ(decoded.width, image.Width());
  ASSERT_EQ(decoded.height, image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      ASSERT_TRUE(Near(decoded.Pixel(x, y), image.At(x, y) & 0xFFFFFF, 3))
          << "at " << x << "," << y << ": " << std::hex << decoded.Pixel(x, y);
    }
  }
}

// The example tables of the JPEG standard, in natural order, which libjpeg scales by quality.
constexpr unsigned kLuminanceBase[DCTSIZE2] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};
constexpr unsigned kChrominanceBase[DCTSIZE2] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

// Quality 50 keeps the table; below, 5000 / quality percent; above, 200 - 2 * quality percent;
// rounded, and limited to 1..255 for baseline files.
std::vector<unsigned> ScaledTable(const unsigned (&base)[DCTSIZE2], int quality) {
  const unsigned percent = quality < 50 ? 5000u / quality : 200u - 2u * quality;
  std::vector<unsigned> table;
  for (unsigned value : base) {
    const unsigned scaled = (value * percent + 50) / 100;
    table.push_back(scaled < 1 ? 1 : scaled > 255 ? 255 : scaled);
  }
  return table;
}

TEST(SnapshotFilesTest, JpegIsQuantisedAtTheQualityAsked) {
  const Bitmap32 image = FlatBitmap(16, 16, 0x00808080);
  for (int quality : {1, 10, 25, 50, 75, 90, 100}) {
    SCOPED_TRACE(quality);
    const Decoded decoded = Decode(EncodeJpeg(image, quality));
    EXPECT_EQ(decoded.luminanceTable, ScaledTable(kLuminanceBase, quality));
    EXPECT_EQ(decoded.chrominanceTable, ScaledTable(kChrominanceBase, quality));
  }
}

TEST(SnapshotFilesTest, JpegQualityOutsideOneToHundredActsAsTheNearestEnd) {
  Bitmap32 image(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x)
      image.At(x, y) = static_cast<std::uint32_t>((x * 10) << 16 | (y * 10));
  }
  const struct {
    int quality;
    int sameAs;
  } cases[] = {{0, 1}, {-20, 1}, {101, 100}, {250, 100}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.quality);
    EXPECT_EQ(EncodeJpeg(image, each.quality), EncodeJpeg(image, each.sameAs));
  }
  EXPECT_NE(EncodeJpeg(image, 1), EncodeJpeg(image, 2));
}

TEST(SnapshotFilesTest, JpegRefusesEmptyBitmapsAndReportsLibjpegFailures) {
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 0}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    EXPECT_THROW(EncodeJpeg(Bitmap32(width, height), 75), std::invalid_argument);
  }
  // Wider than libjpeg allows: its error comes back as an exception, not the end of the process.
  try {
    EncodeJpeg(Bitmap32(65501, 1), 75);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("65500"), std::string::npos) << error.what();
  }
  // And the next file is whole.
  EXPECT_EQ(Decode(EncodeJpeg(FlatBitmap(2, 2, 0), 75)).width, 2);
}

}  // namespace
}  // namespace vellora
