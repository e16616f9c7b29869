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
// tap near -256), so no sum reaches 255 * 800 * 800 < 2^28. The same bound keeps every weight
// within 16 bits, as the vector steps need.
void KernelSampling::Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) {
  const int width = target.Width();
  const auto buildColumns = [this](int sourceSize, int targetSize) {
    ColumnTaps columns{.taps = BuildTapTable(kernel_, sourceSize, targetSize), .paired = {}};
    if (steps_ != nullptr) columns.paired = PairTaps(columns.taps);
    return columns;
  };
  const auto buildRows = [this](int sourceSize, int targetSize) {
    return BuildTapTable(kernel_, sourceSize, targetSize);
  };
  columnTaps_ = &columns_.For(source.Width(), width, buildColumns);
  const TapTable& rowTaps = rows_.For(source.Height(), target.Height(), buildRows);
  const std::size_t rowLength = 4 * static_cast<std::size_t>(width);
  filtered_.resize(rowLength * rowTaps.widest);
  filteredRows_.assign(rowTaps.widest, -1);
  sums_.resize(rowLength);
  if (steps_ != nullptr) {
    BlendVector(rowTaps, source, target, rowBegin, rowEnd);
  } else {
    BlendPlain(rowTaps, source, target, rowBegin, rowEnd);
  }
}

void KernelSampling::BlendPlain(const TapTable& rowTaps, const Bitmap32& source, Bitmap32& target,
                                int rowBegin, int rowEnd) {
  const int width = target.Width();
  const std::size_t rowLength = sums_.size();
  channels_.resize(4 * static_cast<std::size_t>(source.Width()));
  for (int y = rowBegin; y < rowEnd; ++y) {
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

// Each destination row blends its filtered rows in one pass that also settles the pixels.
void KernelSampling::BlendVector(const TapTable& rowTaps, const Bitmap32& source, Bitmap32& target,
                                 int rowBegin, int rowEnd) {
  pairs_.resize(PairedRowLength(source.Width(), columnTaps_->paired.pairs));
  blended_.resize(rowTaps.widest);
  for (int y = rowBegin; y < rowEnd; ++y) {
    const TapSpan& span = rowTaps.spans[y];
    for (int k = 0; k < span.count; ++k) blended_[k] = FilteredRow(source, span.first + k);
    steps_->blendRows(blended_.data(), rowTaps.weights.data() + span.weightsAt, span.count,
                      target.Width(), sums_.data(), target.Row(y));
  }
}

const std::int32_t* KernelSampling::FilteredRow(const Bitmap32& source, int y) {
  const std::size_t slot = static_cast<std::size_t>(y) % filteredRows_.size();
  std::int32_t* const row = filtered_.data() + slot * sums_.size();
  if (filteredRows_[slot] == y) return row;
  filteredRows_[slot] = y;
  if (steps_ != nullptr) {
    steps_->pairPixels(source.Row(y), source.Width(), pairs_.data());
    steps_->filterRow(pairs_.data(), columnTaps_->paired, row);
  } else {
    FilterPlain(source.Row(y), row);
  }
  return row;
}

void KernelSampling::FilterPlain(const std::uint32_t* pixels, std::int32_t* sums) {
  for (std::size_t x = 0; x < channels_.size() / 4; ++x) {
    channels_[4 * x] = Channel(pixels[x], 0);
    channels_[4 * x + 1] = Channel(pixels[x], 8);
    channels_[4 * x + 2] = Channel(pixels[x], 16);
    channels_[4 * x + 3] = Channel(pixels[x], 24);
  }
  for (const TapSpan& span : columnTaps_->taps.spans) {
    const std::int32_t* channel = channels_.data() + 4 * static_cast<std::size_t>(span.first);
    const std::int32_t* weights = columnTaps_->taps.weights.data() + span.weightsAt;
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
}

}  // namespace vellora
