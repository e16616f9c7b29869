#pragma once

// The inner loops of the image effects for the vector levels. Each gives exactly the bytes of
// the plain code in GraphicEffects.cpp, which stays the reference and runs at the plain level.

#include <cstddef>
#include <cstdint>

#include "render/HslColourCache.h"
#include "render/SimdLevel.h"

namespace vellora {

// The three offsets of AdjustHsl.
struct HslOffsets {
  float Hue = 0;
  float Saturation = 0;
  float Lightness = 0;
};

// The plain conversion of one colour 0x00RRGGBB by AdjustHsl, the reference of the vector
// conversions; the result is opaque.
std::uint32_t AdjustHslColour(std::uint32_t rgb, const HslOffsets& offsets);

struct EffectKernels {
  // Swaps two rows of `width` pixels.
  void (*SwapRows)(std::uint32_t* a, std::uint32_t* b, std::size_t width);
  // Reverses the order of the pixels in a row.
  void (*ReverseRow)(std::uint32_t* row, std::size_t width);
  void (*Invert)(std::uint32_t* pixels, std::size_t count);
  void (*Gray)(std::uint32_t* pixels, std::size_t count);
  void (*InvertLightness)(std::uint32_t* pixels, std::size_t count);
  // Each pixel's colour between text and background by its luma; alpha stays.
  void (*MixTwoColours)(std::uint32_t* pixels, std::size_t count, std::uint32_t text,
                        std::uint32_t background);
  // AdjustHsl on `count` pixels, remembering converted colours in the cache.
  void (*AdjustHsl)(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                    HslColourCache& cache);
};

// The reference, which also finishes the rows the vector code leaves over.
extern const EffectKernels kEffectKernelsPlain;


#ifdef VELLORA_X86
extern const EffectKernels kEffectKernelsSse2;
extern const EffectKernels kEffectKernelsAvx2;

void AdjustHslSse2(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                   HslColourCache& cache);
void AdjustHslAvx2(std::uint32_t* pixels, std::size_t count, const HslOffsets& offsets,
                   HslColourCache& cache);
#endif

}  // namespace vellora
