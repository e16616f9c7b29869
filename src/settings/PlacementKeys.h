#pragma once

// A window's placement at the head of its section, in the form the settings files share.

#include <optional>
#include <string_view>

#include "platform/Ports.h"
#include "settings/IniDocument.h"

namespace vellora {

struct PlacementOptions {
  bool WithShowCmd = false;  // only the options window stores its show state
  bool Resizable = false;    // a window with a fixed border keeps its size on restore
};

void WritePlacementKeys(IniDocument& document, std::string_view section,
                        const WindowPlacement& placement, const ScreenMetrics& screen,
                        PlacementOptions options);

// The placement to apply, or nothing when the stored one does not fit: no position stored,
// another pixel density, or an empty rectangle. A stored show state applies in any case.
std::optional<WindowPlacement> ReadPlacementKeys(const IniDocument& document,
                                                 std::string_view section,
                                                 const WindowPlacement& present,
                                                 const ScreenMetrics& screen,
                                                 PlacementOptions options);

// FormVersion, 0 when missing or unreadable; a negative version means the window's keys are
// not to be read.
int ReadFormVersion(const IniDocument& document, std::string_view section);

}  // namespace vellora
