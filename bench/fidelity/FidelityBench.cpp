// vellora_fidelity [--quick]
//
// How close each quality's magnified text comes to the same text rendered at the larger size.
// Each line of the corpus is rendered with FreeType, unhinted, at size s and at zoom x s on
// exactly scaled geometry; the large greyscale render, averaged back down, must match the small
// one within 2 levels on average over the text's box, or the run stops with an error. The small
// render is then magnified with every quality and scored against the large one: per font, size
// and zoom, the SSIM over the text's box, the 10-90% edge width and the ink error. The
// photograph and gradient patches are scored the same way. A summary of means and the targets
// ends the run.
//
// --quick runs a small subset, for a test. Exit codes: 0 success, 1 a failed registration or a
// font that cannot be read, 2 a bad argument.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BenchScenes.h"
#include "fidelity/FidelityCorpus.h"
#include "fidelity/FidelityMeasures.h"
#include "fidelity/FidelitySummary.h"
#include "fidelity/Patches.h"
#include "fidelity/TextRender.h"
#include "render/Resampler.h"

namespace vellora::fidelity {
namespace {

constexpr double kRegistrationLevels = 2;

struct Magnifier {
  std::string Name;
  std::unique_ptr<vellora::Resampler> Resampler;
};

std::vector<Magnifier> Magnifiers() {
  std::vector<Magnifier> magnifiers;
  for (const bench::NamedQuality& quality : bench::kQualities) {
    magnifiers.push_back({quality.Name, MakeResampler(ResamplerFor(quality.Value))});
  }
  return magnifiers;
}

std::uint8_t Channel(std::uint32_t colour, int shift) { return colour >> shift & 0xFF; }

// The coverage as the scheme's ink on its paper, each channel mixed by its own plane.
Bitmap32 Compose(const Coverage& coverage, const Scheme& scheme) {
  Bitmap32 image(coverage.Width, coverage.Height);
  for (std::size_t i = 0; i < image.Pixels().size(); ++i) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      const int level = coverage.Levels[i * coverage.Planes + (coverage.Planes == 3 ? c : 0)];
      const int paper = Channel(scheme.Paper, shift), ink = Channel(scheme.Ink, shift);
      pixel |= static_cast<std::uint32_t>(std::lround(paper + (ink - paper) * level / 255.0))
               << shift;
    }
    image.Pixels()[i] = pixel;
  }
  return image;
}

double LumaOf(std::uint32_t colour) {
  return 0.299 * Channel(colour, 16) + 0.587 * Channel(colour, 8) + 0.114 * Channel(colour, 0);
}

// The box of every pixel with ink, one pixel wider on each side, within the canvas.
Box InkBox(const Coverage& coverage) {
  Box box{coverage.Width, coverage.Height, 0, 0};
  for (int y = 0; y < coverage.Height; ++y) {
    for (int x = 0; x < coverage.Width; ++x) {
      for (int p = 0; p < coverage.Planes; ++p) {
        if (coverage
                .Levels[(static_cast<std::size_t>(y) * coverage.Width + x) * coverage.Planes + p]) {
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
        }
      }
    }
  }
  return {std::max(0, box.Left - 1), std::max(0, box.Top - 1),
          std::min(coverage.Width, box.Right + 1), std::min(coverage.Height, box.Bottom + 1)};
}

Box Scaled(const Box& box, double zoom) {
  const auto scale = [zoom](int value) { return static_cast<int>(std::lround(value * zoom)); };
  return {scale(box.Left), scale(box.Top), scale(box.Right), scale(box.Bottom)};
}

