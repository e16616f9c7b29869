#pragma once

// A line of text rendered with FreeType, unhinted, at a small size and at that size times a zoom
// on exactly scaled geometry: HarfBuzz places the glyphs at the small size in 26.6 units, and
// the large render puts each glyph at that place times the zoom.

#include <cstdint>
#include <string>
#include <vector>

#include "fidelity/FidelityMeasures.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace vellora::fidelity {

// The coverage of a render: one plane for greyscale, three (red, green, blue, side by side in
// each pixel) for the subpixel one; 0 paper, 255 ink.
struct Coverage {
  int Width = 0;
  int Height = 0;
  int Planes = 1;
  std::vector<std::uint8_t> Levels;  // Planes values per pixel, rows top to bottom
};

enum class Rendering { Greyscale, Subpixel };

class TextRender {
 public:
  // Throws std::runtime_error when FreeType cannot open the font.
  explicit TextRender(const std::string& fontPath);
  ~TextRender();
  TextRender(const TextRender&) = delete;
  TextRender& operator=(const TextRender&) = delete;

  // Shapes the text at `pixels` per em. The small canvas holds the line with a margin, its
  // sides even, so that every zoom of the corpus gives whole pixels.
  void Shape(const std::string& text, int pixels);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The shaped line at `zoom` times its size on a canvas `zoom` times the small one. The
  // subpixel rendering rasterizes three samples per pixel and filters them with the weights of
  // FreeType's default LCD filter.
  Coverage Render(double zoom, Rendering rendering) const;

 private:
  struct Glyph {
    unsigned Index;
    long X;  // the glyph's origin on the small canvas, 26.6
    long Y;  // ... from the top
  };
  std::string fontPath_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  int pixels_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<Glyph> glyphs_;
};

}  // namespace vellora::fidelity
