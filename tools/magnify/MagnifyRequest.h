#pragma once

// What vellora_magnify is asked to do, read from its command line:
//   vellora_magnify INPUT.png OUTPUT.png --zoom Z --quality NAME [--size WxH]

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/Enums.h"

namespace vellora::magnify {

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct MagnifyRequest {
  std::string Input;
  std::string Output;
  double Zoom = 1;
  vellora::Quality Quality = vellora::Quality::Nearest;
  // The output's size when given; otherwise the input's size times the zoom.
  std::optional<PixelSize> Size;
};

// The zooms the glass offers.
inline constexpr double kMinZoom = 1;
inline constexpr double kMaxZoom = 99;
// The largest picture read or written: 1 GiB of pixels.
inline constexpr long long kMaxPixels = 1LL << 28;

// The quality whose enumerator the code spells so, as "KernelLanczos".
std::optional<Quality> QualityNamed(std::string_view name);

// "640x480": both sides at least 1.
std::optional<PixelSize> ParseSize(std::string_view text);

// The arguments after the program's name: the request, or a one-line message that tells what is
// wrong with them.
std::variant<MagnifyRequest, std::string> ParseArguments(
    std::span<const std::string_view> arguments);

// The glass's size for a source of `source` at `zoom`: round(zoom x width) by
// round(zoom x height), halves away from zero.
PixelSize MagnifiedSize(PixelSize source, double zoom);

}  // namespace vellora::magnify