// How far the large render, averaged down, lies from the small one: the mean difference in
// levels over the box. At a zoom p/q in lowest terms, a pixel of the large render straddles
// two of the small one, and averaging it down would spread its ink over both; so both renders
// are averaged to pixels of q small ones (3 large ones at zoom 1.5), where every pixel of either
// falls whole.
double Registration(const GreyImage& small, const GreyImage& large, const Box& box, double zoom) {
  int q = 1;
  while (std::abs(zoom * q - std::round(zoom * q)) > 1e-9) ++q;
  const int width = small.Width / q, height = small.Height / q;
  const Box coarse{box.Left / q, box.Top / q, (box.Right + q - 1) / q, (box.Bottom + q - 1) / q};
  return MeanAbsoluteDifference(AreaAverage(large, width, height),
                                AreaAverage(small, width, height), coarse);
}

struct TextCase {
  std::string_view Font;
  int Size;
  double Zoom;
  fidelity::Track Track;
  fidelity::Scheme Scheme;
};

// Scores every quality on one track of one font, size and zoom; the line of each quality's
// figures for the details.
struct QualityLine {
  double Ssim = 0;
  int Schemes = 0;
  double SubpixelSsim = 0;
  std::optional<double> EdgeWidth;
  double InkError = 0;
};

class Run {
 public:
  Run() : magnifiers_(Magnifiers()) {}

  void Text(const TextCase& c, const Coverage& small, const Coverage& large,
            std::vector<QualityLine>& lines, std::optional<double>& native) {
    const Bitmap32 source = Compose(small, c.Scheme);
    const GreyImage smallLuma = Luma(source), largeLuma = Luma(Compose(large, c.Scheme));
    const Box smallBox = InkBox(small), largeBox = Scaled(smallBox, c.Zoom);
    // The greyscale renders must agree; the subpixel ones cannot, as the LCD filter blurs each
    // at its own scale.
    const double registration = Registration(smallLuma, largeLuma, smallBox, c.Zoom);
    if (c.Track == Track::Text && registration > kRegistrationLevels) {
      char message[256];
      std::snprintf(message, sizeof message,
                    "registration failed: %.*s %d px at x%g (%.*s): the large render averaged "
                    "down differs from the small one by %.2f levels on average",
                    static_cast<int>(c.Font.size()), c.Font.data(), c.Size, c.Zoom,
                    static_cast<int>(c.Scheme.Name.size()), c.Scheme.Name.data(), registration);
      throw std::runtime_error(message);
    }
    const double paper = LumaOf(c.Scheme.Paper), ink = LumaOf(c.Scheme.Ink);
    const bool details = c.Track == Track::Text && c.Scheme.Ink == kSchemes[0].Ink &&
                         c.Scheme.Paper == kSchemes[0].Paper;
    if (details) {
      native = EdgeWidth(largeLuma, largeBox, paper, ink);
      results_.Add(Track::Text, "Native", c.Zoom, {1, native, 0});
    }
    Bitmap32 output(large.Width, large.Height);
    for (std::size_t q = 0; q < magnifiers_.size(); ++q) {
      magnifiers_[q].Resampler->Stretch(source, output);
      const GreyImage outputLuma = Luma(output);
      const Figures figures{Ssim(outputLuma, largeLuma, largeBox),
                            EdgeWidth(outputLuma, largeBox, paper, ink),
                            InkError(smallLuma, outputLuma, smallBox)};
      results_.Add(c.Track, magnifiers_[q].Name, c.Zoom, figures);
      QualityLine& line = lines[q];
      if (c.Track == Track::Subpixel) {
        line.SubpixelSsim = figures.Ssim;
        continue;
      }
      line.Ssim += figures.Ssim;
      ++line.Schemes;
      if (details) {
        line.EdgeWidth = figures.EdgeWidth;
        line.InkError = figures.InkError;
      }
    }
  }

