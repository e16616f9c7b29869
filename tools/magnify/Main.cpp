// vellora_magnify INPUT.png OUTPUT.png --zoom Z --quality NAME [--size WxH]
//
// Enlarges a picture exactly as the glass enlarges a source of that size to a glass of that
// size, with the resampler of the quality NAME (an enumerator of Quality, as KernelLanczos). The
// output is WxH, or round(Z x width) by round(Z x height) without --size: to compare with a
// glass, give the glass's size, as its source is round(glass / Z).
//
// Exit codes: 0 success, 2 a bad argument or a file that cannot be read or written.
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "MagnifyRequest.h"
#include "PngFiles.h"
#include "render/Resampler.h"

namespace {

constexpr int kFailure = 2;

int Fail(const std::string& message) {
  std::fprintf(stderr, "vellora_magnify: %s\n", message.c_str());
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vellora::magnify;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = ParseArguments(arguments);
  if (const auto* message = std::get_if<std::string>(&parsed)) {
    return Fail(
        *message +
        " (usage: vellora_magnify INPUT.png OUTPUT.png --zoom Z --quality NAME [--size WxH])");
  }
  const MagnifyRequest& request = std::get<MagnifyRequest>(parsed);
  try {
    const vellora::Bitmap32 source = ReadPng(request.Input);
    const PixelSize size =
        request.Size.value_or(MagnifiedSize({source.Width(), source.Height()}, request.Zoom));
    if (static_cast<long long>(size.Width) * size.Height > kMaxPixels) {
      return Fail("the output of " + std::to_string(size.Width) + "x" +
                  std::to_string(size.Height) + " pixels is too large");
    }
    vellora::Bitmap32 glass(size.Width, size.Height);
    vellora::MakeResampler(vellora::ResamplerFor(request.Quality))->Stretch(source, glass);
    WritePng(request.Output, glass);
  } catch (const PngError& error) {
    return Fail(error.what());
  }
  return 0;
}
