#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "snapshot/SnapshotFiles.h"

// The encoders with the libjpeg cross-compiled for Windows, linked statically into the program.
namespace vellora {
namespace {

TEST(SnapshotFilesTest, JpegIsAWholeFile) {
  Bitmap32 image(20, 12);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) image.At(x, y) = (x * 12u) << 16 | (y * 20u) << 8;
  }
  const std::string file = EncodeJpeg(image, 80);
  ASSERT_GT(file.size(), 4u);
  EXPECT_EQ(file.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(file.substr(6, 5), std::string("JFIF\0", 5));
  EXPECT_EQ(file.substr(file.size() - 2), "\xFF\xD9");
}

// libjpeg's failure jumps back through its own frames, which must work with this target's
// unwinding.
TEST(SnapshotFilesTest, JpegFailureIsAnException) {
  EXPECT_THROW(EncodeJpeg(Bitmap32(65501, 1), 75), std::runtime_error);
  EXPECT_EQ(EncodeJpeg(Bitmap32(2, 2), 75).substr(0, 2), "\xFF\xD8");
}

}  // namespace
}  // namespace vellora
