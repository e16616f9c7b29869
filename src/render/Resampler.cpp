#include "render/Resampler.h"

#include <algorithm>

#include "render/ResamplerBilinear.h"
#include "render/ResamplerBoxAverage.h"
#include "render/ResamplerKernelSampling.h"
#include "render/ResamplerNearest.h"

namespace vellora {
namespace {

// What every resampler does alike: nothing for an empty bitmap, a plain copy for equal sizes.
class SizedResampler : public Resampler {
 public:
  void Stretch(const Bitmap32& source, Bitmap32& target) final {
    if (source.Empty() || target.Empty()) return;
    if (source.Width() == target.Width() && source.Height() == target.Height()) {
      std::ranges::copy(source.Pixels(), target.Pixels().begin());
      return;
    }
    Resample(source, target);
  }

 private:
  // Sizes differ in at least one direction; neither bitmap is empty.
  virtual void Resample(const Bitmap32& source, Bitmap32& target) = 0;
};

class NearestResampler final : public SizedResampler {
 public:
  explicit NearestResampler(SimdLevel level) : nearest_(level) {}

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) override {
    nearest_.Stretch(source, target);
  }

  NearestSampling nearest_;
};

// Bilinear needs two pixels in each direction.
bool BilinearFits(const Bitmap32& source) { return source.Width() > 1 && source.Height() > 1; }

class DraftResampler final : public SizedResampler {
 public:
  explicit DraftResampler(SimdLevel level)
      : boxes_(level), bilinear_(level), triangle_(Kernel::Triangle, level) {}

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) override {
    const bool enlarges = target.Width() > source.Width() || target.Height() > source.Height();
    if (!enlarges) {
      boxes_.Stretch(source, target);
    } else if (BilinearFits(source)) {
      bilinear_.Stretch(source, target);
    } else {
      triangle_.Stretch(source, target);
    }
  }

  BoxAveraging boxes_;
  BilinearSampling bilinear_;
  KernelSampling triangle_;
};

class LinearResampler final : public SizedResampler {
 public:
  explicit LinearResampler(SimdLevel level)
      : bilinear_(level), triangle_(Kernel::Triangle, level) {}

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) override {
    const bool enlargesBoth = target.Width() > source.Width() && target.Height() > source.Height();
    if (enlargesBoth && BilinearFits(source)) {
      bilinear_.Stretch(source, target);
    } else {
      triangle_.Stretch(source, target);
    }
  }

  BilinearSampling bilinear_;
  KernelSampling triangle_;
};

class KernelResampler final : public SizedResampler {
 public:
  KernelResampler(Kernel kernel, SimdLevel level) : kernel_(kernel, level) {}

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) override {
    kernel_.Stretch(source, target);
  }

  KernelSampling kernel_;
};

}  // namespace

ResamplerKind ResamplerFor(Quality quality) {
  switch (quality) {
    case Quality::Nearest:
      return ResamplerKind::Nearest;
    case Quality::Draft:
      return ResamplerKind::Draft;
    case Quality::Linear:
      return ResamplerKind::Linear;
    case Quality::KernelBox:
      return ResamplerKind::KernelBox;
    case Quality::KernelLinear:
      return ResamplerKind::KernelTriangle;
    case Quality::KernelSpline:
      return ResamplerKind::KernelSpline;
    case Quality::KernelLanczos:
      return ResamplerKind::KernelLanczos;
  }
  return ResamplerKind::Nearest;
}

std::unique_ptr<Resampler> MakeResampler(ResamplerKind kind, SimdLevel level) {
  switch (kind) {
    case ResamplerKind::Nearest:
      return std::make_unique<NearestResampler>(level);
    case ResamplerKind::Draft:
      return std::make_unique<DraftResampler>(level);
    case ResamplerKind::Linear:
      return std::make_unique<LinearResampler>(level);
    case ResamplerKind::KernelBox:
      return std::make_unique<KernelResampler>(Kernel::Box, level);
    case ResamplerKind::KernelTriangle:
      return std::make_unique<KernelResampler>(Kernel::Triangle, level);
    case ResamplerKind::KernelSpline:
      return std::make_unique<KernelResampler>(Kernel::Spline, level);
    case ResamplerKind::KernelLanczos:
      return std::make_unique<KernelResampler>(Kernel::Lanczos, level);
  }
  return std::make_unique<NearestResampler>(level);
}

}  // namespace vellora
