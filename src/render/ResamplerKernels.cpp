#include "render/ResamplerKernels.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "render/ResamplerArithmetic.h"

// The x87 unit keeps intermediate results in extended precision and would round a spline or
// Lanczos weight differently now and then; the 32-bit build computes doubles with SSE2 instead
// (-msse2 -mfpmath=sse), as every 64-bit build does.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round every operation to double");

namespace vellora {
namespace {

// sin(pi u) for 0 <= u < 3, from its Taylor series around 0 after reducing u to [-1/2, 1/2]
// with exact steps. The library sine may differ in the last place between C runtimes; this one
// is the same everywhere. Terms up to u^21: the first one left out stays below 1.3e-18.
double SinPi(double u) {
  // Sterbenz's lemma makes both subtractions exact.
  double x = u > 1 ? u - 2 : u;
  if (x > 0.5) {
    x = 1 - x;
  } else if (x < -0.5) {
    x = -1 - x;
  }
  // (-1)^k pi^(2k+1) / (2k+1)!, for k = 10 down to 0.
  static constexpr double kTaylor[] = {
      5.392664662608129e-10,   -2.2948428997269873e-08, 7.952054001475513e-07,
      -2.1915353447830217e-05, 0.00046630280576761255,  -0.0073704309457143504,
      0.08214588661112823,     -0.5992645293207921,     2.5501640398773455,
      -5.16771278004997,       3.141592653589793,
  };
  const double square = x * x;
  double sum = 0;
  for (double coefficient : kTaylor) sum = sum * square + coefficient;
  return x * sum;
}

constexpr double kPiSquared = 9.869604401089358;

// Rounds to the nearest integer, halves to the even neighbour, without depending on the rounding
// mode as std::nearbyint would.
int RoundedWeight(double weight) {
  const double floor = std::floor(weight);
  const double rest = weight - floor;
  const int whole = static_cast<int>(floor);
  return rest > 0.5 || (rest == 0.5 && whole % 2 != 0) ? whole + 1 : whole;
}

int SplineWeight(std::int64_t offset, std::int64_t unit, ExactRatio scale) {
  if (offset >= 2 * unit) return 0;
  const double t = static_cast<double>(offset) / static_cast<double>(unit);
  double kernel = 0;
  if (offset < unit) {
    // 2/3 - t^2 + t^3 / 2 with a single division.
    kernel = (4 + t * t * (3 * t - 6)) / 6;
  } else {
    const double rest = 2 - t;
    kernel = rest * rest * rest / 6;
  }
  const double weight =
      kernel * static_cast<double>(256 * scale.numerator) / static_cast<double>(scale.denominator);
  return RoundedWeight(weight);
}

int LanczosWeight(std::int64_t offset, std::int64_t unit, ExactRatio scale) {
  if (offset >= 3 * unit) return 0;
  double kernel = 1;
  if (offset != 0) {
    const double t = static_cast<double>(offset) / static_cast<double>(unit);
    const double third = static_cast<double>(offset) / static_cast<double>(3 * unit);
    kernel = 3 * SinPi(t) * SinPi(third) / (kPiSquared * (t * t));
  }
  const double weight =
      kernel * static_cast<double>(256 * scale.numerator) / static_cast<double>(scale.denominator);
  return RoundedWeight(weight);
}

}  // namespace

int KernelRadius(Kernel kernel) {
  static constexpr int kRadius[] = {1, 1, 2, 3};
  return kRadius[static_cast<int>(kernel)];
}

int KernelWeight(Kernel kernel, ExactRatio distance, ExactRatio scale) {
  // Every kernel is even, so only the size of the distance matters.
  const std::int64_t offset = std::abs(distance.numerator);
  const std::int64_t unit = distance.denominator;
  if (kernel == Kernel::Box) {
    // 1 on the closed interval [-1/2, 1/2].
    if (2 * offset > unit) return 0;
    return static_cast<int>(RoundHalfEven(256 * scale.numerator, scale.denominator));
  }
  if (kernel == Kernel::Triangle) {
    if (offset >= unit) return 0;
    return static_cast<int>(
        RoundHalfEven(256 * scale.numerator * (unit - offset), scale.denominator * unit));
  }
  if (kernel == Kernel::Spline) return SplineWeight(offset, unit, scale);
  return LanczosWeight(offset, unit, scale);
}

}  // namespace vellora
