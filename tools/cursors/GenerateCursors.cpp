// generate-cursors <folder>: writes the program's cursor files and Cursors.rc, which names each
// of them as a CURSOR resource by its full path.
// generate-cursors --preview <file.ppm>: writes a contact sheet of the coloured cursors.

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ContactSheet.h"
#include "CurFile.h"
#include "CursorSets.h"

namespace {

namespace fs = std::filesystem;
using namespace vellora::cursors;

void Write(const fs::path& path, std::string_view bytes) {
  // Opening in binary mode truncates any existing file. A failed open leaves the stream failed, so
  // the single check below catches both open and write failures.
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The exception propagates to main, which reports it and exits with status 1.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Both modes share this rasterisation, done in kShapes order.
std::vector<ShapePixels> RasteriseAll() {
  std::vector<ShapePixels> shapes;
  for (const Shape shape : kShapes) shapes.push_back(RasteriseShape(shape));
  return shapes;
}

std::string ResourceLine(const std::string& stem, const fs::path& file) {
  // generic_string writes forward slashes. For stem W_ARROW the line reads: W_ARROW_CUR CURSOR
  // "<folder>/W_ARROW.cur".
  return stem + "_CUR CURSOR \"" + file.generic_string() + "\"\n";
}

void GenerateResources(const fs::path& folder) {
  fs::create_directories(folder);
  // Using an absolute path makes every line in Cursors.rc name its file by full path.
  const fs::path absolute = fs::absolute(folder);
  std::string script = "// Written by generate-cursors.\n";
  // This writes 14 shapes times 3 sets, or 42 coloured cursors, followed by 14 blank ones.
  // Cursors.rc is written only after every .cur file has succeeded.
  for (const ShapePixels& shape : RasteriseAll()) {
    for (const ColourSet& set : kColourSets) {
      const std::string stem = CursorStem(set, shape.shape);
      Write(absolute / (stem + ".cur"), EncodeCursor(Colour(shape, set.palette)));
      script += ResourceLine(stem, absolute / (stem + ".cur"));
    }
  }
  for (int number = 1; number <= kBlankCursors; ++number) {
    const std::string stem = BlankStem(number);
    Write(absolute / (stem + ".cur"), EncodeBlankCursor(kBlankSize));
    script += ResourceLine(stem, absolute / (stem + ".cur"));
  }
  Write(absolute / "Cursors.rc", script);
}

int Run(std::span<char*> arguments) {
  // The argument count includes the program name, so 2 means the folder mode.
  if (arguments.size() == 2) {
    GenerateResources(arguments[1]);
    return 0;
  }
  if (arguments.size() == 3 && std::string_view(arguments[1]) == "--preview") {
    Write(arguments[2], EncodePpm(ContactSheet(RasteriseAll())));
    return 0;
  }
  // Any other argument list prints usage and exits with status 2.
  std::cerr << "usage: generate-cursors <folder>\n"
               "       generate-cursors --preview <file.ppm>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Filesystem and write errors end up here as a message and exit status 1.
    return Run(std::span<char*>(argv, static_cast<std::size_t>(argc)));
  } catch (const std::exception& error) {
    std::cerr << "generate-cursors: " << error.what() << "\n";
    return 1;
  }
}
