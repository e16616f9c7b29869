#include "render/ResamplerSharpText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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
  pairLow_.resize(sourceBytes);
  pairHigh_.resize(sourceBytes);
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
  const std::size_t bytes = columnLow_.size();
  // Over the rows: the lowest and highest of each channel of each source column.
  const int firstRow = std::max(cellRow - 1, 0);
  const int lastRow = std::min(cellRow + 2, source.Height() - 1);
  const auto* first = reinterpret_cast<const std::uint8_t*>(source.Row(firstRow));
  std::memcpy(columnLow_.data(), first, bytes);
  std::memcpy(columnHigh_.data(), first, bytes);
  for (int y = firstRow + 1; y <= lastRow; ++y) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(source.Row(y));
    for (std::size_t i = 0; i < bytes; ++i) {
      columnLow_[i] = std::min(columnLow_[i], row[i]);
      columnHigh_[i] = std::max(columnHigh_[i], row[i]);
    }
  }
  // Over pairs of neighbouring columns, then over the two pairs that make each cell's window of
  // the columns from the one before the cell to the second after it, within the source.
  const std::size_t pairs = bytes > 4 ? bytes - 4 : bytes;
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::size_t next = bytes > 4 ? i + 4 : i;
    pairLow_[i] = std::min(columnLow_[i], columnLow_[next]);
    pairHigh_[i] = std::max(columnHigh_[i], columnHigh_[next]);
  }
  const std::size_t cells = cellLow_.size();
  std::uint8_t* low = Bytes(cellLow_);
  std::uint8_t* high = Bytes(cellHigh_);
  std::uint8_t* weight = Bytes(cellWeight_);
  for (std::size_t cell = 0; cell < cells; ++cell) {
    const std::size_t before = 4 * (cell > 0 ? cell - 1 : 0);
    const std::size_t after = 4 * std::min(cell + 1, cells - 1);
    for (int c = 0; c < 4; ++c) {
      const std::size_t i = 4 * cell + c;
      low[i] = std::min(pairLow_[before + c], pairLow_[after + c]);
      high[i] = std::max(pairHigh_[before + c], pairHigh_[after + c]);
      const int contrast =
          std::clamp(high[i] - low[i] - kSharpContrastFloor, 0, kSharpContrastRamp);
      weight[i] = static_cast<std::uint8_t>(contrast * 128 / kSharpContrastRamp);
    }
  }
  // For each destination column, its cell's.
  for (std::size_t x = 0; x < low_.size(); ++x) {
    const auto cell = static_cast<std::size_t>((*columns_)[x]);
    low_[x] = cellLow_[cell];
    high_[x] = cellHigh_[cell];
    weight_[x] = cellWeight_[cell];
  }
}

}  // namespace vellora
