#include "render/ResamplerBilinear.h"

#include <cstddef>

#include "render/ResamplerArithmetic.h"

namespace vellora {
namespace {

// Each channel of (a * weight + b * (256 - weight)) / 256, rounded down. Two channels at a time:
// a channel's sum stays below 65536, so it never carries into its neighbour.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int weight) {
  const auto wa = static_cast<std::uint32_t>(weight);
  const std::uint32_t wb = 256 - wa;
  const std::uint32_t blueRed = ((a & 0x00FF00FFu) * wa + (b & 0x00FF00FFu) * wb) >> 8;
  const std::uint32_t greenAlpha = ((a >> 8) & 0x00FF00FFu) * wa + ((b >> 8) & 0x00FF00FFu) * wb;
  return (blueRed & 0x00FF00FFu) | (greenAlpha & 0xFF00FF00u);
}

}  // namespace

std::vector<BilinearTap> BuildBilinearTaps(int sourceSize, int targetSize) {
  const std::int64_t source = sourceSize;
  const std::int64_t target = targetSize;
  // The position of destination pixel x is ((2x + 1) * source - target) / (2 * target), clamped
  // to [0, source - 1].
  const std::int64_t twiceTarget = 2 * target;
  std::vector<BilinearTap> taps(targetSize);
  for (std::int64_t x = 0; x < target; ++x) {
    const std::int64_t position = (2 * x + 1) * source - target;
    BilinearTap& tap = taps[x];
    if (position <= 0) {
      tap = {0, 256};
    } else if (position >= (source - 1) * twiceTarget) {
      tap = {sourceSize - 1, 256};
    } else {
      const std::int64_t index = position / twiceTarget;
      const std::int64_t rest = position - index * twiceTarget;
      tap = {static_cast<int>(index),
             static_cast<int>(256 - RoundHalfEven(256 * rest, twiceTarget))};
    }
  }
  // The last source pixel has no right neighbour: the taps that start on it move one to the left.
  for (auto tap = taps.rbegin(); tap != taps.rend() && tap->index == sourceSize - 1; ++tap) {
    *tap = {sourceSize - 2, 0};
  }
  return taps;
}

void BilinearSampling::Stretch(const Bitmap32& source, Bitmap32& target) {
  const int width = target.Width();
  columnTaps_ = &columns_.For(source.Width(), width, BuildBilinearTaps);
  const std::vector<BilinearTap>& rowTaps =
      rows_.For(source.Height(), target.Height(), BuildBilinearTaps);
  blended_.resize(2 * static_cast<std::size_t>(width));
  blendedRows_[0] = blendedRows_[1] = -1;

  for (int y = 0; y < target.Height(); ++y) {
    const BilinearTap& rowTap = rowTaps[y];
    const std::uint32_t* top = BlendedRow(source, rowTap.index);
    const std::uint32_t* bottom = BlendedRow(source, rowTap.index + 1);
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < width; ++x) out[x] = Blend(top[x], bottom[x], rowTap.weight);
  }
}

const std::uint32_t* BilinearSampling::BlendedRow(const Bitmap32& source, int y) {
  const int slot = y % 2;
  std::uint32_t* const row = blended_.data() + slot * columnTaps_->size();
  if (blendedRows_[slot] == y) return row;
  blendedRows_[slot] = y;

  const std::uint32_t* pixels = source.Row(y);
  std::uint32_t* out = row;
  for (const BilinearTap& tap : *columnTaps_) {
    *out++ = Blend(pixels[tap.index], pixels[tap.index + 1], tap.weight);
  }
  return row;
}

}  // namespace vellora
