#include "render/Resampler.h"

#include <algorithm>
#include <vector>

#include "render/ResamplerBilinear.h"
#include "render/ResamplerBoxAverage.h"
#include "render/ResamplerKernelSampling.h"
#include "render/ResamplerNearest.h"
#include "render/ResamplerSharpText.h"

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

// A resampler that fills any band of the target's rows on its own, with the bytes it gives
// those rows in a whole stretch.
class RowResampler : public SizedResampler {
 public:
  // Fills the rows [rowBegin, rowEnd) of the target, as Resample does.
  virtual void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) = 0;

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) final {
    ResampleRows(source, target, 0, target.Height());
  }
};

class NearestResampler final : public RowResampler {
 public:
  explicit NearestResampler(SimdLevel level) : nearest_(level) {}

  void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) override {
    nearest_.Stretch(source, target, rowBegin, rowEnd);
  }

 private:
  NearestSampling nearest_;
};

// Bilinear needs two pixels in each direction.
bool BilinearFits(const Bitmap32& source) { return source.Width() > 1 && source.Height() > 1; }

class DraftResampler final : public RowResampler {
 public:
  explicit DraftResampler(SimdLevel level)
      : boxes_(level), bilinear_(level), triangle_(Kernel::Triangle, level) {}

  void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) override {
    const bool enlarges = target.Width() > source.Width() || target.Height() > source.Height();
    if (!enlarges) {
      boxes_.Stretch(source, target, rowBegin, rowEnd);
    } else if (BilinearFits(source)) {
      bilinear_.Stretch(source, target, rowBegin, rowEnd);
    } else {
      triangle_.Stretch(source, target, rowBegin, rowEnd);
    }
  }

 private:
  BoxAveraging boxes_;
  BilinearSampling bilinear_;
  KernelSampling triangle_;
};

class LinearResampler final : public RowResampler {
 public:
  explicit LinearResampler(SimdLevel level)
      : bilinear_(level), triangle_(Kernel::Triangle, level) {}

  void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) override {
    const bool enlargesBoth = target.Width() > source.Width() && target.Height() > source.Height();
    if (enlargesBoth && BilinearFits(source)) {
      bilinear_.Stretch(source, target, rowBegin, rowEnd);
    } else {
      triangle_.Stretch(source, target, rowBegin, rowEnd);
    }
  }

 private:
  BilinearSampling bilinear_;
  KernelSampling triangle_;
};

class KernelResampler final : public RowResampler {
 public:
  KernelResampler(Kernel kernel, SimdLevel level) : kernel_(kernel, level) {}

  void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) override {
    kernel_.Stretch(source, target, rowBegin, rowEnd);
  }

 private:
  KernelSampling kernel_;
};

class SharpTextResampler final : public RowResampler {
 public:
  explicit SharpTextResampler(SimdLevel level) : sharp_(level) {}

  void ResampleRows(const Bitmap32& source, Bitmap32& target, int rowBegin, int rowEnd) override {
    sharp_.Stretch(source, target, rowBegin, rowEnd);
  }

 private:
  SharpTextSampling sharp_;
};

std::unique_ptr<RowResampler> MakeRowResampler(ResamplerKind kind, SimdLevel level) {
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
    case ResamplerKind::SharpText:
      return std::make_unique<SharpTextResampler>(level);
  }
  return std::make_unique<NearestResampler>(level);
}

// One resampler of the kind for each thread, with tables and rows in the making of its own, so
// that the threads share nothing they write. A band filters again the few source rows it shares
// with the band before it.
class BandedResampler final : public SizedResampler {
 public:
  BandedResampler(ResamplerKind kind, RowBands& bands, SimdLevel level) : bands_(bands) {
    for (int thread = 0; thread < bands.Threads(); ++thread) {
      parts_.push_back(MakeRowResampler(kind, level));
    }
  }

 private:
  void Resample(const Bitmap32& source, Bitmap32& target) override {
    // Which thread takes which band changes from frame to frame: every thread's resampler sets
    // up its tables and rows for new sizes at once, by filling no rows, so that no later frame
    // of these sizes allocates.
    const Sizes sizes{source.Width(), source.Height(), target.Width(), target.Height()};
    if (sizes != sizes_) {
      for (const auto& part : parts_) part->ResampleRows(source, target, 0, 0);
      sizes_ = sizes;
    }
    bands_.Run(target.Height(), target.Width(), [&](int thread, int rowBegin, int rowEnd) {
      parts_[static_cast<std::size_t>(thread)]->ResampleRows(source, target, rowBegin, rowEnd);
    });
  }

  struct Sizes {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int targetWidth = 0;
    int targetHeight = 0;
    friend bool operator==(const Sizes&, const Sizes&) = default;
  };

  RowBands& bands_;
  std::vector<std::unique_ptr<RowResampler>> parts_;
  Sizes sizes_;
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
    case Quality::SharpText:
      return ResamplerKind::SharpText;
  }
  return ResamplerKind::Nearest;
}

std::unique_ptr<Resampler> MakeResampler(ResamplerKind kind, SimdLevel level) {
  return MakeRowResampler(kind, level);
}

std::unique_ptr<Resampler> MakeResampler(ResamplerKind kind, RowBands& bands, SimdLevel level) {
  if (bands.Threads() == 1) return MakeResampler(kind, level);
  return std::make_unique<BandedResampler>(kind, bands, level);
}

}  // namespace vellora
