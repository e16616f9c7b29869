/*
 * Reads and writes PNG files through libpng, turning every libpng error into a PngError. Reader
 * and Writer own libpng's structures and free them in their destructors, and File owns the stdio
 * handle, so an exception at any step releases both. ReadPng checks the signature, sets libpng
 * transforms that bring any PNG to 8-bit RGB, and packs each pixel into a 32-bit word. WritePng
 * unpacks the words row by row, and both put the path in front of errors raised inside libpng.
 */
#include "PngFiles.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "MagnifyRequest.h"

namespace vellora::magnify {
namespace {

// libpng reports an error by calling this, which must not return: the exception unwinds through
// libpng back to the reader or writer, which frees libpng's structures.
[[noreturn]] void ThrowPngError(png_structp, png_const_charp message) { throw PngError(message); }
// Warnings are discarded; only errors stop reading or writing.
void IgnoreWarning(png_structp, png_const_charp) {}

struct FileCloser {
  // unique_ptr never calls its deleter on a null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// verb only shapes the message, as in "cannot open x.png".
File Open(const std::string& path, const char* mode, const char* verb) {
  File file(std::fopen(path.c_str(), mode));
  if (!file) throw PngError("cannot " + std::string(verb) + " " + path);
  return file;
}

class Reader {
 public:
  Reader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, IgnoreWarning);
    // If the first creation failed, png_ stays null and info_ is never made, so the check below
    // covers both failures.
    if (png_) info_ = png_create_info_struct(png_);
    if (!info_) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw PngError("out of memory");
    }
  }
  ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  // Copying is deleted because each object alone frees its libpng structures.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

class Writer {
 public:
  Writer() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, IgnoreWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!info_) {
      png_destroy_write_struct(&png_, nullptr);
      throw PngError("out of memory");
    }
  }
  ~Writer() { png_destroy_write_struct(&png_, &info_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

Bitmap32 ReadPng(const std::string& path) {
  const File file = Open(path, "rb", "open");
  png_byte signature[8];
  // The signature is checked before libpng is set up; png_set_sig_bytes then tells libpng those 8
  // bytes are already consumed.
  if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    throw PngError(path + " is not a PNG file");
  }
  Reader reader;
  png_structp png = reader.Png();
  png_infop info = reader.Info();
  try {
    png_init_io(png, file.get());
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Checked from the header before any sample buffer is allocated; the product is taken in long
    // long so it cannot wrap.
    if (static_cast<long long>(width) * height > kMaxPixels) {
      throw PngError("has more than " + std::to_string(kMaxPixels) + " pixels");
    }
    const png_byte colourType = png_get_color_type(png, info);
    // Every kind of PNG as 8-bit R, G, B: palettes and small greys widened, alpha dropped.
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_scale_16(png);
    if (colourType & PNG_COLOR_MASK_ALPHA) png_set_strip_alpha(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    // Needed so that png_read_image delivers the final pixels of interlaced images after all
    // passes.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The transforms must leave 3 bytes per pixel, which the buffer below assumes; any other row
    // size is refused.
    if (png_get_rowbytes(png, info) != 3 * static_cast<png_size_t>(width)) {
      throw PngError("has a pixel format that cannot be read");
    }
    std::vector<png_byte> samples(3 * static_cast<std::size_t>(width) * height);
    std::vector<png_bytep> rows(height);
    // Every row pointer points into one contiguous buffer, with rows 3 times width bytes apart.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = samples.data() + 3 * std::size_t{width} * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);

    Bitmap32 image(static_cast<int>(width), static_cast<int>(height));
    std::uint32_t* pixel = image.Pixels().data();
    for (std::size_t i = 0; i < samples.size(); i += 3) {
      *pixel++ =
          std::uint32_t{samples[i]} << 16 | std::uint32_t{samples[i + 1]} << 8 | samples[i + 2];
    }
    return image;
  } catch (const PngError& error) {
    // Errors raised inside the try, including the size check, come back with the path in front, as
    // in "in.png: has more than 268435456 pixels".
    throw PngError(path + ": " + error.what());
  }
}

void WritePng(const std::string& path, const Bitmap32& image) {
  File file = Open(path, "wb", "create");
  {
    Writer writer;
    png_structp png = writer.Png();
    png_infop info = writer.Info();
    try {
      png_init_io(png, file.get());
      png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
                   static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGB,
                   PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
      png_write_info(png, info);
      std::vector<png_byte> row(3 * static_cast<std::size_t>(image.Width()));
      for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* pixel = image.Row(y);
        for (std::size_t i = 0; i < row.size(); i += 3, ++pixel) {
          // Only the low 24 bits of each pixel are written; the top byte is ignored.
          row[i] = static_cast<png_byte>(*pixel >> 16);
          row[i + 1] = static_cast<png_byte>(*pixel >> 8);
          row[i + 2] = static_cast<png_byte>(*pixel);
        }
        png_write_row(png, row.data());
      }
      png_write_end(png, nullptr);
    } catch (const PngError& error) {
      throw PngError(path + ": " + error.what());
    }
  }
  // Closed explicitly so that a failure to flush buffered data is reported; release keeps
  // FileCloser from closing the file a second time. If an exception leaves earlier, the deleter
  // closes the file without checking.
  if (std::fclose(file.release()) != 0) throw PngError("cannot write " + path);
}

}  // namespace vellora::magnify
