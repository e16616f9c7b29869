/*
 * These tests cover the vellora_magnify tool: its argument parser, the rule for the output size,
 * and its PNG reading and writing. They also run the built tool as a child process. PNG input is
 * checked against fixtures written with libpng directly, and the tool's output is compared pixel
 * by pixel with what MakeResampler produces for the same quality. TempFolder gives each test a
 * directory of its own, and RunTool runs the program whose path VELLORA_MAGNIFY names. RunTool
 * uses std::system with stderr sent to a file, and decodes the exit status with the POSIX wait
 * macros.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "MagnifyRequest.h"
#include "PngFiles.h"
#include "render/Resampler.h"

namespace vellora::magnify {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  // The folder name joins the run's random seed with the current test's name, so tests in one run
  // do not share files. It must be built inside a running test, because current_test_info is used.
  TempFolder() {
    path_ =
        fs::temp_directory_path() /
        ("vellora-magnify-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(path_);
  }
  // The folder and everything written into it is removed when the object goes out of scope.
  ~TempFolder() { fs::remove_all(path_); }
  // This returns a string, so that paths can be joined straight into shell commands and case
  // tables.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

std::string Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// --- The command line -------------------------------------------------------------------------

std::variant<MagnifyRequest, std::string> Parse(std::vector<std::string_view> arguments) {
  return ParseArguments(arguments);
}

TEST(MagnifyToolTest, ReadsTheRequestInAnyOrder) {
  struct Case {
    std::vector<std::string_view> Arguments;
    double Zoom;
    vellora::Quality Quality;
    std::optional<PixelSize> Size;
  };
  // Options and the two file names may come in any order: the first bare argument is the input and
  // the second is the output. Size stays empty unless --size is given. A zoom of 99 and a size of
  // 1x1 are both accepted.
  const Case cases[] = {
      {{"in.png", "out.png", "--zoom", "2", "--quality", "KernelLanczos"},
       2,
       Quality::KernelLanczos,
       std::nullopt},
      {{"--quality", "Nearest", "in.png", "--size", "640x480", "--zoom", "1.5", "out.png"},
       1.5,
       Quality::Nearest,
       PixelSize{640, 480}},
      {{"in.png", "out.png", "--zoom", "99", "--quality", "KernelLinear", "--size", "1x1"},
       99,
       Quality::KernelLinear,
       PixelSize{1, 1}},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.Arguments);
    ASSERT_TRUE(std::holds_alternative<MagnifyRequest>(parsed)) << std::get<std::string>(parsed);
    const MagnifyRequest& request = std::get<MagnifyRequest>(parsed);
    EXPECT_EQ(request.Input, "in.png");
    EXPECT_EQ(request.Output, "out.png");
    EXPECT_EQ(request.Zoom, c.Zoom);
    EXPECT_EQ(request.Quality, c.Quality);
    EXPECT_EQ(request.Size, c.Size);
  }
}

TEST(MagnifyToolTest, TellsWhatIsWrongWithTheArguments) {
  struct Case {
    std::vector<std::string_view> Arguments;
    std::string_view Message;  // a part of it
  };
  // The zoom must parse as a whole number string within 1 to 99, so "two", "2x", "nan", 0.5 and
  // 99.5 all fail. Quality names are case-sensitive. KernelTriangle is refused even though a
  // ResamplerKind has that name. --size takes exactly two positive numbers joined by x.
  const Case cases[] = {
      {{"in.png", "--zoom", "2", "--quality", "Draft"}, "one input and one output"},
      {{"a", "b", "c", "--zoom", "2", "--quality", "Draft"}, "one input and one output"},
      {{"in.png", "out.png", "--quality", "Draft"}, "--zoom is missing"},
      {{"in.png", "out.png", "--zoom", "2"}, "--quality is missing"},
      {{"in.png", "out.png", "--zoom", "2", "--quality"}, "--quality needs a value"},
      {{"in.png", "out.png", "--zoom", "two", "--quality", "Draft"}, "from 1 to 99, not two"},
      {{"in.png", "out.png", "--zoom", "0.5", "--quality", "Draft"}, "from 1 to 99"},
      {{"in.png", "out.png", "--zoom", "99.5", "--quality", "Draft"}, "from 1 to 99"},
      {{"in.png", "out.png", "--zoom", "nan", "--quality", "Draft"}, "from 1 to 99"},
      {{"in.png", "out.png", "--zoom", "2x", "--quality", "Draft"}, "from 1 to 99"},
      {{"in.png", "out.png", "--zoom", "2", "--zoom", "3", "--quality", "Draft"}, "twice"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "kernellanczos"},
       "unknown quality kernellanczos (one of Nearest, Draft, Linear, KernelBox,"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "KernelTriangle"}, "unknown quality"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "Draft", "--size", "0x5"}, "--size takes"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "Draft", "--size", "10x"}, "--size takes"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "Draft", "--size", "-3x4"},
       "--size takes"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "Draft", "--size", "3x4x5"},
       "--size takes"},
      {{"in.png", "out.png", "--zoom", "2", "--quality", "Draft", "--scale", "2"},
       "unknown option --scale"},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.Arguments);
    // The expected message is printed if a case parses without error, so the failing case can be
    // found.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.Message;
    EXPECT_NE(std::get<std::string>(parsed).find(c.Message), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(MagnifyToolTest, OutputIsTheSourceTimesTheZoomRounded) {
  struct Case {
    PixelSize Source;
    double Zoom;
    PixelSize Output;
  };
  // 10 × 1.1 is not exact in binary floating point, yet it still rounds to 11.
  const Case cases[] = {
      {{960, 540}, 2, {1920, 1080}}, {{7, 5}, 1.5, {11, 8}},  // 10.5 and 7.5 round away from zero
      {{3, 3}, 1.25, {4, 4}},                                 // 3.75
      {{10, 10}, 1.1, {11, 11}},     {{1, 1}, 1, {1, 1}},    {{1, 2}, 99, {99, 198}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MagnifiedSize(c.Source, c.Zoom), c.Output)
        << c.Source.Width << "x" << c.Source.Height << " at " << c.Zoom;
  }
}

// --- PNG files --------------------------------------------------------------------------------

struct PngFixture {
  int Width;
  int Height;
  // ColourType and BitDepth take libpng's IHDR values, such as PNG_COLOR_TYPE_GRAY and 8.
  int ColourType;
  int BitDepth;
  std::vector<png_byte> Samples;  // the rows, packed as the file stores them
  // The palette is written only when it is not empty.
  std::vector<png_color> Palette = {};
  bool Interlaced = false;
};

// Writes the fixture with libpng directly, so that the reader is checked against files it did
// not write itself.
void WriteFixture(const std::string& path, const PngFixture& fixture) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_IHDR(png, info, fixture.Width, fixture.Height, fixture.BitDepth, fixture.ColourType,
               fixture.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!fixture.Palette.empty()) {
    png_set_PLTE(png, info, fixture.Palette.data(), static_cast<int>(fixture.Palette.size()));
  }
  png_write_info(png, info);
  // The stride comes from dividing the sample count by the height. Samples must therefore hold
  // Height rows of equal length, with packed depths padded to whole bytes. For example, 3 pixels
  // of 1-bit grey make one byte per row.
  const std::size_t stride = fixture.Samples.size() / fixture.Height;
  std::vector<png_bytep> rows;
  for (int y = 0; y < fixture.Height; ++y) {
    // png_write_image takes non-const row pointers, but it only reads the rows.
    rows.push_back(const_cast<png_bytep>(fixture.Samples.data()) + y * stride);
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
}

TEST(MagnifyToolTest, ReadsEveryKindOfPngAsAScreenCopy) {
  struct Case {
    const char* Name;
    PngFixture Fixture;
    std::vector<std::uint32_t> Pixels;
  };
  // For the 2-bit palette, the byte 0b10010000 holds the indices 2 and 1, which give the third and
  // second entries.
  const Case cases[] = {
      {"grey", {1, 1, PNG_COLOR_TYPE_GRAY, 8, {0x40}}, {0x404040}},
      {"grey of 1 bit", {3, 1, PNG_COLOR_TYPE_GRAY, 1, {0b10100000}}, {0xFFFFFF, 0, 0xFFFFFF}},
      // 0x12FF scales to 0x13 with rounding, where taking the high byte would give 0x12.
      {"grey of 16 bits", {1, 1, PNG_COLOR_TYPE_GRAY, 16, {0x12, 0xFF}}, {0x131313}},
      {"grey and alpha, transparent", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x40, 0}}, {0x404040}},
      {"RGB",
       {2, 1, PNG_COLOR_TYPE_RGB, 8, {0x11, 0x22, 0x33, 0xFE, 0xDC, 0xBA}},
       {0x112233, 0xFEDCBA}},
      {"RGBA", {1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {0x11, 0x22, 0x33, 0x80}}, {0x112233}},
      {"RGB of 16 bits",
       {1, 1, PNG_COLOR_TYPE_RGB, 16, {0x11, 0xFF, 0x22, 0x00, 0x33, 0x80}},
       {0x122233}},
      {"RGBA of 16 bits",
       {1, 1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00, 0, 0}},
       {0xFF0080}},
      {"palette",
       {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{1, 2, 3}, {0xAA, 0xBB, 0xCC}}},
       {0xAABBCC, 0x010203}},
      {"palette of 2 bits",
       {2, 1, PNG_COLOR_TYPE_PALETTE, 2, {0b10010000}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}},
       {0x070809, 0x040506}},
      {"interlaced",
       {3, 2, PNG_COLOR_TYPE_GRAY, 8, {1, 2, 3, 4, 5, 6}, {}, true},
       {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606}},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case writes to the same file name and overwrites the case before it.
    const std::string path = folder / "fixture.png";
    WriteFixture(path, c.Fixture);
    const Bitmap32 image = ReadPng(path);
    ASSERT_EQ(image.Width(), c.Fixture.Width);
    ASSERT_EQ(image.Height(), c.Fixture.Height);
    EXPECT_EQ(std::vector<std::uint32_t>(image.Pixels().begin(), image.Pixels().end()), c.Pixels);
  }
}

TEST(MagnifyToolTest, WritesRgbThatReadsBackWithoutAlpha) {
  Bitmap32 image(3, 2);
  const std::uint32_t pixels[] = {0xFF102030, 0x00405060, 0x80708090,
                                  0x12A0B0C0, 0x00D0E0F0, 0xFF000000};
  std::copy(std::begin(pixels), std::end(pixels), image.Pixels().begin());
  TempFolder folder;
  WritePng(folder / "out.png", image);
  const std::string bytes = Read(folder / "out.png");
  // A PNG file opens with an 8-byte signature, followed by the IHDR chunk's length, type, width
  // and height. This puts the bit depth at byte 24 and the colour type at byte 25.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[24], 8) << "bit depth";
  EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_RGB);
  const Bitmap32 back = ReadPng(folder / "out.png");
  // The file holds no alpha, so each pixel reads back with its top byte zero.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back.Pixels()[i], pixels[i] & 0xFFFFFF) << i;
}

TEST(MagnifyToolTest, RefusesWhatIsNoWholePng) {
  TempFolder folder;
  Bitmap32 image(40, 30);
  // The product is cut to 32 bits on assignment, so the pixels vary in all four bytes, top byte
  // included.
  for (std::size_t i = 0; i < image.Pixels().size(); ++i) image.Pixels()[i] = i * 2654435761u;
  WritePng(folder / "whole.png", image);
  const std::string whole = Read(folder / "whole.png");
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "This is not a picture.\n"},
      {"signature only", whole.substr(0, 8)},
      {"cut short", whole.substr(0, whole.size() / 2)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // ReadPng opens the file.
    std::ofstream(folder / "bad.png", std::ios::binary) << bytes;
    EXPECT_THROW(ReadPng(folder / "bad.png"), PngError);
  }
  EXPECT_THROW(ReadPng(folder / "missing.png"), PngError);
  EXPECT_THROW(WritePng(folder / "no-such-folder/out.png", image), PngError);
}

// --- The program ------------------------------------------------------------------------------

struct Outcome {
  int ExitCode;
  std::string Errors;
};

// The arguments go through the shell without quotes, so each path in them must contain no spaces
// or shell characters.
Outcome RunTool(const TempFolder& folder, const std::string& arguments) {
  const std::string errors = folder / "stderr.txt";
  const std::string command = std::string(VELLORA_MAGNIFY) + " " + arguments + " 2>" + errors;
  const int status = std::system(command.c_str());
  // A child that did not exit normally, such as one ended by a signal, reports -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(errors)};
}

TEST(MagnifyToolTest, EnlargesAsTheGlassDoes) {
  TempFolder folder;
  Bitmap32 source(7, 5);
  for (std::size_t i = 0; i < source.Pixels().size(); ++i) {
    // The source is masked to 24 bits to match what a PNG without alpha can hold.
    source.Pixels()[i] = (i * 2654435761u) & 0xFFFFFF;
  }
  const std::string input = folder / "in.png";
  const std::string output = folder / "out.png";
  WritePng(input, source);
  struct Case {
    const char* Quality;
    ResamplerKind Kind;
    const char* Options;
    PixelSize Size;
  };
  // A 7 by 5 source at zoom 2.5 gives 17.5 by 12.5, which rounds up to 18 by 13. --size replaces
  // the zoomed size, giving 20 by 9. The quality name KernelLinear selects
  // ResamplerKind::KernelTriangle.
  const Case cases[] = {
      {"Nearest", ResamplerKind::Nearest, "--zoom 2.5", {18, 13}},
      {"Draft", ResamplerKind::Draft, "--zoom 2.5", {18, 13}},
      {"Linear", ResamplerKind::Linear, "--zoom 2.5", {18, 13}},
      {"KernelBox", ResamplerKind::KernelBox, "--zoom 2.5", {18, 13}},
      {"KernelLinear", ResamplerKind::KernelTriangle, "--zoom 2.5", {18, 13}},
      {"KernelSpline", ResamplerKind::KernelSpline, "--zoom 2.5", {18, 13}},
      {"KernelLanczos", ResamplerKind::KernelLanczos, "--zoom 2.5", {18, 13}},
      {"KernelLanczos", ResamplerKind::KernelLanczos, "--zoom 3 --size 20x9", {20, 9}},
      {"SharpText", ResamplerKind::SharpText, "--zoom 2.5", {18, 13}},
      {"Draft", ResamplerKind::Draft, "--zoom 1", {7, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Quality) + " " + c.Options);
    const Outcome outcome =
        RunTool(folder, input + " " + output + " --quality " + c.Quality + " " + c.Options);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    EXPECT_EQ(outcome.Errors, "");
    Bitmap32 expected(c.Size.Width, c.Size.Height);
    // The expected image comes from the same resampler the glass uses, stretched straight to the
    // output size.
    MakeResampler(c.Kind)->Stretch(source, expected);
    const Bitmap32 magnified = ReadPng(output);
    ASSERT_EQ(magnified.Width(), c.Size.Width);
    ASSERT_EQ(magnified.Height(), c.Size.Height);
    for (std::size_t i = 0; i < expected.Pixels().size(); ++i) {
      // ASSERT stops at the first differing pixel, which keeps a failure to one message per case.
      ASSERT_EQ(magnified.Pixels()[i], expected.Pixels()[i] & 0xFFFFFF) << "pixel " << i;
    }
  }
}

TEST(MagnifyToolTest, ABadFileOrArgumentGivesOneLineAndExitCode2) {
  TempFolder folder;
  WritePng(folder / "in.png", Bitmap32(2, 2));
  std::ofstream(folder / "text.png") << "not a picture";
  // Parse errors, unreadable input, an output folder that cannot be written and a size too large
  // to allocate are all expected to fail in the same way.
  const std::pair<std::string, std::string> cases[] = {
      {folder / "in.png" + " " + folder / "out.png" + " --zoom 2", "--quality is missing"},
      {folder / "in.png" + " " + folder / "out.png" + " --zoom 2 --quality Bicubic",
       "unknown quality Bicubic"},
      {folder / "missing.png" + " " + folder / "out.png" + " --zoom 2 --quality Draft",
       "cannot open"},
      {folder / "text.png" + " " + folder / "out.png" + " --zoom 2 --quality Draft",
       "is not a PNG file"},
      {folder / "in.png" + " " + folder / "none/out.png" + " --zoom 2 --quality Draft",
       "cannot create"},
      {folder / "in.png" + " " + folder / "out.png" +
           " --zoom 2 --quality Draft --size 20000x20000",
       "too large"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = RunTool(folder, arguments);
    EXPECT_EQ(outcome.ExitCode, 2);
    EXPECT_TRUE(outcome.Errors.starts_with("vellora_magnify: ")) << outcome.Errors;
    EXPECT_NE(outcome.Errors.find(message), std::string::npos) << outcome.Errors;
    // Each failure writes exactly one line to stderr.
    EXPECT_EQ(std::count(outcome.Errors.begin(), outcome.Errors.end(), '\n'), 1) << outcome.Errors;
  }
}

}  // namespace
}  // namespace vellora::magnify
