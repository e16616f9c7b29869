/*
 * Shape places the line with HarfBuzz at the small size, storing each glyph's origin in 26.6
 * units, and sizes the small canvas. Render reuses those places from the last Shape: it scales
 * each unhinted outline by the zoom and rasterizes it through AddSpans into a byte raster. For
 * subpixel output it then filters the rows of subpixels. The FreeType library and face are owned
 * for the object's lifetime.
 */
#include "TextRender.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vellora::fidelity {
namespace {

// The number of blank pixels left around the line on the small canvas, on each side.
constexpr int kMargin = 4;

void Check(FT_Error error, const char* what) {
  if (error)
    throw std::runtime_error(std::string(what) + " failed: FreeType error " +
                             std::to_string(error));
}

// Rounds up to an even number: 7 gives 8, and 8 stays 8.
int Even(int value) { return value + value % 2; }

struct Raster {
  int Width;
  int Height;
  std::vector<std::uint8_t> Levels;
};

// FreeType's spans of one raster row, counted from the bottom. Glyphs that touch add their
// coverage, as the rasterizer adds overlapping contours.
void AddSpans(int y, int count, const FT_Span* spans, void* user) {
  // The raster's row 0 is the top, while FreeType counts y from the bottom, hence Height - 1 - y.
  Raster& raster = *static_cast<Raster*>(user);
  std::uint8_t* row =
      &raster.Levels[static_cast<std::size_t>(raster.Height - 1 - y) * raster.Width];
  for (int i = 0; i < count; ++i) {
    for (int x = spans[i].x; x < spans[i].x + spans[i].len; ++x) {
      // Capped at 255, so spans of overlapping glyphs that add up past full ink do not wrap
      // around.
      row[x] = static_cast<std::uint8_t>(std::min(255, row[x] + spans[i].coverage));
    }
  }
}

}  // namespace

TextRender::TextRender(const std::string& fontPath) : fontPath_(fontPath) {
  Check(FT_Init_FreeType(&library_), "FT_Init_FreeType");
  // The destructor does not run when the constructor throws, so the library is released here.
  if (FT_New_Face(library_, fontPath.c_str(), 0, &face_)) {
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open the font " + fontPath);
  }
}

TextRender::~TextRender() {
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

// This replaces any earlier line, size and canvas.
void TextRender::Shape(const std::string& text, int pixels) {
  pixels_ = pixels;
  hb_blob_t* blob = hb_blob_create_from_file(fontPath_.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* font = hb_font_create(face);
  // Positions in 26.6 units of the small size, without hinting.
  hb_font_set_scale(font, pixels * 64, pixels * 64);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.c_str(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);

  // The extents are rounded up to whole pixels. For example, an ascender of 1900 units at 12
  // pixels on 2048 units per em gives 11.13, which becomes 12.
  const long ascender =
      std::lround(std::ceil(face_->ascender * pixels / double(face_->units_per_EM)));
  const long descender =
      std::lround(std::ceil(-face_->descender * pixels / double(face_->units_per_EM)));
  glyphs_.clear();
  // The pen starts after the left margin. The baseline sits one margin plus the ascender below the
  // top.
  long pen = kMargin * 64;
  const long baseline = (kMargin + ascender) * 64;
  for (unsigned i = 0; i < count; ++i) {
    glyphs_.push_back(
        {infos[i].codepoint, pen + positions[i].x_offset, baseline - positions[i].y_offset});
    pen += positions[i].x_advance;
  }
  // The pen is rounded up to whole pixels before the right margin is added.
  width_ = Even(static_cast<int>((pen + 63) / 64) + kMargin);
  height_ = Even(static_cast<int>(2 * kMargin + ascender + descender));
  hb_buffer_destroy(buffer);
  hb_font_destroy(font);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

Coverage TextRender::Render(double zoom, Rendering rendering) const {
  // The subpixel raster is three times as wide, and the same factor widens the matrix and the x
  // translation below.
  const int planes = rendering == Rendering::Subpixel ? 3 : 1;
  Coverage coverage{static_cast<int>(std::lround(width_ * zoom)),
                    static_cast<int>(std::lround(height_ * zoom)),
                    planes,
                    {}};
  // The raster: one sample per pixel, or three side by side for the subpixel rendering.
  Raster raster{coverage.Width * planes, coverage.Height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(coverage.Width) * planes *
                                          coverage.Height)};
  // Font units to 26.6 pixels at the zoomed size, in 16.16; three times as wide for subpixels.
  const FT_Fixed scale = std::lround(pixels_ * zoom * 64 / face_->units_per_EM * 65536);
  const FT_Matrix matrix{scale * planes, 0, 0, scale};
  FT_Raster_Params params{};
  // DIRECT hands the spans to AddSpans instead of writing a bitmap, and CLIP keeps them inside
  // clip_box.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
  params.gray_spans = AddSpans;
  params.user = &raster;
  params.clip_box = {0, 0, raster.Width, raster.Height};
  for (const Glyph& glyph : glyphs_) {
    // With NO_SCALE the outline comes in font units, and the matrix turns them into 26.6 pixels at
    // the zoomed size.
    Check(FT_Load_Glyph(face_, glyph.Index,
                        FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
          "FT_Load_Glyph");
    FT_Outline& outline = face_->glyph->outline;
    FT_Outline_Transform(&outline, &matrix);
    // The origin at the small place times the zoom; the outline's y runs up from the raster's
    // bottom.
    FT_Outline_Translate(&outline, std::lround(glyph.X * zoom) * planes,
                         raster.Height * 64L - std::lround(glyph.Y * zoom));
    // Each glyph is loaded again before it is transformed and translated, because those change the
    // outline in the face's slot.
    Check(FT_Outline_Render(library_, &outline, &params), "FT_Outline_Render");
  }
  if (planes == 1) {
    coverage.Levels = std::move(raster.Levels);
    return coverage;
  }
  // FreeType's default LCD filter over each row of subpixels, which become the pixels' red,
  // green and blue.
  constexpr int kFilter[] = {0x08, 0x4D, 0x56, 0x4D, 0x08};
  // The five weights add up to 256, so (sum + 128) >> 8 rounds a full-ink row back to 255.
  coverage.Levels.resize(raster.Levels.size());
  for (int y = 0; y < raster.Height; ++y) {
    const std::uint8_t* row = &raster.Levels[static_cast<std::size_t>(y) * raster.Width];
    for (int x = 0; x < raster.Width; ++x) {
      int sum = 0;
      for (int k = 0; k < 5; ++k) {
        const int from = x + k - 2;
        // Taps that fall outside the row count as paper, which dims the outermost subpixels.
        if (from >= 0 && from < raster.Width) sum += kFilter[k] * row[from];
      }
      coverage.Levels[static_cast<std::size_t>(y) * raster.Width + x] =
          static_cast<std::uint8_t>(std::min(255, (sum + 128) >> 8));
    }
  }
  return coverage;
}

}  // namespace vellora::fidelity
