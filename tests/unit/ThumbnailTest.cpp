// The fullscreen thumbnail on the fake system: the desktop picture with its green margin and
// red frame, reduced into the thumbnail, which steps aside when the mouse enters it.

#include "render/Thumbnail.h"

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

using fakes::ScreenPattern;

constexpr std::uint32_t kGreen = 0x00008000;
constexpr std::uint32_t kRed = 0x00FF0000;

class ThumbnailTest : public testing::Test {
 protected:
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nTntCheckBoxEnableFullscreenMode_Checked=TRUE\r\n"
        "TntCheckBoxEnableThumbnail_Checked=TRUE\r\n";
    program = system.Start();
    system.Advance(1000);
  }
  const Bitmap32& Picture() { return program->Thumbnail.Picture; }

  fakes::FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(ThumbnailTest, TheStartInFullscreenShowsIt) {
  EXPECT_TRUE(system.glassWindow.visible);
  EXPECT_EQ(program->Glass.State.GlassRect, (Rect{0, 0, 1280, 1024})) << "as large as the desktop";
  EXPECT_TRUE(system.glassWindow.thumbnailVisible);
  EXPECT_TRUE(system.timerHint.Running());
}

TEST_F(ThumbnailTest, TheDesktopInAGreenMarginWithTheSourceFramed) {
  system.Advance(300);
  ASSERT_EQ(Picture().Width(), 1280);
  ASSERT_EQ(Picture().Height(), 1024);
  EXPECT_EQ(Picture().At(0, 0), kGreen);
  EXPECT_EQ(Picture().At(15, 500), kGreen);
  EXPECT_EQ(Picture().At(1263, 1007), ScreenPattern({1247, 991}));
  EXPECT_EQ(Picture().At(1264, 500), kGreen) << "the right 32 columns of the desktop are left out";
  EXPECT_EQ(Picture().At(500, 1008), kGreen);

  program->Thumbnail.DrawThumbnail();
  const Rect source = program->Glass.State.SourceRect;
  // The pen's outer edge lies on the source's own edges in the picture (16 pixels in).
  const Point corner{source.Left + 16, source.Top + 16};
  EXPECT_EQ(Picture().At(corner.X, corner.Y + 40), kRed);
  EXPECT_EQ(Picture().At(corner.X + 15, corner.Y + 40), kRed);
  EXPECT_NE(Picture().At(corner.X + 16, corner.Y + 40), kRed);
  EXPECT_NE(Picture().At(corner.X - 1, corner.Y + 40), kRed);

  const Rect view = system.glassWindow.thumbnailBounds;
  EXPECT_EQ(system.glassWindow.thumbnailImage.Width(), view.Width());
  EXPECT_EQ(system.glassWindow.thumbnailImage.Height(), view.Height());
  EXPECT_EQ(system.glassWindow.thumbnailImage.At(0, 0), kGreen) << "reduced by box averaging";
}

TEST_F(ThumbnailTest, TheMouseSendsItToTheOtherCorner) {
  const Rect start = system.glassWindow.thumbnailBounds;
  const Rect right =
      Rect::FromSize(1280 - start.Width() - 16, start.Top, start.Width(), start.Height());
  // The image area lies at the screen's origin, the border outside the screen.
  system.desktop.cursor = {start.Left + 5, start.Top + 5};
  system.Advance(300);
  EXPECT_EQ(system.glassWindow.thumbnailBounds, right);
  system.Advance(300);
  EXPECT_EQ(system.glassWindow.thumbnailBounds, right) << "the mouse is no longer in it";

  system.desktop.cursor = {right.Left + 5, right.Top + 5};
  system.Advance(300);
  EXPECT_EQ(system.glassWindow.thumbnailBounds, start);
  system.Advance(300);
  EXPECT_EQ(system.glassWindow.thumbnailBounds, start);

  // The mouse follows the thumbnail to the other corner before the next tick: it has left the
  // thumbnail where it was and entered it where it is.
  system.desktop.cursor = {start.Left + 5, start.Top + 5};
  system.Advance(300);
  system.desktop.cursor = {right.Left + 5, right.Top + 5};
  system.Advance(300);
  EXPECT_EQ(system.glassWindow.thumbnailBounds, start);
}

TEST_F(ThumbnailTest, OnlyTheGlassUnderTheCursorHasIt) {
  program->Options.PlacementMode.Select(static_cast<int>(PlacementMode::FollowMouseSecurely));
  EXPECT_FALSE(system.glassWindow.thumbnailVisible);
  EXPECT_FALSE(system.timerHint.Running());
  EXPECT_EQ(program->Options.GlassWidth.Value(), 400);
}

}  // namespace
}  // namespace vellora