  void Patches(std::span<const double> zooms) {
    for (const auto& [patch, track] :
         {std::pair{Patch::Photograph, Track::Photograph}, {Patch::Gradient, Track::Gradient}}) {
      const Bitmap32 source = RenderPatch(patch, kPatchSize, kPatchSize, 1);
      for (const double zoom : zooms) {
        const Bitmap32 large = RenderPatch(patch, kPatchSize, kPatchSize, zoom);
        const GreyImage largeLuma = Luma(large);
        const Box box{0, 0, large.Width(), large.Height()};
        Bitmap32 output(large.Width(), large.Height());
        for (Magnifier& magnifier : magnifiers_) {
          magnifier.Resampler->Stretch(source, output);
          const GreyImage outputLuma = Luma(output);
          results_.Add(track, magnifier.Name, zoom,
                       {Ssim(outputLuma, largeLuma, box), std::nullopt,
                        InkError(Luma(source), outputLuma, {0, 0, kPatchSize, kPatchSize})});
        }
      }
    }
  }

  const std::vector<Magnifier>& MagnifiersUsed() const { return magnifiers_; }
  const FidelityResults& Results() const { return results_; }

 private:
  std::vector<Magnifier> magnifiers_;
  FidelityResults results_;
};

std::string Optional(const std::optional<double>& value, const char* format) {
  if (!value) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, *value);
  return text;
}

int Main(bool quick) {
  const auto started = std::chrono::steady_clock::now();
  const std::span<const Font> fonts = quick ? std::span<const Font>(kQuickFonts) : kFonts;
  const std::span<const int> sizes = quick ? std::span<const int>(kQuickSizes) : kSizes;
  const std::span<const double> zooms = quick ? std::span<const double>(kQuickZooms) : kZooms;
  Run run;
  std::printf("%-18s %4s %5s  %-14s %9s %9s %9s %9s\n", "Font", "Size", "Zoom", "Quality",
              "Text SSIM", "LCD SSIM", "Edge px", "Ink err");
  for (const Font& font : fonts) {
    TextRender render(font.Path);
    for (const int size : sizes) {
      render.Shape(std::string(kText), size);
      const Coverage small = render.Render(1, Rendering::Greyscale);
      const Coverage smallLcd = render.Render(1, Rendering::Subpixel);
      for (const double zoom : zooms) {
        const Coverage large = render.Render(zoom, Rendering::Greyscale);
        std::vector<QualityLine> lines(run.MagnifiersUsed().size());
        std::optional<double> native;
        for (const Scheme& scheme : kSchemes) {
          run.Text({font.Name, size, zoom, Track::Text, scheme}, small, large, lines, native);
        }
        run.Text({font.Name, size, zoom, Track::Subpixel, kSubpixelScheme}, smallLcd,
                 render.Render(zoom, Rendering::Subpixel), lines, native);
        const auto print = [&](const std::string& name, const std::string& text,
                               const std::string& lcd, const std::optional<double>& edge,
                               const std::string& inkError) {
          std::printf("%-18.*s %4d %5g  %-14s %9s %9s %9s %9s\n",
                      static_cast<int>(font.Name.size()), font.Name.data(), size, zoom,
                      name.c_str(), text.c_str(), lcd.c_str(), Optional(edge, "%.2f").c_str(),
                      inkError.c_str());
        };
        print("Native", "1", "1", native, "-");
        for (std::size_t q = 0; q < lines.size(); ++q) {
          print(run.MagnifiersUsed()[q].Name, Optional(lines[q].Ssim / lines[q].Schemes, "%.4f"),
                Optional(lines[q].SubpixelSsim, "%.4f"), lines[q].EdgeWidth,
                Optional(lines[q].InkError, "%.2f"));
        }
      }
    }
  }
  std::fflush(stdout);
  run.Patches(zooms);
  std::vector<std::string> qualities;
  for (const Magnifier& magnifier : run.MagnifiersUsed()) qualities.push_back(magnifier.Name);
  run.Results().PrintSummary(std::cout, qualities);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "\nThe run took " << std::lround(seconds) << " s.\n";
  return 0;
}

}  // namespace
}  // namespace vellora::fidelity

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "--quick")) {
    std::fputs("usage: vellora_fidelity [--quick]\n", stderr);
    return 2;
  }
  try {
    return vellora::fidelity::Main(!arguments.empty());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vellora_fidelity: %s\n", error.what());
    return 1;
  }
}
