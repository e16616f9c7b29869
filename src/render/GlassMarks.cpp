/*
 * Cuts mark rectangles to the clip and around a hole, and blends them over the enlarged picture
 * while saving every covered pixel in draw order, so Erase can restore them in reverse. Begin must
 * run for each frame, at the picture's size, before any Draw; Erase reads what the Draw calls
 * since then recorded.
 */
#include "render/GlassMarks.h"

#include <algorithm>
#include <cassert>

namespace vellora {

void MarkRects::AddOutside(const Rect& rect, const Rect& clip, const Rect& hole) {
  // Clipping first means the hole only cuts what is actually visible.
  const Rect r = Intersection(rect, clip);
  if (r.Empty()) return;
  // h lies inside r, so four pieces tile r minus h: for r {0,0,10,10} and hole {3,4,6,7}, they are
  // {0,0,10,4}, {0,7,10,10}, {0,4,3,7} and {6,4,10,7}.
  const Rect h = Intersection(r, hole);
  const auto add = [this](const Rect& piece) {
    // A hole touching an edge of r leaves empty pieces, which take no slot.
    if (piece.Empty()) return;
    assert(Count < kMost && "more mark rectangles than room");
    Rects[static_cast<std::size_t>(Count++)] = piece;
  };
  if (h.Empty()) return add(r);
  add({r.Left, r.Top, r.Right, h.Top});
  add({r.Left, h.Bottom, r.Right, r.Bottom});
  add({r.Left, h.Top, h.Left, h.Bottom});
  add({h.Right, h.Top, r.Right, h.Bottom});
}

// Rounds to the nearest value: 50% gives (12750 + 50) / 100 = 128, 100% gives 255 and 0% gives 0.
int MarkAlpha(int opacityPercent) { return (255 * opacityPercent + 50) / 100; }

std::uint32_t BlendMark(std::uint32_t pixel, std::uint32_t colour, int alpha) {
  const auto a = static_cast<std::uint32_t>(alpha);
  std::uint32_t out = pixel & 0xFF000000u;
  for (const int shift : {0, 8, 16}) {
    const std::uint32_t c = pixel >> shift & 0xFF;
    const std::uint32_t m = colour >> shift & 0xFF;
    // The +127 rounds the division; alpha 255 yields exactly the mark's channel, and alpha 0 the
    // pixel's.
    out |= (c * (255 - a) + m * a + 127) / 255 << shift;
  }
  return out;
}

void GlassMarks::Begin(int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    // A line at most 32 pixels thick across the glass both ways, and a ring 3 pixels wide
    // around at most the whole glass: the room is made once per size.
    beneath_.reserve(static_cast<std::size_t>(38) * (static_cast<std::size_t>(width) + height) +
                     36);
  }
  // clear keeps the capacity reserved, so frames of the same size do not reallocate.
  drawnCount_ = 0;
  beneath_.clear();
}

void GlassMarks::Draw(Bitmap32& picture, const MarkRects& rects, std::uint32_t colour, int alpha) {
  assert(picture.Width() == width_ && picture.Height() == height_);
  for (const Rect& r : rects) {
    assert(drawnCount_ < kMostRects && "more marks than room");
    drawn_[static_cast<std::size_t>(drawnCount_++)] = r;
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) {
        std::uint32_t& pixel = picture.At(x, y);
        // Pixels are saved in rectangle, row, column order, the order Erase walks them.
        beneath_.push_back(pixel);
        pixel = BlendMark(pixel, colour, alpha);
      }
    }
  }
}

void GlassMarks::Erase(Bitmap32& copy) const {
  if (copy.Width() != width_ || copy.Height() != height_) return;
  std::size_t end = beneath_.size();
  // Each rectangle claims Width·Height saved pixels back from the end: with a 6-pixel rectangle
  // drawn before a 4-pixel one, the later is restored from [6,10), then the earlier from [0,6).
  for (int i = drawnCount_ - 1; i >= 0; --i) {
    const Rect& r = drawn_[static_cast<std::size_t>(i)];
    std::size_t at = end - static_cast<std::size_t>(r.Width()) * r.Height();
    end = at;
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) copy.At(x, y) = beneath_[at++];
    }
  }
}

}  // namespace vellora
