#pragma once

// A per-direction table that depends only on the direction's source and target sizes: kept
// between frames and rebuilt only when a size changes.

namespace vellora {

template <typename Table>
class AxisTableCache {
 public:
  // build(sourceSize, targetSize) makes the table.
  template <typename Build>
  const Table& For(int sourceSize, int targetSize, Build build) {
    if (sourceSize != sourceSize_ || targetSize != targetSize_) {
      table_ = build(sourceSize, targetSize);
      sourceSize_ = sourceSize;
      targetSize_ = targetSize;
    }
    return table_;
  }

 private:
  int sourceSize_ = 0;
  int targetSize_ = 0;
  Table table_;
};

}  // namespace vellora
