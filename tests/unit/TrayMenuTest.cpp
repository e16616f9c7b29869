// The tray menu's zoom presets on the fake system.

#include <gtest/gtest.h>

#include "app/ZoomPresets.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

TEST(TrayMenu, APresetZoomsAlsoAHiddenGlassAndStaysChecked) {
  fakes::FakeSystem system;
  auto program = system.Start();
  system.Advance(1000);
  ASSERT_FALSE(system.glassWindow.visible);
  EXPECT_EQ(program->CheckedZoomPreset, -1) << "none is checked at start";

  program->ChooseZoomPreset(11);
  EXPECT_EQ(kZoomPresets[11].Caption, "X 16");
  EXPECT_EQ(program->Options.ZoomFactor.Value(), 16);
  // The glass is still hidden, yet the preset has already sized its source: 300 / 16 = 18.75,
  // which rounds to 19.
  EXPECT_EQ(program->Glass.State.SourceRect.Width(), 19) << "round(300 / 16)";
  EXPECT_EQ(program->CheckedZoomPreset, 11);

  program->Options.ZoomFactor.SetValue(3);
  EXPECT_EQ(program->CheckedZoomPreset, 11) << "other zoom changes leave the check alone";
  program->ToggleGlass();
  // Showing the glass picks up the zoom of 3 set above, so the source is 300 / 3 = 100 wide.
  EXPECT_EQ(program->Glass.State.SourceRect.Width(), 100);
}

}  // namespace
}  // namespace vellora
