#include "render/ResamplerKernelSampling.h"

#include <algorithm>
#include <cstddef>

namespace vellora {
namespace {

std::int32_t Channel(std::uint32_t pixel, int shift) {
  return static_cast<std::int32_t>((pixel >> shift) & 0xFF);
}

// The floor of sum / 65536 (C++20 shifts negative numbers arithmetically), clamped: Lanczos and
// spline weights can overshoot, and so can corrected weights of a strong reduction.
std::uint32_t Settle(std::int32_t sum) {
  return static_cast<std::uint32_t>(std::clamp(sum >> 16, 0, 255));
}

}  // namespace

// Every sum fits 32 bits: the absolute weights of one destination pixel in one direction add up
// to less than 800, the most being a box reduction beyond 256:1 (up to 511 taps of 1 and a middle
// tap near -256), so no sum reaches 255 * 800 * 800 < 2^28.
void KernelSampling::Stretch(const Bitmap32& source, Bitmap32& target) {
  const int width = target.Width();
  const auto build = [this](int sourceSize, int targetSize) {
    return BuildTapTable(kernel_, sourceSize, targetSize);
  };
  columnTaps_ = &columns_.For(source.Width(), width, build);
  const TapTable& rowTaps = rows_.For(source.Height(), target.Height(), build);
  const std::size_t rowLength = 4 * static_cast<std::size_t>(width);
  filtered_.resize(rowLength * rowTaps.widest);
  filteredRows_.assign(rowTaps.widest, -1);
  channels_.resize(4 * static_cast<std::size_t>(source.Width()));
  sums_.resize(rowLength);

  for (int y = 0; y < target.Height(); ++y) {
    const TapSpan& span = rowTaps.spans[y];
    const std::int32_t* weights = rowTaps.weights.data() + span.weightsAt;
    const std::int32_t* row = FilteredRow(source, span.first);
    for (std::size_t i = 0; i < rowLength; ++i) sums_[i] = weights[0] * row[i];
    for (int k = 1; k < span.count; ++k) {
      const std::int32_t weight = weights[k];
      row = FilteredRow(source, span.first + k);
      for (std::size_t i = 0; i < rowLength; ++i) sums_[i] += weight * row[i];
    }
    std::uint32_t* out = target.Row(y);
    for (int x = 0; x < width; ++x) {
      const std::int32_t* sum = sums_.data() + 4 * static_cast<std::size_t>(x);
      out[x] = Settle(sum[0]) | Settle(sum[1]) << 8 | Settle(sum[2]) << 16 | Settle(sum[3]) << 24;
    }
  }
}

const std::int32_t* KernelSampling::FilteredRow(const Bitmap32& source, int y) {
  const std::size_t slot = static_cast<std::size_t>(y) % filteredRows_.size();
  std::int32_t* const row = filtered_.data() + slot * 4 * columnTaps_->spans.size();
  if (filteredRows_[slot] == y) return row;
  filteredRows_[slot] = y;

  const std::uint32_t* pixels = source.Row(y);
  for (std::size_t x = 0; x < channels_.size() / 4; ++x) {
    channels_[4 * x] = Channel(pixels[x], 0);
    channels_[4 * x + 1] = Channel(pixels[x], 8);
    channels_[4 * x + 2] = Channel(pixels[x], 16);
    channels_[4 * x + 3] = Channel(pixels[x], 24);
  }
  std::int32_t* sums = row;
  for (const TapSpan& span : columnTaps_->spans) {
    const std::int32_t* channel = channels_.data() + 4 * static_cast<std::size_t>(span.first);
    const std::int32_t* weights = columnTaps_->weights.data() + span.weightsAt;
    std::int32_t blue = 0;
    std::int32_t green = 0;
    std::int32_t red = 0;
    std::int32_t alpha = 0;
    for (int k = 0; k < span.count; ++k, channel += 4) {
      blue += weights[k] * channel[0];
      green += weights[k] * channel[1];
      red += weights[k] * channel[2];
      alpha += weights[k] * channel[3];
    }
    sums[0] = blue;
    sums[1] = green;
    sums[2] = red;
    sums[3] = alpha;
    sums += 4;
  }
  return row;
}

}  // namespace vellora
