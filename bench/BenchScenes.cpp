/*
 * Formats the case names from sizes and thread counts; a stretch joins its source and target sizes
 * with "to".
 */
#include "BenchScenes.h"

namespace vellora::bench {

std::string SizeName(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

std::string ThreadsName(int threads) { return "threads:" + std::to_string(threads); }

std::string StretchName(const Stretch& stretch) {
  return SizeName(stretch.SourceWidth, stretch.SourceHeight) + "to" +
         SizeName(stretch.TargetWidth, stretch.TargetHeight);
}

}  // namespace vellora::bench
