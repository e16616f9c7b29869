#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchImages.h"
#include "BenchScenes.h"
#include "fakes/HeapAllocations.h"
#include "render/GlassRenderer.h"

namespace vellora::bench {
namespace {

struct Screen {
  int Width;
  int Height;
};

constexpr Screen kFullHd{1920, 1080};
constexpr Screen k4K{3840, 2160};

// The screen as a picture in memory: a frame's copy is a block copy of rows, far cheaper than a
// copy from a real screen, so that a case times the glass's own work. A changing screen changes
// the last pixel of the source before each copy.
class PictureDesktop final : public Desktop {
 public:
  PictureDesktop(Screen screen, bool changing)
      : screen_(screen), changing_(changing), picture_(DesktopImage(screen.Width, screen.Height)) {}
  Rect VirtualScreen() const override {
    return Rect::FromSize(0, 0, screen_.Width, screen_.Height);
  }
  std::vector<Rect> Monitors() const override { return {VirtualScreen()}; }
  Rect PrimaryWorkArea() const override { return VirtualScreen(); }
  ScreenMetrics Metrics() const override { return {screen_.Width, screen_.Height, 96}; }
  bool InputDesktopReadable() const override { return true; }
  std::optional<Point> CursorPosition() const override {
    return Point{screen_.Width / 2, screen_.Height / 2};
  }
  using Desktop::FindCaret;
  bool FindCaret(Rect&) override { return false; }
  std::uint32_t ReadScreenPixel(Point point) const override {
    return picture_.At(point.X, point.Y) & 0x00FFFFFFu;
  }
  std::unique_ptr<PixelStorage> DrawablePixels() override {
    return std::make_unique<HeapPixelStorage>();
  }
  using Desktop::CopyScreen;
  // The glass's source rectangle lies on the screen, so no row is cut.
  bool CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) override {
    if (changing_) {
      picture_.At(sourceTopLeft.X + into.Width() - 1, sourceTopLeft.Y + into.Height() - 1) ^= 1;
    }
    for (int y = into.Top; y < into.Bottom; ++y) {
      std::memcpy(&target.At(into.Left, y),
                  picture_.Row(sourceTopLeft.Y + y - into.Top) + sourceTopLeft.X,
                  static_cast<std::size_t>(into.Width()) * sizeof(std::uint32_t));
    }
    return true;
  }

 private:
  Screen screen_;
  bool changing_;
  Bitmap32 picture_;
};

// A glass window that shows nothing: the enlarged image is left where the renderer keeps it.
class UnseenGlass final : public GlassWindow {
 public:
  explicit UnseenGlass(Screen screen) : screen_(screen) {}
  void Show() override {}
  void Hide() override {}
  bool Visible() const override { return true; }
  WindowPlacement Placement() const override { return {}; }
  void SetPlacement(const WindowPlacement&) override {}
  void MoveTo(Point) override {}
  void Resize(int, int) override {}
  Rect Bounds() const override { return Rect::FromSize(0, 0, screen_.Width, screen_.Height); }
  void LayOut(const GlassLayout&) override {}
  void RenewLayeredSurface() override {}
  bool KeepOutOfCapture() override { return true; }
  void Close() override {}
  void SetRegion(const Rect&, const Rect&) override {}
  void BringToTop() override {}
  void InvalidateParts() override {}
  void ShowImage(const Bitmap32& image) override {
    benchmark::DoNotOptimize(image.Pixels().data());
  }
  void ShowMessageLabel(std::string_view) override {}
  void HideMessageLabel() override {}
  void Announce(std::string_view) override {}
  std::int32_t TopStripColor() const override { return 0; }
  void PaintBorderNow(std::int32_t) override {}
  void CopyShownImage(Bitmap32&) override {}
  void PlaceThumbnail(const Rect&) override {}
  Rect ThumbnailBounds() const override { return {}; }
  void SetThumbnailVisible(bool) override {}
  void ShowThumbnailImage(const Bitmap32&) override {}

