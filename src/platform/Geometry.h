#pragma once

#include <cstdint>

namespace vellora {

// Screen coordinates of the virtual screen: may be negative on multi-monitor desktops.
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Right and Bottom are exclusive.
struct Rect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  static constexpr Rect FromSize(std::int32_t left, std::int32_t top, std::int32_t width,
                                 std::int32_t height) {
    return {left, top, left + width, top + height};
  }
  constexpr std::int32_t Width() const { return Right - Left; }
  constexpr std::int32_t Height() const { return Bottom - Top; }
  constexpr bool Contains(Point p) const {
    return Left <= p.X && p.X < Right && Top <= p.Y && p.Y < Bottom;
  }
  constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part that both rectangles cover; Empty() when there is none.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
          a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
}

}  // namespace vellora
