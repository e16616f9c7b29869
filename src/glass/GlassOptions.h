#pragma once

// The reactions of the options that shape the glass: size, zoom, border and intervals. Each
// recomputes the geometry (and with it the window where the window changes) and tells on the
// glass what changed.

#include <string>

#include "glass/Glass.h"
#include "platform/Ports.h"
#include "render/StatusMessages.h"
#include "settings/Settings.h"

namespace vellora {

// A number as the glass tells it: the shortest general decimal form, "2" for 2.0, "2.5".
std::string GeneralDecimal(Real value);

class GlassOptions {
 public:
  GlassOptions(Settings& settings, Glass& glass, StatusMessages& messages, Timer& timerMotion,
               Timer& timerRender);

  // The width or the height changed: never larger than the active zone.
  void OnGlassSizeChanged(NumericEditor& size, int zoneSize);

 private:
  void LimitFixedPosition();

  Settings& settings_;
  Glass& glass_;
  StatusMessages& messages_;
};

}  // namespace vellora
