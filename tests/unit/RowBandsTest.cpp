// The pool that works on bands of rows: every row once, each thread's place used by one band at
// a time, a failing band reported to the caller, and a glass on any number of threads showing the
// picture of one.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "fakes/FakePlatform.h"
#include "render/GlassRenderer.h"
#include "render/RowBands.h"

namespace vellora {
namespace {

struct Band {
  int thread;
  int rowBegin;
  int rowEnd;
  bool onCaller;
};

// The bands of one run, in row order, checking that no thread's place is taken twice at once.
std::vector<Band> BandsOf(RowBands& pool, int rows, int width) {
  std::mutex mutex;
  std::vector<Band> bands;
  std::vector<std::atomic<bool>> busy(static_cast<std::size_t>(pool.Threads()));
  const std::thread::id caller = std::this_thread::get_id();
  pool.Run(rows, width, [&](int thread, int rowBegin, int rowEnd) {
    std::atomic<bool>& place = busy.at(static_cast<std::size_t>(thread));
    EXPECT_FALSE(place.exchange(true)) << "thread " << thread << " works on two bands at once";
    std::this_thread::yield();
    {
      const std::lock_guard lock(mutex);
      bands.push_back({thread, rowBegin, rowEnd, std::this_thread::get_id() == caller});
    }
    place = false;
  });
  std::ranges::sort(bands, {}, &Band::rowBegin);
  return bands;
}

TEST(RowBandsTest, EveryRowOnceInAsManyBandsAsThePictureIsWorth) {
  const struct {
    const char* why;
    int threads;
    std::size_t minBandPixels;
    int rows;
    int width;
    std::size_t bands;
  } cases[] = {
      {"one thread works alone", 1, 1, 10, 5, 1},
      {"a few bands a thread", 3, 1, 100, 1, 3 * RowBands::kBandsPerThread},
      {"no band without a row", 3, 1, 2, 1, 2},
      {"a small picture in one band", 2, 1000, 10, 50, 1},
      {"bands of the least pixels", 2, 100, 10, 50, 5},
      {"no rows, no band", 4, 1, 0, 7, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RowBands pool(c.threads, c.minBandPixels);
    EXPECT_EQ(pool.Threads(), c.threads);
    const std::vector<Band> bands = BandsOf(pool, c.rows, c.width);
    ASSERT_EQ(bands.size(), c.bands);
    int next = 0;
    for (const Band& band : bands) {
      EXPECT_EQ(band.rowBegin, next);
      EXPECT_LT(band.rowBegin, band.rowEnd);
      EXPECT_LT(band.thread, c.threads);
      EXPECT_EQ(band.onCaller, band.thread == 0) << "the caller works as thread 0";
      next = band.rowEnd;
    }
    EXPECT_EQ(next, bands.empty() ? 0 : c.rows);
  }
}

// Runs one after the other, as frames come, each waking the workers anew: a wake-up lost
// between two runs would leave a band undone or the caller waiting for ever.
TEST(RowBandsTest, RunAfterRunEveryRowIsDone) {
  RowBands pool(3, 1);
  std::vector<std::atomic<int>> done(40);
  constexpr int kRuns = 2000;
  for (int run = 0; run < kRuns; ++run) {
    const int rows = 1 + run % 40;
    pool.Run(rows, 1, [&](int, int rowBegin, int rowEnd) {
      for (int row = rowBegin; row < rowEnd; ++row) ++done[static_cast<std::size_t>(row)];
    });
  }
  for (int row = 0; row < 40; ++row) {
    int runsWithTheRow = 0;
    for (int run = 0; run < kRuns; ++run) runsWithTheRow += row < 1 + run % 40;
    EXPECT_EQ(done[static_cast<std::size_t>(row)], runsWithTheRow) << "row " << row;
  }
}

TEST(RowBandsTest, AFailingBandComesOutOfTheRunAndThePoolGoesOn) {
  RowBands pool(2, 1);
  const auto failAtRow = [](int rowBegin, int rowEnd) {
    if (rowBegin <= 5 && 5 < rowEnd) throw std::runtime_error("band of row 5");
  };
  EXPECT_THROW(pool.Run(16, 1, [&](int, int rowBegin, int rowEnd) { failAtRow(rowBegin, rowEnd); }),
               std::runtime_error);
  std::atomic<int> rows = 0;
  pool.Run(16, 1, [&](int, int rowBegin, int rowEnd) { rows += rowEnd - rowBegin; });
  EXPECT_EQ(rows, 16);
}

// The picture the glass shows after one frame over the fake screen, with every effect and the
// magnified cursor, on the given number of threads.
Bitmap32 GlassPicture(Quality quality, int threads) {
  fakes::FakeSystem system;
  Settings settings;
  settings.Quality.SetValue(static_cast<int>(quality));
  for (CheckBox* effect : {&settings.FlipVertical, &settings.FlipHorizontal, &settings.Negative,
                           &settings.Grayscale, &settings.ColourAdjust}) {
    effect->SetChecked(true);
  }
  settings.Contrast.SetPosition(30);
  settings.Saturation.SetPosition(-20);
  settings.Brightness.SetPosition(10);
  GlassState state;
  state.DesktopBounds = system.desktop.screen;
  state.GlassRect = Rect::FromSize(0, 0, 1000, 700);
  state.SourceRect = Rect::FromSize(300, 200, 333, 233);
  state.TrackPoint = system.desktop.cursor;
  StatusMessages messages(settings, state, system.glassWindow, system.timerMessage);
  GlassRenderer renderer(settings, state, system.glassWindow, system.desktop, system.cursors,
                         messages, system.clock, system.timerRender, system.timerGlide, threads);
  renderer.ApplyQuality();
  renderer.RenderFrame();
  return std::move(system.glassWindow.shownImage);
}

TEST(RowBandsTest, TheGlassOnSeveralThreadsShowsThePictureOfOne) {
  for (const Quality quality : {Quality::Nearest, Quality::Draft, Quality::Linear,
                                Quality::KernelSpline, Quality::KernelLanczos}) {
    SCOPED_TRACE(static_cast<int>(quality));
    const Bitmap32 one = GlassPicture(quality, 1);
    const Bitmap32 three = GlassPicture(quality, 3);
    ASSERT_EQ(one.Width(), 1000);
    ASSERT_EQ(one.Height(), 700);
    EXPECT_TRUE(std::ranges::equal(one.Pixels(), three.Pixels()));
  }
}

}  // namespace
}  // namespace vellora
