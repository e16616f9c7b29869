/*
 * Bilinear stretching in two passes: each source row a target row needs is blended horizontally
 * once by the cached column plan into one of two slots, then each target row blends its two slots
 * vertically with its row tap's weight.
 */
#include "render/ResamplerBilinear.h"

#include <cstddef>

namespace vellora {

void BilinearSampling::Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) {
  const int width = target.Width();
  columnPlan_ = &columns_.For(source.Width(), width, BuildBilinearColumns);
  const std::vector<BilinearTap>& rowTaps =
      rowTaps_.For(source.Height(), target.Height(), BuildBilinearTaps);
  blended_.resize(2 * static_cast<std::size_t>(width));
  // Slots are emptied on every call, since the source's pixels may differ from the last call's.
  blendedRows_[0] = blendedRows_[1] = -1;

  for (int y = rowBegin; y < rowEnd; ++y) {
    const BilinearTap& rowTap = rowTaps[y];
    const std::uint32_t* top = BlendedRow(source, rowTap.index);
    const std::uint32_t* bottom = BlendedRow(source, rowTap.index + 1);
    rows_.vertical(top, bottom, rowTap.weight, target.Row(y), width);
  }
}

const std::uint32_t* BilinearSampling::BlendedRow(const Bitmap32& source, int y) {
  const int slot = y % 2;
  std::uint32_t* const row = blended_.data() + slot * columnPlan_->taps.size();
  if (blendedRows_[slot] == y) return row;
  blendedRows_[slot] = y;
  rows_.horizontal(source.Row(y), *columnPlan_, row);
  return row;
}

}  // namespace vellora
