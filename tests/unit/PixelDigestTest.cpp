// The digest by which a frame tells a still screen: any one pixel changed changes it.

#include <gtest/gtest.h>

#include <vector>

#include "render/FrameInputs.h"

namespace vellora {
namespace {

TEST(PixelDigest, OnePixelChangedAnywhereChangesIt) {
  // 8 pixels go through the lanes a time; the last 3 of 19 are the tail.
  std::vector<std::uint32_t> pixels(19);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u + 977u * i;
  const std::uint64_t digest = PixelDigest(pixels);
  EXPECT_EQ(PixelDigest(std::vector<std::uint32_t>(pixels)), digest);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    for (const std::uint32_t flip : {1u, 0x80000000u}) {
      SCOPED_TRACE(testing::Message() << "pixel " << i << " ^ " << flip);
      std::vector<std::uint32_t> changed = pixels;
      changed[i] ^= flip;
      EXPECT_NE(PixelDigest(changed), digest);
    }
  }
  std::vector<std::uint32_t> swapped = pixels;
  std::swap(swapped[0], swapped[2]);
  EXPECT_NE(PixelDigest(swapped), digest) << "two pixels in another lane's place";
  EXPECT_NE(PixelDigest(std::span(pixels).first(18)), digest) << "a pixel fewer";
}

}  // namespace
}  // namespace vellora
