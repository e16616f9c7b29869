/*
 * Computes the bench's picture measures on greyscale levels: luma of a 32-bit bitmap,
 * area-averaged shrinking, mean absolute difference over a box, a Gaussian-windowed SSIM, the mean
 * 10-90% edge width and the ink error. Ssim builds five planes (a, b, a², b², ab) over the box
 * plus a margin and blurs each with a separable window, then scores only the box's pixels.
 * EdgeWidth scans every row and column of the box with levels scaled so paper is 0 and ink 1.
 * InkError shrinks the magnified output back to the input's size before comparing.
 */
#include "FidelityMeasures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellora::fidelity {
namespace {

// An 11-tap window per axis.
constexpr int kRadius = 5;
constexpr double kSigma = 1.5;

std::array<double, 2 * kRadius + 1> GaussianWeights() {
  std::array<double, 2 * kRadius + 1> weights{};
  for (int i = -kRadius; i <= kRadius; ++i) {
    // Left unnormalised, with a centre weight of 1 and about 0.0039 at ±5; Blur divides by the sum
    // of the weights it uses.
    weights[i + kRadius] = std::exp(-(i * i) / (2 * kSigma * kSigma));
  }
  return weights;
}

// The Gaussian mean of each pixel of a w x h picture, the window's weights scaled to sum to 1
// over the pixels it finds.
std::vector<double> Blur(const std::vector<double>& levels, int w, int h) {
  static const std::array<double, 2 * kRadius + 1> weights = GaussianWeights();
  std::vector<double> across(levels.size()), result(levels.size());
  const auto pass = [&](const std::vector<double>& from, std::vector<double>& to, int length,
                        int lines, std::size_t step, std::size_t lineStep) {
    for (int line = 0; line < lines; ++line) {
      for (int i = 0; i < length; ++i) {
        double sum = 0, weight = 0;
        // Near an edge the window is cut short: at i = 0 only k = 0..5 are taken, and the division
        // below rescales those six weights to sum to 1.
        for (int k = std::max(-kRadius, -i); k <= std::min(kRadius, length - 1 - i); ++k) {
          sum += weights[k + kRadius] * from[line * lineStep + (i + k) * step];
          weight += weights[k + kRadius];
        }
        to[line * lineStep + i * step] = sum / weight;
      }
    }
  };
  // First along each row (step 1, rows w apart), then along each column of that result (step w,
  // columns 1 apart).
  pass(levels, across, w, h, 1, w);
  pass(across, result, h, w, w, 1);
  return result;
}

// The transitions of one line of levels, already scaled so that paper is 0 and ink 1: adds the
// width of each rise from <= 0.1 to >= 0.9 to `widths`.
void AddRises(const std::vector<double>& t, std::vector<double>& widths) {
  // The last index at or below 0.1; reset after a rise, so each rise is counted once.
  int low = -1;
  for (int i = 0; i < static_cast<int>(t.size()); ++i) {
    if (t[i] <= 0.1) {
      low = i;
    } else if (t[i] >= 0.9 && low >= 0) {
      // t[low + 1] is above 0.1, or low would have moved on, and t[i - 1] is below 0.9, or the
      // rise would have ended there, so neither division is by zero. For t = 0, 0.05, 0.5, 0.95:
      // x10 = 1.11, x90 = 2.89, width 1.78.
      const double x10 = low + (0.1 - t[low]) / (t[low + 1] - t[low]);
      const double x90 = (i - 1) + (0.9 - t[i - 1]) / (t[i] - t[i - 1]);
      widths.push_back(x90 - x10);
      low = -1;
    }
  }
}

}  // namespace

GreyImage Luma(const Bitmap32& image) {
  GreyImage luma(image.Width(), image.Height());
  for (std::size_t i = 0; i < luma.Levels.size(); ++i) {
    const std::uint32_t pixel = image.Pixels()[i];
    luma.Levels[i] =
        0.299 * (pixel >> 16 & 0xFF) + 0.587 * (pixel >> 8 & 0xFF) + 0.114 * (pixel & 0xFF);
  }
  return luma;
}

