/*
 * Turns the command-line words into a MagnifyRequest or a one-line error, and computes an output
 * size from a zoom. ParseArguments walks the words once, handing option values to ParseWhole,
 * QualityNamed and ParseSize. It checks the file count and the required options only after the
 * loop. QualityList builds the list of valid names for the error text.
 */
#include "MagnifyRequest.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace vellora::magnify {
namespace {

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Succeeds only when the whole text is consumed: "12px" and "" fail, and so does a leading "+",
  // which from_chars does not accept.
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

std::string QualityList() {
  std::string list;
  // Names come in table order, joined by a comma and a space.
  for (const auto& [name, quality] : kQualityNames) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

}  // namespace

std::optional<Quality> QualityNamed(std::string_view name) {
  for (const auto& [each, quality] : kQualityNames) {
    // An exact, case-sensitive match; the first equal name in the table wins.
    if (each == name) return quality;
  }
  return std::nullopt;
}

std::optional<PixelSize> ParseSize(std::string_view text) {
  // Splits at the first x, so "640x480x2" fails because "480x2" is not wholly a number.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  PixelSize size;
  if (!ParseWhole(text.substr(0, x), size.Width) || !ParseWhole(text.substr(x + 1), size.Height) ||
      size.Width < 1 || size.Height < 1) {
    return std::nullopt;
  }
  return size;
}

std::variant<MagnifyRequest, std::string> ParseArguments(
    std::span<const std::string_view> arguments) {
  MagnifyRequest request;
  std::vector<std::string_view> files;
  bool zoomGiven = false, qualityGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Words not starting with -- are files, wherever they stand among the options.
    if (!argument.starts_with("--")) {
      files.push_back(argument);
      continue;
    }
    if (argument != "--zoom" && argument != "--quality" && argument != "--size") {
      return "unknown option " + std::string(argument);
    }
    if (i + 1 == arguments.size()) return std::string(argument) + " needs a value";
    // The next word is taken as the value even if it begins with --.
    const std::string_view value = arguments[++i];
    if (argument == "--zoom") {
      if (zoomGiven) return std::string("--zoom is given twice");
      zoomGiven = true;
      if (!ParseWhole(value, request.Zoom) ||
          !(request.Zoom >= kMinZoom && request.Zoom <= kMaxZoom)) {
        return "--zoom takes a number from 1 to 99, not " + std::string(value);
      }
    } else if (argument == "--quality") {
      if (qualityGiven) return std::string("--quality is given twice");
      qualityGiven = true;
      const std::optional<Quality> quality = QualityNamed(value);
      if (!quality)
        return "unknown quality " + std::string(value) + " (one of " + QualityList() + ")";
      request.Quality = *quality;
    } else {
      if (request.Size) return std::string("--size is given twice");
      request.Size = ParseSize(value);
      if (!request.Size)
        return "--size takes WIDTHxHEIGHT, each at least 1, not " + std::string(value);
    }
  }
  // Checked after the loop, so a bad option is reported before a wrong file count, and a wrong
  // file count before a missing option.
  if (files.size() != 2) return std::string("give one input and one output file");
  if (!zoomGiven) return std::string("--zoom is missing");
  if (!qualityGiven) return std::string("--quality is missing");
  request.Input = files[0];
  request.Output = files[1];
  return request;
}

PixelSize MagnifiedSize(PixelSize source, double zoom) {
  // Example: zoom 2.5 on a width of 3 gives lround(7.5) = 8.
  return {static_cast<int>(std::lround(zoom * source.Width)),
          static_cast<int>(std::lround(zoom * source.Height))};
}

}  // namespace vellora::magnify
