// Snapshots on the fake system: the flash before the copy, the two regions, the file's name
// and folder, and the error that names a file which cannot be created.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/Snapshot.h"
#include "fakes/FakePlatform.h"
#include "render/GraphicEffects.h"
#include "snapshot/SnapshotFiles.h"

namespace vellora {
namespace {

using fakes::FakeSystem;
using fakes::ScreenPattern;

// Each field is zero padded: the year to four digits, so 999 gives 0999, and the others to two.
TEST(SnapshotFileName, DateAndTimeWithTwoDigitsAfterTheYear) {
  EXPECT_EQ(SnapshotFileName({2024, 3, 5, 14, 7, 9}), "Screenshot_2024-03-05-14-07-09");
  EXPECT_EQ(SnapshotFileName({2026, 12, 31, 0, 0, 0}), "Screenshot_2026-12-31-00-00-00");
  EXPECT_EQ(SnapshotFileName({999, 1, 1, 23, 59, 59}), "Screenshot_0999-01-01-23-59-59");
}

class SnapshotTest : public testing::Test {
 protected:
  // The snapshot folder exists in the fake file system before the start, so every test writes into
  // an existing folder unless it changes the text. The two advances let the glass show its first
  // frames.
  void SetUp() override {
    system.files.files[system.CurrentIniPath()] =
        "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n";
    system.files.folders.insert(kFolder);
    program = system.Start();
    system.Advance(1000);
    system.Advance(200);
    Options().SnapshotFolder.Text = kFolder;
  }
  Settings& Options() { return program->Options; }
  // RunReaction runs the snapshot with the fake dialogs, whose messages the tests read afterwards.
  void Take() { RunReaction(system.dialogs, [&] { program->Snapshot.TakeSnapshot(); }); }

  static constexpr const char* kFolder = "D:\\Pictures";
  // The fake clock's date and time give this name, and with no format chosen the file is a BMP.
  static constexpr const char* kBmp = "D:\\Pictures\\Screenshot_2024-03-05-14-07-09.bmp";
  FakeSystem system;
  std::unique_ptr<Program> program;
};

TEST_F(SnapshotTest, TheZoomedRegionIsWhatTheGlassShows) {
  Options().FlashColor.SetValue(clYellow);
  Options().FlashDurationMs.SetValue(120.9L);
  // The value stays -1 if pending messages never run during the snapshot.
  int pictureWhilePainting = -1;
  system.clock.onProcessPendingMessages = [&] {
    pictureWhilePainting = program->Snapshot.ButtonPicture;
  };
  const long long start = system.clock.now;
  Take();
  EXPECT_EQ(pictureWhilePainting, 1);
  EXPECT_EQ(program->Snapshot.ButtonPicture, 0);
  // The flash paints the border yellow at the start and teal after 120 ms, the duration 120.9 cut
  // to whole milliseconds. The snapshot ends 50 ms later, at start + 170.
  EXPECT_EQ(system.glassWindow.borderPaints,
            (std::vector<std::pair<std::int32_t, long long>>{{clYellow, start},
                                                              {clTeal, start + 120}}));
  EXPECT_EQ(system.clock.now, start + 120 + 50);
  ASSERT_TRUE(system.files.FileExists(kBmp));
  // The saved file is the BMP encoding of the picture the glass shows.
  EXPECT_EQ(system.files.files[kBmp], EncodeBmp(system.glassWindow.shownImage));
}

// The glass follows a caret with the crosshairs and the locator ring on; the snapshot holds the
// picture that the glass shows once both are off again.
TEST_F(SnapshotTest, TheZoomedRegionLeavesOutTheCrosshairsAndTheRing) {
  // The glass follows a caret at 300,200 with crosshairs and the locator ring drawn, and the 200
  // ms let it show them before the snapshot.
  Options().FollowCaret.SetChecked(true);
  system.desktop.caret = Rect{300, 200, 302, 216};
  Options().Crosshairs.SetChecked(true);
  Options().FocusLocator.SetChecked(true);
  system.Advance(200);
  const auto pixels = [&] {
    const auto shown = system.glassWindow.shownImage.Pixels();
    return std::vector<std::uint32_t>(shown.begin(), shown.end());
  };
  const std::vector<std::uint32_t> marked = pixels();
  Take();
  ASSERT_TRUE(system.files.FileExists(kBmp));
  Options().Crosshairs.SetChecked(false);
  Options().FocusLocator.SetChecked(false);
  // Once both are off and the glass has redrawn, its picture differs from the marked one and
  // equals the saved file.
  system.Advance(200);
  ASSERT_NE(pixels(), marked) << "the glass showed them";
  EXPECT_EQ(system.files.files[kBmp], EncodeBmp(system.glassWindow.shownImage));
}

TEST_F(SnapshotTest, TheZoomedRegionKeepsTheColourFilter) {
  // With Nearest quality applied to the renderer, the glass's top-left pixel is the screen pixel
  // at the source's top-left corner, so inverting that one pixel predicts it.
  Options().Quality.SetValue(static_cast<int>(Quality::Nearest));
  program->Renderer.ApplyQuality();
  Options().ColourFilter.SetValue(static_cast<int>(ColourFilter::InvertLightness));
  system.Advance(200);
  Take();
  const Rect source = program->Glass.State.SourceRect;
  Bitmap32 corner(1, 1);
  corner.At(0, 0) = ScreenPattern({source.Left, source.Top});
  InvertLightness(corner);
  EXPECT_EQ(system.glassWindow.shownImage.At(0, 0), corner.At(0, 0));
  EXPECT_EQ(system.files.files[kBmp], EncodeBmp(system.glassWindow.shownImage));
}

TEST_F(SnapshotTest, TheOriginalRegionIsTheScreenBehindTheSource) {
  // The Original region saves the screen pattern under the source rectangle at one pixel per
  // pixel, without the zoom.
  Options().SnapshotRegion.Select(static_cast<int>(SnapshotRegion::Original));
  Take();
  const Rect source = program->Glass.State.SourceRect;
  Bitmap32 expected(source.Width(), source.Height());
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      expected.At(x, y) = ScreenPattern({source.Left + x, source.Top + y});
    }
  }
  EXPECT_EQ(system.files.files[kBmp], EncodeBmp(expected));
}