GreyImage AreaAverage(const GreyImage& image, int width, int height) {
  // Per axis, the weight of each input pixel in each output pixel.
  const auto weights = [](int from, int to) {
    std::vector<std::vector<std::pair<int, double>>> taps(to);
    // Each output pixel spans `scale` input pixels; dividing each overlap by it makes the weights
    // sum to 1. From 3 to 2, output 0 spans [0, 1.5): pixel 0 weighs 0.667, pixel 1 0.333.
    const double scale = static_cast<double>(from) / to;
    for (int o = 0; o < to; ++o) {
      const double begin = o * scale, end = (o + 1) * scale;
      for (int i = static_cast<int>(begin); i < from && i < end; ++i) {
        const double overlap = std::min<double>(end, i + 1) - std::max<double>(begin, i);
        if (overlap > 0) taps[o].emplace_back(i, overlap / scale);
      }
    }
    return taps;
  };
  const auto across = weights(image.Width, width), down = weights(image.Height, height);
  GreyImage rows(width, image.Height), result(width, height);
  // Shrinks the width first, then the height of that result.
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const auto& [i, weight] : across[x]) rows.At(x, y) += weight * image.At(i, y);
    }
  }
  for (int y = 0; y < height; ++y) {
    for (const auto& [i, weight] : down[y]) {
      for (int x = 0; x < width; ++x) result.At(x, y) += weight * rows.At(x, i);
    }
  }
  return result;
}

double MeanAbsoluteDifference(const GreyImage& a, const GreyImage& b, const Box& box) {
  double sum = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    for (int x = box.Left; x < box.Right; ++x) sum += std::abs(a.At(x, y) - b.At(x, y));
  }
  return sum / ((box.Right - box.Left) * (box.Bottom - box.Top));
}

double Ssim(const GreyImage& a, const GreyImage& b, const Box& box) {
  // The window reaches kRadius beyond the box; past the picture's edge it is weighed again, so
  // the part of the picture around the box gives the same figures as the whole.
  const int left = std::max(0, box.Left - kRadius), top = std::max(0, box.Top - kRadius);
  const int right = std::min(a.Width, box.Right + kRadius);
  const int bottom = std::min(a.Height, box.Bottom + kRadius);
  const int w = right - left, h = bottom - top;
  const std::size_t count = static_cast<std::size_t>(w) * h;
  std::vector<double> pa(count), pb(count), aa(count), bb(count), ab(count);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      pa[i] = a.At(left + x, top + y);
      pb[i] = b.At(left + x, top + y);
      aa[i] = pa[i] * pa[i];
      bb[i] = pb[i] * pb[i];
      ab[i] = pa[i] * pb[i];
    }
  }
  const std::vector<double> ma = Blur(pa, w, h), mb = Blur(pb, w, h), maa = Blur(aa, w, h),
                            mbb = Blur(bb, w, h), mab = Blur(ab, w, h);
  // Keep the ratios finite where means or variances are near zero, for levels from 0 to 255.
  constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
  double sum = 0;
  for (int y = box.Top; y < box.Bottom; ++y) {
    for (int x = box.Left; x < box.Right; ++x) {
      // The planes start at (left, top), not at the picture's origin.
      const std::size_t i = static_cast<std::size_t>(y - top) * w + (x - left);
      // Variance and covariance as E[x²] − E[x]² and E[xy] − E[x]E[y] over the weighted window.
      const double va = maa[i] - ma[i] * ma[i], vb = mbb[i] - mb[i] * mb[i];
      const double cov = mab[i] - ma[i] * mb[i];
      sum += (2 * ma[i] * mb[i] + c1) * (2 * cov + c2) /
             ((ma[i] * ma[i] + mb[i] * mb[i] + c1) * (va + vb + c2));
    }
  }
  return sum / ((box.Right - box.Left) * (box.Bottom - box.Top));
}

std::optional<double> EdgeWidth(const GreyImage& image, const Box& box, double paper, double ink) {
  std::vector<double> widths;
  const auto line = [&](int length, auto level) {
    std::vector<double> rising(length), falling(length);
    for (int i = 0; i < length; ++i) {
      rising[i] = (level(i) - paper) / (ink - paper);
      // The mirror of the scaled line, so that a fall from ink to paper is measured as a rise.
      falling[i] = 1 - rising[i];
    }
    AddRises(rising, widths);
    AddRises(falling, widths);
  };
  for (int y = box.Top; y < box.Bottom; ++y) {
    line(box.Right - box.Left, [&](int i) { return image.At(box.Left + i, y); });
  }
  for (int x = box.Left; x < box.Right; ++x) {
    line(box.Bottom - box.Top, [&](int i) { return image.At(x, box.Top + i); });
  }
  if (widths.empty()) return std::nullopt;
  double sum = 0;
  for (const double width : widths) sum += width;
  return sum / widths.size();
}

double InkError(const GreyImage& input, const GreyImage& output, const Box& inputBox) {
  // The error is taken at the small scale, over the input's own box.
  return MeanAbsoluteDifference(AreaAverage(output, input.Width, input.Height), input, inputBox);
}

}  // namespace vellora::fidelity
