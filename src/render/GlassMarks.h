#pragma once

// Marks over the enlarged picture of the glass (the crosshairs and the locator ring): plain
// rectangles blended with one colour. The pixels beneath are kept, so that a copy of the picture
// can be had without the marks, as zoomed snapshots are.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "render/Bitmap32.h"

namespace vellora {

// Up to sixteen rectangles, apart from one another.
struct MarkRects {
  static constexpr int kMost = 16;
  std::array<Rect, kMost> Rects{};
  int Count = 0;

  // Adds the part of a rectangle that lies in the clip and outside the hole, in up to four
  // pieces: the rows above the hole and those below it, full width, then the parts left and
  // right of the hole in its rows.
  void AddOutside(const Rect& rect, const Rect& clip, const Rect& hole);
  const Rect* begin() const { return Rects.data(); }
  const Rect* end() const { return Rects.data() + Count; }
};

// The weight of the mark's colour for an opacity in percent: (255 · opacity + 50) div 100.
int MarkAlpha(int opacityPercent);

// Each of red, green and blue becomes (c · (255 − α) + colour · α + 127) div 255; the pixel's
// alpha byte stays as it is.
std::uint32_t BlendMark(std::uint32_t pixel, std::uint32_t colour, int alpha);

class GlassMarks {
 public:
  // The marks drawn on a picture of that size are forgotten: a new frame is to be marked.
  void Begin(int width, int height);
  // Blends the colour (0x00RRGGBB) over the rectangles of the picture, keeping the pixels
  // beneath. Rectangles of one call are apart; those of different calls may overlap.
  void Draw(Bitmap32& picture, const MarkRects& rects, std::uint32_t colour, int alpha);
  // Puts back the pixels beneath the marks in a copy of the marked picture, the last first, so
  // that overlapping marks give back the pixel beneath them all. A copy of another size (the
  // glass was resized and has not shown a frame since) is left as it is.
  void Erase(Bitmap32& copy) const;

 private:
  // Room for the most that a frame draws: every rectangle of the crosshairs and of the ring.
  static constexpr int kMostRects = 2 * MarkRects::kMost;
  int width_ = 0;
  int height_ = 0;
  std::array<Rect, kMostRects> drawn_{};
  int drawnCount_ = 0;
  // The pixels beneath, rectangle after rectangle, row after row.
  std::vector<std::uint32_t> beneath_;
};

}  // namespace vellora
