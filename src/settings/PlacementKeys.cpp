/*
 * Stores a window's placement as keys of one INI section and reads it back. WritePlacementKeys
 * records the show state, flags, pixels per inch and the min/max and normal positions, each
 * position under a plain key and under a key tagged with the primary screen size.
 * ReadPlacementKeys prefers the tagged key for the present screen and applies positions only when
 * the stored pixels per inch match. Otherwise it can still change the show state alone.
 * ReadFormVersion reads the version number the writer sets.
 */
#include "settings/PlacementKeys.h"

#include <cstdint>
#include <limits>
#include <string>

#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

// For a 1920x1080 primary screen this gives "(1920x1080)", so the normal rectangle is also written
// under "NormPos(1920x1080)".
std::string ScreenSuffix(const ScreenMetrics& screen) {
  return "(" + std::to_string(screen.PrimaryWidth) + "x" + std::to_string(screen.PrimaryHeight) +
         ")";
}

int ShowCmdOf(WindowState state) {
  switch (state) {
    case WindowState::Minimised:
      return 2;
    case WindowState::Maximised:
      return 3;
    case WindowState::Normal:
      break;
  }
  return 1;
}

// Stored 2, 6 and 7 all read back as minimised and only 3 as maximised; any other number,
// including the 0 used when ShowCmd is missing, gives Normal.
WindowState StateOfShowCmd(int showCmd) {
  switch (showCmd) {
    case 2:
    case 6:
    case 7:
      return WindowState::Minimised;
    case 3:
      return WindowState::Maximised;
    default:
      return WindowState::Normal;
  }
}

std::optional<std::int32_t> ReadInt(const IniDocument& document, std::string_view section,
                                    std::string_view key) {
  const std::string* text = document.Find(section, key);
  return text ? DecodeInt(*text) : std::nullopt;
}

// The key with the present screen's suffix when the file has it, else the plain key.
const std::string* FindPositionText(const IniDocument& document, std::string_view section,
                                    const std::string& key, const ScreenMetrics& screen) {
  if (const std::string* text = document.Find(section, key + ScreenSuffix(screen))) return text;
  return document.Find(section, key);
}

// A damaged file can give corners, or a width or height, beyond what a screen coordinate
// holds; such a rectangle is not applied.
bool FitsCoordinate(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

void WritePlacementKeys(IniDocument& document, std::string_view section,
                        const WindowPlacement& placement, const ScreenMetrics& screen,
                        PlacementOptions options) {
  // The version is always written as 0, the value ReadFormVersion also gives when the key is
  // missing.
  document.Write(section, "FormVersion", EncodeInt(0));
  if (options.WithShowCmd) document.Write(section, "ShowCmd", EncodeInt(ShowCmdOf(placement.State)));
  document.Write(section, "Flags", EncodeInt(placement.Flags));
  document.Write(section, "PixelsPerInch", EncodeInt(screen.PixelsPerInch));
  const std::string minMax = EncodeFourNumbers({{placement.MinPosition.X, placement.MinPosition.Y,
                                                 placement.MaxPosition.X, placement.MaxPosition.Y}});
  const Rect& normal = placement.NormalPosition;
  const std::string norm =
      EncodeFourNumbers({{normal.Left, normal.Top, normal.Right, normal.Bottom}});
  // Both keys are written: the suffixed one serves a later read on a screen of the same size, the
  // plain one a read on any other screen.
  document.Write(section, "MinMaxPos" + ScreenSuffix(screen), minMax);
  document.Write(section, "MinMaxPos", minMax);
  document.Write(section, "NormPos" + ScreenSuffix(screen), norm);
  document.Write(section, "NormPos", norm);
}

std::optional<WindowPlacement> ReadPlacementKeys(const IniDocument& document,
                                                 std::string_view section,
                                                 const WindowPlacement& present,
                                                 const ScreenMetrics& screen,
                                                 PlacementOptions options) {
  WindowPlacement placement = present;
  placement.Flags = ReadInt(document, section, "Flags").value_or(present.Flags);
  const std::string* minMaxText = FindPositionText(document, section, "MinMaxPos", screen);
  const std::string* normText = FindPositionText(document, section, "NormPos", screen);
  if (options.WithShowCmd) {
    placement.State = StateOfShowCmd(ReadInt(document, section, "ShowCmd").value_or(0));
  }

  const int storedPpi =
      ReadInt(document, section, "PixelsPerInch").value_or(screen.PixelsPerInch);
  // A missing PixelsPerInch counts as a match. With 144 stored and 96 now, no position is applied.
  const bool positionFits = (minMaxText || normText) && storedPpi == screen.PixelsPerInch;
  if (positionFits) {
    // When only NormPos was found, MinMaxPos is decoded from empty text with empty defaults.
    const FourNumbers minMax = DecodeFourNumbers(minMaxText ? *minMaxText : "", {});
    placement.MinPosition = {minMax.Values[0], minMax.Values[1]};
    placement.MaxPosition = {minMax.Values[2], minMax.Values[3]};
    // A missing number of the normal rectangle falls back to the window's present left, top,
    // width or height, as the stored form has always been read.
    const Rect& now = present.NormalPosition;
    const FourNumbers norm =
        DecodeFourNumbers(normText ? *normText : "", {{now.Left, now.Top, now.Width(), now.Height()}});
    const std::int64_t left = norm.Values[0];
    const std::int64_t top = norm.Values[1];
    std::int64_t right = norm.Values[2];
    std::int64_t bottom = norm.Values[3];
    // A window that cannot be resized keeps its present size: with left 10, top 20 and a present
    // 300x200, right and bottom become 310 and 220 whatever the file holds.
    if (!options.Resizable) {
      right = left + now.Width();
      bottom = top + now.Height();
    }
    // left must be below right, so left 100 with right 50 is rejected; the differences are taken
    // in 64 bits, so computing them cannot overflow before the range checks.
    if (left < right && FitsCoordinate(right) && FitsCoordinate(bottom) &&
        FitsCoordinate(right - left) && FitsCoordinate(bottom - top)) {
      placement.NormalPosition = {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                                  static_cast<std::int32_t>(right),
                                  static_cast<std::int32_t>(bottom)};
      return placement;
    }
  }
  // Without an applied rectangle, the result is the present placement with only the read state, so
  // the Flags and min/max positions read above are not kept; an unchanged state gives nullopt.
  if (placement.State != present.State) {
    WindowPlacement stateOnly = present;
    stateOnly.State = placement.State;
    return stateOnly;
  }
  return std::nullopt;
}

// A missing FormVersion, or text that DecodeInt does not accept, reads as 0.
int ReadFormVersion(const IniDocument& document, std::string_view section) {
  return ReadInt(document, section, "FormVersion").value_or(0);
}

}  // namespace vellora
