#pragma once

// How close a magnified picture is to the same picture rendered at the larger size: the
// structural similarity, the width of its edges and the ink it gains or loses.

#include <optional>
#include <vector>

#include "render/Bitmap32.h"

namespace vellora::fidelity {

// One level per pixel, 0 to 255 (or beyond, where a resampler overshoots), rows top to bottom.
struct GreyImage {
  GreyImage() = default;
  GreyImage(int width, int height, double level = 0)
      : Width(width), Height(height), Levels(static_cast<std::size_t>(width) * height, level) {}
  double& At(int x, int y) { return Levels[static_cast<std::size_t>(y) * Width + x]; }
  double At(int x, int y) const { return Levels[static_cast<std::size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<double> Levels;
};

// The pixels [Left, Right) x [Top, Bottom).
struct Box {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The luma of each pixel, 0.299 R + 0.587 G + 0.114 B: a grey pixel keeps its level.
GreyImage Luma(const Bitmap32& image);

// The picture reduced to width x height, each pixel the mean of the area it covers: a pixel of
// the input that lies partly in it counts by the part that does.
GreyImage AreaAverage(const GreyImage& image, int width, int height);

// The mean of |a - b| over the box.
double MeanAbsoluteDifference(const GreyImage& a, const GreyImage& b, const Box& box);

// The structural similarity of two pictures of one size, averaged over the box: local means,
// variances and covariance under a Gaussian window of sigma 1.5 (11 x 11, weighed again where it
// passes the picture's edge), with the constants (0.01 x 255)^2 and (0.03 x 255)^2. 1 for equal
// pictures.
double Ssim(const GreyImage& a, const GreyImage& b, const Box& box);

// The mean 10-90% width, in pixels, of the edges in the box's rows and columns: each rise from
// at most 10% of the way from paper to ink to at least 90% (or the fall back), the crossings
// placed between pixels by linear interpolation. Nothing when no edge goes all the way, as in a
// flat picture.
std::optional<double> EdgeWidth(const GreyImage& image, const Box& box, double paper, double ink);

// The ink a magnification gains or loses: the output averaged back down to the input's size,
// against the input, as the mean absolute difference in levels over the input's box.
double InkError(const GreyImage& input, const GreyImage& output, const Box& inputBox);

}  // namespace vellora::fidelity
