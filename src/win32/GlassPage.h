#pragma once

#include <string_view>

#include "win32/OptionsPage.h"

namespace vellora {
class Program;
struct Settings;
}  // namespace vellora

namespace vellora::win32 {

// The size, placement, refresh, zoom, active zone, quality, border and cursor of the glass.
class GlassPage final : public OptionsPage {
 public:
  GlassPage(HWND form, const PageContext& context, Program& program);

 private:
  void AddDimensionGroup(Settings& s);
  void AddPositionGroup(Program& program);
  void AddRefreshGroup(Settings& s);
  void AddZoomGroup(Program& program);
  void AddActiveZoneGroup(Settings& s);
  void AddQualityGroup(Settings& s);
  void AddBorderGroup(Settings& s);
  void AddOtherGroup(Settings& s);

  // A red note in the font, shown while visible is set.
  void AddWarning(std::string_view text, Box box, DWORD style, HFONT font, const bool& visible);
};

}  // namespace vellora::win32
