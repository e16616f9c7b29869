#include "render/ResamplerSharpText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "render/ResamplerArithmetic.h"

namespace vellora {
namespace {

// The cell of each destination pixel of a direction: the source pixel at or before its centre's
// position (i + 1/2) * source / target - 1/2, at most the last but one, so that the cell and the
// pixel after it lie in the source.
std::vector<int> CellsOf(int sourceSize, int targetSize) {
  std::vector<int> cells(static_cast<std::size_t>(targetSize));
  const int last = std::max(sourceSize - 2, 0);
  for (int i = 0; i < targetSize; ++i) {
    const std::int64_t position =
        FloorDiv((2 * static_cast<std::int64_t>(i) + 1) * sourceSize - targetSize,
                 2 * static_cast<std::int64_t>(targetSize));
    cells[static_cast<std::size_t>(i)] =
        static_cast<int>(std::clamp<std::int64_t>(position, 0, last));
  }
  return cells;
}

std::uint8_t* Bytes(std::vector<std::uint32_t>& pixels) {
  return reinterpret_cast<std::uint8_t*>(pixels.data());
}

// The zooms Sharp text steepens, per direction, as fractions target / source: from 5/4 to 8.
// Outside them it gives Kernel Lanczos' bytes.
bool Steepens(int sourceSize, int targetSize) {
  return 4 * static_cast<std::int64_t>(targetSize) >= 5 * static_cast<std::int64_t>(sourceSize) &&
         targetSize <= 8 * static_cast<std::int64_t>(sourceSize);
}

// The steepness of the ramp for a zoom of targetSize / sourceSize, in sixteenths: the zoom,
// rounded, at most kSharpSteepnessLimit. A ramp as steep as the zoom fades an edge that Lanczos
// spreads over about zoom pixels over about one.
int Steepness(int sourceSize, int targetSize) {
  const std::int64_t steepness =
      RoundHalfEven(16 * static_cast<std::int64_t>(targetSize), sourceSize);
  return static_cast<int>(std::min<std::int64_t>(steepness, kSharpSteepnessLimit));
}

}  // namespace

void SharpTextSampling::Stretch(const Bitmap32& source, Bitmap32& target, int rowBegin,
                                int rowEnd) {
  lanczos_.Stretch(source, target, rowBegin, rowEnd);
  if (Steepens(source.Width(), target.Width()) && Steepens(source.Height(), target.Height())) {
    Steepen(source, target, rowBegin, rowEnd);
  }
}

void SharpTextSampling::Steepen(const Bitmap32& source, Bitmap32& target, int rowBegin,
                                int rowEnd) {
  const int width = target.Width();
  const std::vector<int>& rowCells = rowCells_.For(source.Height(), target.Height(), CellsOf);
  columns_ = &columnCells_.For(source.Width(), width, CellsOf);
  const std::size_t sourceBytes = 4 * static_cast<std::size_t>(source.Width());
  columnLow_.resize(sourceBytes);
  columnHigh_.resize(sourceBytes);
  const std::size_t cells = static_cast<std::size_t>(std::max(source.Width() - 1, 1));
  cellLow_.resize(cells);
  cellHigh_.resize(cells);
  cellWeight_.resize(cells);
  low_.resize(static_cast<std::size_t>(width));
  high_.resize(static_cast<std::size_t>(width));
  weight_.resize(static_cast<std::size_t>(width));
  const int steepness =
      std::min(Steepness(source.Width(), width), Steepness(source.Height(), target.Height()));
  levelsRow_ = -1;
  for (int y = rowBegin; y < rowEnd; ++y) {
    const int cellRow = rowCells[static_cast<std::size_t>(y)];
    if (cellRow != levelsRow_) MakeLevels(source, cellRow);
    steps_->steepenRow(reinterpret_cast<std::uint8_t*>(target.Row(y)), Bytes(low_), Bytes(high_),
                       Bytes(weight_), 4 * static_cast<std::size_t>(width), steepness);
  }
}

void SharpTextSampling::MakeLevels(const Bitmap32& source, int cellRow) {
  levelsRow_ = cellRow;
  // The rows from the one before the cell to the second after it, within the source.
  const int firstRow = std::max(cellRow - 1, 0);
  const int lastRow = std::min(cellRow + 2, source.Height() - 1);
  std::array<const std::uint8_t*, 4> rows{};
  for (int y = firstRow; y <= lastRow; ++y) {
    rows[static_cast<std::size_t>(y - firstRow)] =
        reinterpret_cast<const std::uint8_t*>(source.Row(y));
  }
  steps_->spanRows(rows.data(), lastRow - firstRow + 1, columnLow_.size(), columnLow_.data(),
                   columnHigh_.data());
  steps_->spanCells(columnLow_.data(), columnHigh_.data(), source.Width(), Bytes(cellLow_),
                    Bytes(cellHigh_), Bytes(cellWeight_));
  // For each destination column, its cell's.
  for (std::size_t x = 0; x < low_.size(); ++x) {
    const auto cell = static_cast<std::size_t>((*columns_)[x]);
    low_[x] = cellLow_[cell];
    high_[x] = cellHigh_[cell];
    weight_[x] = cellWeight_[cell];
  }
}

}  // namespace vellora
