// vellora_expected_glass QUALITY LEFT TOP WIDTH HEIGHT GLASS-WIDTH GLASS-HEIGHT [EFFECT...]
//
// Writes to stdout, as a binary PPM, the picture that the glass shows of the end-to-end
// backdrop: the source rectangle (LEFT, TOP, WIDTH, HEIGHT) of the backdrop pattern, as a plain
// screen copy gives it (alpha 0), with the effects applied in the renderer's fixed order
// (flip-vertical, flip-horizontal, negative, grayscale, then tone=BRIGHTNESS,CONTRAST, then a
// colour filter named by its settings token with the two-colour scheme's initial colours,
// whatever the order named), enlarged to the glass's image area by the resampler that quality
// index QUALITY selects.
//
// Exit codes: 0 success, 1 the picture could not be written, 2 usage error.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>

#include "pattern.h"
#include "render/Bitmap32.h"
#include "render/ColourFilters.h"
#include "render/GraphicEffects.h"
#include "render/Resampler.h"
#include "render/ToneTable.h"
#include "settings/Enums.h"

namespace {

constexpr int kUsage = 2;

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage() {
  std::fputs(
      "usage: vellora_expected_glass QUALITY LEFT TOP WIDTH HEIGHT GLASS-WIDTH GLASS-HEIGHT"
      " [flip-vertical|flip-horizontal|negative|grayscale|tone=B,C|FILTER-TOKEN]...\n",
      stderr);
  return kUsage;
}

void WritePpm(const vellora::Bitmap32& image) {
  std::printf("P6\n%d %d\n255\n", image.Width(), image.Height());
  for (const std::uint32_t word : image.Pixels()) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(word >> 16),
                                  static_cast<unsigned char>(word >> 8),
                                  static_cast<unsigned char>(word)};
    std::fwrite(rgb, 1, sizeof(rgb), stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  using vellora::TGraphicEffects;
  constexpr int kNumbers = 7;
  if (argc < 1 + kNumbers) return Usage();
  int n[kNumbers];
  for (int i = 0; i < kNumbers; ++i) {
    if (!ParseInt(argv[1 + i], n[i])) return Usage();
  }
  const auto [quality, left, top, width, height, glassWidth, glassHeight] = std::to_array(n);
  if (quality < 0 || quality >= vellora::kQualityCount || width < 0 || height < 0 ||
      glassWidth < 0 || glassHeight < 0) {
    return Usage();
  }
  const std::set<std::string_view> known{"flip-vertical", "flip-horizontal", "negative",
                                         "grayscale"};
  std::set<std::string_view> effects;
  auto filter = vellora::ColourFilter::None;
  std::optional<vellora::ToneTable> tone;
  for (int i = 1 + kNumbers; i < argc; ++i) {
    const std::string_view word = argv[i];
    const auto token = std::find(vellora::kColourFilters.begin(), vellora::kColourFilters.end(), word);
    int brightness = 0;
    int contrast = 0;
    const std::size_t comma = word.find(',');
    if (token != vellora::kColourFilters.end()) {
      filter = static_cast<vellora::ColourFilter>(token - vellora::kColourFilters.begin());
    } else if (word.starts_with("tone=") && comma != std::string_view::npos &&
               ParseInt(word.substr(5, comma - 5), brightness) &&
               ParseInt(word.substr(comma + 1), contrast)) {
      tone = vellora::MakeToneTable(brightness, contrast);
    } else if (known.contains(word)) {
      effects.insert(word);
    } else {
      return Usage();
    }
  }

  vellora::Bitmap32 source(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      source.At(x, y) = vellora::e2e::BackdropColour(left + x, top + y);
    }
  }
  if (effects.contains("flip-vertical")) TGraphicEffects::MirrorVertically(source);
  if (effects.contains("flip-horizontal")) TGraphicEffects::MirrorHorizontally(source);
  if (effects.contains("negative")) TGraphicEffects::InvertColours(source);
  if (effects.contains("grayscale")) vellora::ToGrayscale(source);
  if (tone) vellora::ApplyToneTable(source, *tone);
  vellora::ApplyColourFilter(source, filter, {});

  vellora::Bitmap32 glass(glassWidth, glassHeight);
  vellora::MakeResampler(vellora::ResamplerFor(static_cast<vellora::Quality>(quality)))
      ->Stretch(source, glass);
  WritePpm(glass);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
