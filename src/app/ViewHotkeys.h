#pragma once

// The hotkeys of the view: the panning keys and the peek, held only while a glass whose view
// they move shows, so that at other times they leave their combinations to other programs.

#include <array>
#include <optional>
#include <string>

#include "hotkeys/HotkeyTable.h"
#include "platform/Ports.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

inline constexpr std::size_t kViewHotkeyCount = kHotkeyCount - kStandingHotkeyCount;

// Whether the hotkey of the view is wanted now: enabled, the glass shown, and for the panning
// keys KeyboardPanning on with a fullscreen glass or one at a fixed position, for the peek a
// fullscreen glass.
bool ViewHotkeyWanted(HotkeyAction action, const Settings& settings, bool glassShown);

class ViewHotkeys {
 public:
  ViewHotkeys(const Settings& settings, const Window& glassWindow, HotkeyRegistrar& registrar,
              StatusMessages& messages)
      : settings_(settings),
        glassWindow_(glassWindow),
        registrar_(registrar),
        messages_(messages) {}

  // Registers the hotkeys of the view that are wanted now with their present combinations and
  // unregisters the others. A combination already asked for is not asked for again, refused or
  // not, so this costs nothing while nothing changes. The first refusal of the run is said on the
  // glass.
  void Update();
  // Unregisters every hotkey of the view, as at the program's end.
  void Release();

 private:
  struct Asked {
    std::string ModifierName;
    std::string KeyName;
    bool Registered = false;
  };

  const Settings& settings_;
  const Window& glassWindow_;
  HotkeyRegistrar& registrar_;
  StatusMessages& messages_;
  // What was asked for each hotkey of the view, in id order; nothing while it is not wanted.
  std::array<std::optional<Asked>, kViewHotkeyCount> asked_;
  bool refusalSaid_ = false;
};

}  // namespace vellora
