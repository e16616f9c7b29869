#include "snapshot/SnapshotFiles.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace vellora {
namespace {

constexpr std::size_t kBmpHeadersSize = 14 + 40;

void PutLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutRgb(std::uint32_t pixel, JSAMPLE* rgb) {
  rgb[0] = static_cast<JSAMPLE>(pixel >> 16);
  rgb[1] = static_cast<JSAMPLE>(pixel >> 8);
  rgb[2] = static_cast<JSAMPLE>(pixel);
}

// One compression and everything libjpeg calls back into. libjpeg's own error handler ends
// the process; here a failure jumps back to the call that started the compression, through
// libjpeg's C frames, which an exception could not cross on every target.
struct JpegCompression {
  JpegCompression() {
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = &Escape;
    cinfo.client_data = this;
    destination.init_destination = &StartOutput;
    destination.empty_output_buffer = &GrowOutput;
    destination.term_destination = &EndOutput;
  }
  JpegCompression(const JpegCompression&) = delete;
  JpegCompression& operator=(const JpegCompression&) = delete;
  // Also after a failure, at any stage; does nothing before jpeg_create_compress.
  ~JpegCompression() { jpeg_destroy_compress(&cinfo); }

  static JpegCompression& Of(j_common_ptr cinfo) {
    return *static_cast<JpegCompression*>(cinfo->client_data);
  }
  static JpegCompression& Of(j_compress_ptr cinfo) {
    return *static_cast<JpegCompression*>(cinfo->client_data);
  }

  [[noreturn]] static void Escape(j_common_ptr cinfo) { std::longjmp(Of(cinfo).escape, 1); }

  // The compressed bytes collect in `bytes`, which doubles each time libjpeg fills it.
  static void StartOutput(j_compress_ptr cinfo) {
    JpegCompression& self = Of(cinfo);
    if (!Resize(self.bytes, 64 * 1024)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    self.destination.next_output_byte = reinterpret_cast<JOCTET*>(self.bytes.data());
    self.destination.free_in_buffer = self.bytes.size();
  }
  static boolean GrowOutput(j_compress_ptr cinfo) {
    JpegCompression& self = Of(cinfo);
    const std::size_t full = self.bytes.size();
    if (!Resize(self.bytes, 2 * full)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    self.destination.next_output_byte = reinterpret_cast<JOCTET*>(self.bytes.data() + full);
    self.destination.free_in_buffer = full;
    return TRUE;
  }
  static void EndOutput(j_compress_ptr cinfo) {
    JpegCompression& self = Of(cinfo);
    self.bytes.resize(self.bytes.size() - self.destination.free_in_buffer);
  }
  // Never lets bad_alloc out into libjpeg's frames.
  static bool Resize(std::string& bytes, std::size_t size) {
    try {
      bytes.resize(size);
      return true;
    } catch (const std::bad_alloc&) {
      return false;
    }
  }

  std::string Message() {
    char message[JMSG_LENGTH_MAX] = {};
    errors.format_message(reinterpret_cast<j_common_ptr>(&cinfo), message);
    return message;
  }

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  jpeg_destination_mgr destination{};
  std::jmp_buf escape{};
  std::string bytes;
  // The row being written as red, green, blue bytes; kept here, where a jump back frees it.
  std::vector<JSAMPLE> row;
};

void WriteRows(JpegCompression& compression, const Bitmap32& image) {
  JSAMPROW row = compression.row.data();
  for (int y = 0; y < image.Height(); ++y) {
    const std::uint32_t* pixels = image.Row(y);
    for (int x = 0; x < image.Width(); ++x) PutRgb(pixels[x], row + 3 * x);
    jpeg_write_scanlines(&compression.cinfo, &row, 1);
  }
}

// False when libjpeg failed; its message is then in the compression's error manager. Nothing
// here needs destroying when libjpeg jumps back, and nothing changes after setjmp but through
// `compression`, which lives in the caller.
bool Compress(JpegCompression& compression, const Bitmap32& image, int quality) {
  if (setjmp(compression.escape) != 0) return false;
  jpeg_compress_struct& cinfo = compression.cinfo;
  jpeg_create_compress(&cinfo);
  cinfo.dest = &compression.destination;
  cinfo.image_width = static_cast<JDIMENSION>(image.Width());
  cinfo.image_height = static_cast<JDIMENSION>(image.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  WriteRows(compression, image);
  jpeg_finish_compress(&cinfo);
  return true;
}

}  // namespace

std::string EncodeBmp(const Bitmap32& image) {
  const std::size_t width = static_cast<std::size_t>(image.Width());
  const std::size_t height = static_cast<std::size_t>(image.Height());
  const std::size_t rowBytes = (3 * width + 3) / 4 * 4;
  const std::size_t pixelBytes = rowBytes * height;

  std::string bytes;
  bytes.reserve(kBmpHeadersSize + pixelBytes);
  // File header.
  bytes += "BM";
  PutLittleEndian(bytes, static_cast<std::uint32_t>(kBmpHeadersSize + pixelBytes), 4);
  PutLittleEndian(bytes, 0, 2);
  PutLittleEndian(bytes, 0, 2);
  PutLittleEndian(bytes, kBmpHeadersSize, 4);
  // BITMAPINFOHEADER; a positive height stores the rows bottom-up.
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(bytes, 1, 2);   // planes
  PutLittleEndian(bytes, 24, 2);  // bits per pixel
  PutLittleEndian(bytes, 0, 4);   // BI_RGB
  PutLittleEndian(bytes, static_cast<std::uint32_t>(pixelBytes), 4);
  PutLittleEndian(bytes, 0, 4);  // pixels per metre across
  PutLittleEndian(bytes, 0, 4);  // and down
  PutLittleEndian(bytes, 0, 4);  // colours used
  PutLittleEndian(bytes, 0, 4);  // colours important

  // Rows bottom-up, each blue, green, red, padded with zeros to whole words.
  bytes.resize(kBmpHeadersSize + pixelBytes, '\0');
  char* out = bytes.data() + kBmpHeadersSize;
  for (std::size_t y = height; y-- > 0; out += rowBytes) {
    const std::uint32_t* pixels = image.Row(static_cast<int>(y));
    for (std::size_t x = 0; x < width; ++x) {
      out[3 * x] = static_cast<char>(pixels[x] & 0xFF);
      out[3 * x + 1] = static_cast<char>((pixels[x] >> 8) & 0xFF);
      out[3 * x + 2] = static_cast<char>((pixels[x] >> 16) & 0xFF);
    }
  }
  return bytes;
}

std::string EncodeJpeg(const Bitmap32& image, int quality) {
  if (image.Empty()) throw std::invalid_argument("a JPEG file needs at least one pixel");
  JpegCompression compression;
  compression.row.resize(3 * static_cast<std::size_t>(image.Width()));
  if (!Compress(compression, image, quality)) throw std::runtime_error(compression.Message());
  return std::move(compression.bytes);
}

}  // namespace vellora