TEST_F(SnapshotTest, JpegFilesAtTheChosenQuality) {
  Options().SnapshotFormat.Select(static_cast<int>(SnapshotFormat::Jpeg));
  // The slider position 40 is passed as the JPEG quality, and the extension becomes .jpg.
  Options().JpegQuality.SetPosition(40);
  Take();
  const std::string path = "D:\\Pictures\\Screenshot_2024-03-05-14-07-09.jpg";
  ASSERT_TRUE(system.files.FileExists(path));
  EXPECT_EQ(system.files.files[path], EncodeJpeg(system.glassWindow.shownImage, 40));
}

// With no folder set, the file goes to Output\Screenshots under the program's own folder, which
// the test creates.
TEST_F(SnapshotTest, AnEmptyFolderMeansOutputScreenshotsBesideTheProgram) {
  Options().SnapshotFolder.Text.clear();
  system.files.exeFolder = "E:\\Portable";
  system.files.folders.insert("E:\\Portable\\Output\\Screenshots");
  Take();
  EXPECT_TRUE(system.files.FileExists(
      "E:\\Portable\\Output\\Screenshots\\Screenshot_2024-03-05-14-07-09.bmp"));
}

// The message quotes the full path followed by the system's reason. No file is written, and the
// button picture returns to 0.
TEST_F(SnapshotTest, AFileThatCannotBeCreatedIsNamedWithTheReason) {
  Options().SnapshotFolder.Text = "D:\\Missing";
  const auto filesBefore = system.files.files;
  Take();
  ASSERT_EQ(system.dialogs.messages.size(), 1u);
  EXPECT_EQ(system.dialogs.messages[0],
            "Cannot create file \"D:\\Missing\\Screenshot_2024-03-05-14-07-09.bmp\". "
            "The system cannot find the path specified.");
  EXPECT_EQ(system.files.files, filesBefore);
  EXPECT_EQ(program->Snapshot.ButtonPicture, 0);
}

// A hidden glass gives only the message: no flash is painted and pending messages are never run.
TEST_F(SnapshotTest, AHiddenGlassIsNotPhotographed) {
  program->ToggleGlass();
  Take();
  EXPECT_EQ(system.dialogs.messages, (std::vector<std::string>{"Please open the glass first."}));
  EXPECT_TRUE(system.glassWindow.borderPaints.empty());
  EXPECT_EQ(system.clock.pendingMessageRuns, 0);
}

}  // namespace
}  // namespace vellora
