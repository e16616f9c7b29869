#pragma once

// The kernels of kernel resampling, and the weight each gives a source pixel at a given distance
// from the centre of a destination pixel.

#include <cstdint>

namespace vellora {

enum class Kernel { Box, Triangle, Spline, Lanczos };

// How far the kernel reaches, in source pixels, before a reduction widens it.
int KernelRadius(Kernel kernel);

// numerator / denominator, the denominator positive.
struct ExactRatio {
  std::int64_t numerator;
  std::int64_t denominator;
};

// round(256 * scale * K(distance)), halves to the even neighbour: a source pixel's weight in
// units of 1/256. The distance is in kernel units (source pixels times the reduction factor),
// and scale is the reduction factor, or 1 where the direction does not reduce. Box and triangle
// weights are computed exactly; spline and Lanczos weights in double precision, with every
// operation rounded to double, so the same on every platform.
int KernelWeight(Kernel kernel, ExactRatio distance, ExactRatio scale);

}  // namespace vellora