 private:
  Screen screen_;
};

class NoSystemCursors final : public SystemCursors {
 public:
  CursorLook Look() const override { return {}; }
  Rect DrawCursorImage(CursorImage, Point, Bitmap32&) override { return {}; }
  void SetSystemCursorsVisible(bool) override {}
};

class StillTimer final : public Timer {
 public:
  void Start() override {}
  void Stop() override {}
  bool Running() const override { return false; }
  void SetInterval(int) override {}
  int Interval() const override { return StatusMessages::kCountdownIntervalMs; }
};

// A clock that stands still: no glide is under way.
class StillClock final : public Clock {
 public:
  LocalDateTime Now() const override { return {}; }
  std::int64_t MonotonicMs() const override { return 0; }
  void Wait(int) override {}
  void ProcessPendingMessages() override {}
  void KeepTimersPrecise(bool) override {}
};

// What a frame case switches on beyond the defaults, the screen it covers and the threads it
// works on.
struct FrameSettings {
  Quality quality;
  bool allEffects;
  bool stillScreen = false;
  Screen screen = kFullHd;
  int threads = 1;
  // Brightness 20 and contrast 30, and the protan correction.
  bool toneAndFilter = false;
};

// Whole render ticks of a fullscreen glass at zoom 2: on the full-HD screen the source of
// 960 x 540 is copied, the effects applied and the copy enlarged to 1920 x 1080; over a still
// screen only the copy and its digest. The first frame sizes the bitmaps and builds the weight
// tables; the counter "allocs" tells the heap allocations of each frame after it.
void RenderFrames(benchmark::State& state, FrameSettings frame) {
  Settings settings;
  settings.Quality.SetValue(static_cast<int>(frame.quality));
  if (frame.allEffects) {
    settings.FlipVertical.SetChecked(true);
    settings.FlipHorizontal.SetChecked(true);
    settings.Negative.SetChecked(true);
    settings.Grayscale.SetChecked(true);
    settings.ColourAdjust.SetChecked(true);
    settings.Contrast.SetPosition(25);
    settings.Saturation.SetPosition(40);
    settings.Brightness.SetPosition(10);
  }
  if (frame.toneAndFilter) {
    settings.ToneBrightness.SetPosition(20);
    settings.ToneContrast.SetPosition(30);
    settings.ColourFilter.SetValue(static_cast<int>(ColourFilter::Protan));
  }
  const Screen screen = frame.screen;
  GlassState glass;
  glass.GlassRect = Rect::FromSize(0, 0, screen.Width, screen.Height);
  glass.SourceRect =
      Rect::FromSize(screen.Width / 4, screen.Height / 4, screen.Width / 2, screen.Height / 2);
  glass.TrackPoint = {screen.Width / 2, screen.Height / 2};
  PictureDesktop desktop(screen, !frame.stillScreen);
  UnseenGlass window(screen);
  NoSystemCursors cursors;
  StillTimer timerMessage;
  StillTimer timerRender;
  StillTimer timerGlide;
  StillClock clock;
  StatusMessages messages(settings, glass, window, timerMessage);
  GlassRenderer renderer(settings, glass, window, desktop, cursors, messages, clock, timerRender,
                         timerGlide, frame.threads);
  renderer.ApplyQuality();
  renderer.RenderFrame();

  const long long allocationsBefore = fakes::HeapAllocations();
  for (auto _ : state) {
    renderer.RenderFrame();
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(fakes::HeapAllocations() - allocationsBefore),
                         benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2Draft, FrameSettings{Quality::Draft, false})
    ->Name("Frame/Fullscreen1080Zoom2Draft")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2Lanczos,
                  FrameSettings{Quality::KernelLanczos, false})
    ->Name("Frame/Fullscreen1080Zoom2Lanczos")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2SharpText,
                  FrameSettings{Quality::SharpText, false})
    ->Name("Frame/Fullscreen1080Zoom2SharpText")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2LanczosAllEffects,
                  FrameSettings{Quality::KernelLanczos, true})
    ->Name("Frame/Fullscreen1080Zoom2LanczosAllEffects")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2LanczosToneProtan,
                  FrameSettings{.quality = Quality::KernelLanczos,
                                .allEffects = false,
                                .toneAndFilter = true})
    ->Name("Frame/Fullscreen1080Zoom2LanczosToneProtan")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrames, Fullscreen1080Zoom2LanczosAllEffectsStill,
                  FrameSettings{Quality::KernelLanczos, true, true})
    ->Name("Frame/Fullscreen1080Zoom2LanczosAllEffectsStill")
    ->Unit(benchmark::kMillisecond);

// A 4K glass at zoom 2 enlarges a full-HD source, at every quality and at the best with every
// effect, on one thread and on a thread for each processor. The threads share the frame's work,
// so these cases time the wall clock: the processor time of the timing thread leaves out the
// others' share.
int RegisterFrames4K() {
  std::vector<int> threadCounts{1};
  if (ProcessorCount() > 1) threadCounts.push_back(ProcessorCount());
  const auto add = [&](const std::string& name, Quality quality, bool allEffects) {
    for (const int threads : threadCounts) {
      const FrameSettings frame{
          .quality = quality, .allEffects = allEffects, .screen = k4K, .threads = threads};
      const std::string caseName = "Frame/Fullscreen4KZoom2" + name + "/" + ThreadsName(threads);
      benchmark::RegisterBenchmark(caseName.c_str(), RenderFrames, frame)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  };
  for (const NamedQuality& q : kQualities) add(q.Name, q.Value, false);
  add("KernelLanczosAllEffects", Quality::KernelLanczos, true);
  return 0;
}

const int kFrames4K = RegisterFrames4K();

}  // namespace
}  // namespace vellora::bench
