#pragma once

// The enlargement of the glass image: eight resamplers, each exact to the byte, the same on
// every compiler. A resampler keeps the weight tables of the last sizes it stretched, so a
// frame of unchanged size computes no weights.

#include <memory>

#include "render/Bitmap32.h"
#include "render/RowBands.h"
#include "render/SimdLevel.h"
#include "settings/Enums.h"

namespace vellora {

enum class ResamplerKind {
  Nearest,         // nearest neighbour
  Draft,           // bilinear when enlarging, box averaging when reducing
  Linear,          // bilinear, or the triangle kernel where bilinear cannot work
  KernelBox,       // kernel resampling with the box kernel
  KernelTriangle,  // ... the triangle kernel
  KernelSpline,    // ... the cubic B-spline kernel
  KernelLanczos,   // ... the Lanczos kernel of width 3
  SharpText,       // enlarged screen text with the edges of text rendered large
};

// The resampler that a quality setting selects.
ResamplerKind ResamplerFor(Quality quality);

class Resampler {
 public:
  virtual ~Resampler() = default;
  // Fills the whole target, at the target's size, from the whole source. Equal sizes copy the
  // pixels unchanged. An empty source or target leaves the target as it is.
  virtual void Stretch(const Bitmap32& source, Bitmap32& target) = 0;
};

// A resampler that uses the vector instructions of the given level, which this processor must
// support; every level gives the same bytes.
std::unique_ptr<Resampler> MakeResampler(ResamplerKind kind,
                                         SimdLevel level = SupportedSimdLevel());

// The same resampler working on bands of the target's rows on the threads of `bands`, with the
// same bytes; with one thread, the resampler above. The bands outlive the resampler.
std::unique_ptr<Resampler> MakeResampler(ResamplerKind kind, RowBands& bands,
                                         SimdLevel level = SupportedSimdLevel());

}  // namespace vellora
