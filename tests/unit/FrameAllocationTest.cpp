// A frame of unchanged size takes nothing from the heap: capture, magnified cursor, effects,
// readout and enlargement all reuse what the first frames of that size set up, as the test
// program's counter of heap allocations shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Program.h"
#include "fakes/FakePlatform.h"
#include "fakes/HeapAllocations.h"
#include "fakes/MoFile.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

namespace vellora {
namespace {

// The allocations made by the frames rendered inside `frames`.
template <typename Frames>
long AllocationsDuring(Frames frames) {
  const long long before = fakes::HeapAllocations();
  frames();
  return static_cast<long>(fakes::HeapAllocations() - before);
}

TEST(FrameAllocationTest, TheCountingSeesAllocations) {
  const long counted = AllocationsDuring([] { ::operator delete(::operator new(100)); });
  EXPECT_EQ(counted, 1);
}

// The heap allocations of steady frames at one quality and cursor, with every effect and the
// readout on, in the language the settings' extra lines choose; the readout's last text is kept
// in shown.
long SteadyFrameAllocations(Quality quality, CursorType cursor, std::string& shown,
                            const std::function<void(fakes::FakeSystem&)>& prepare = {}) {
  fakes::FakeSystem system;
  system.files.files[system.CurrentIniPath()] =
      "[FormOptions]\r\nCheckBoxShowGlassAtStart_Checked=TRUE\r\n"
      "CheckBoxShowInfoOnTheGlass_Checked=TRUE\r\n";
  if (prepare) prepare(system);
  const std::unique_ptr<Program> program = system.Start();
  system.Advance(1000);
  Settings& options = program->Options;
  options.Quality.SetValue(static_cast<int>(quality));
  program->Renderer.ApplyQuality();
  options.CursorType.SetValue(static_cast<int>(cursor));
  for (CheckBox* effect : {&options.FlipVertical, &options.FlipHorizontal, &options.Negative,
                           &options.Grayscale, &options.ColourAdjust, &options.WebDesignerGlass}) {
    effect->SetChecked(true);
  }
  options.Contrast.SetPosition(30);
  options.Saturation.SetPosition(-20);
  options.Brightness.SetPosition(10);
  GlassRenderer& renderer = program->Renderer;
  GlassState& state = program->Glass.State;

  // The readout changes with the point in every frame. A first round of the same frames sets
  // up what the second reuses, the fake window's copy of the longest readout included.
  const auto frames = [&] {
    for (const Point point : {Point{640, 512}, Point{1234, 1001}, Point{3, 4}, Point{99, 88}}) {
      system.desktop.cursor = point;
      state.TrackPoint = point;
      renderer.RenderFrame();
    }
  };
  frames();
  EXPECT_FALSE(renderer.GlassBitmap.Empty());
  const long allocations = AllocationsDuring(frames);
  shown = system.glassWindow.labelText;
  return allocations;
}

TEST(FrameAllocationTest, FramesOfUnchangedSizeAllocateNothing) {
  const struct {
    const char* name;
    Quality quality;
    CursorType cursor;
  } rows[] = {
      {"Lanczos with an arrow", Quality::KernelLanczos, CursorType::WhiteArrow},
      {"nearest with the grid", Quality::Nearest, CursorType::Grid},
      {"linear with a cursor set's image", Quality::Linear, CursorType::YellowCursor},
      {"sharp text with an arrow", Quality::SharpText, CursorType::WhiteArrow},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string shown;
    EXPECT_EQ(SteadyFrameAllocations(row.quality, row.cursor, shown), 0);
    EXPECT_EQ(shown.substr(0, 4), "R : ") << "the readout was shown";
  }
}

// Translated words longer than a string keeps without the heap are copied from the catalogue
// all the same.
TEST(FrameAllocationTest, TheReadoutInALanguageOfLongWordsAllocatesNothing) {
  const auto french = [](fakes::FakeSystem& system) {
    // In the catalogue's order of English texts.
    system.files.files[CataloguePath(system.files, "fr")] = fakes::MoFile({
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {" - Cursor X : ", " - Pointeur de la souris X : "},
        {"R : ", "Rouge de l'\u00E9cran : "},
    });
    system.files.files[system.CurrentIniPath()] += "JvImageComboBoxLanguages_ItemIndex=1\r\n";
  };
  std::string shown;
  const long allocations =
      SteadyFrameAllocations(Quality::KernelLanczos, CursorType::WhiteArrow, shown, french);
  UseCatalogue(std::nullopt);
  EXPECT_EQ(allocations, 0);
  EXPECT_NE(shown.find(" - Pointeur de la souris X : "), std::string::npos);
}

// The crosshairs move with the point in every frame, and the ring goes around a caret.
TEST(FrameAllocationTest, TheCrosshairsAndTheRingAllocateNothing) {
  const auto marks = [](fakes::FakeSystem& system) {
    system.files.files[system.CurrentIniPath()] +=
        "CheckBoxFollowCaret_Checked=TRUE\r\n"
        "[Vellora]\r\nCrosshairs=TRUE\r\nCrosshairThickness=32\r\nFocusLocator=TRUE\r\n";
    system.desktop.caret = Rect{600, 500, 601, 516};
  };
  std::string shown;
  EXPECT_EQ(SteadyFrameAllocations(Quality::Nearest, CursorType::Grid, shown, marks), 0);
}

}  // namespace
}  // namespace vellora
