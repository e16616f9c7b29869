#include "fakes/FakePlatform.h"

#include <algorithm>
#include <stdexcept>

#include "hotkeys/HotkeyRegistration.h"

namespace vellora::fakes {

void FakeWindow::MoveTo(Point p) {
  Rect& r = placement.NormalPosition;
  r = Rect::FromSize(p.X, p.Y, r.Width(), r.Height());
}

void FakeWindow::Resize(int width, int height) {
  Rect& r = placement.NormalPosition;
  r = Rect::FromSize(r.Left, r.Top, width, height);
}

void FakeWindow::ShowImage(const Bitmap32& image) {
  shownImage.SetSize(image.Width(), image.Height());
  std::copy(image.Pixels().begin(), image.Pixels().end(), shownImage.Pixels().begin());
  ++imagesShown;
}

void FakeWindow::PaintBorderNow(std::int32_t color) {
  stripColor = color;
  // The time is 0 unless clockNow is linked to a clock; FakeSystem links it only for the glass
  // window.
  borderPaints.emplace_back(color, clockNow ? *clockNow : 0);
}

// Nearest-pixel stretch: with a shown image 100 wide and a target 50 wide, target x 10 reads shown
// x 20. If nothing was shown yet, every target pixel becomes 0.
void FakeWindow::CopyShownImage(Bitmap32& target) {
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      target.At(x, y) = shownImage.Empty()
                            ? 0
                            : shownImage.At(x * shownImage.Width() / target.Width(),
                                            y * shownImage.Height() / target.Height());
    }
  }
}

void FakeWindow::ShowThumbnailImage(const Bitmap32& image) {
  thumbnailImage.SetSize(image.Width(), image.Height());
  std::copy(image.Pixels().begin(), image.Pixels().end(), thumbnailImage.Pixels().begin());
}

// Left and Top are kept, and each side grows to the minimum: a width of 100 against a minimum X of
// 200 gives Right = Left + 200.
void FakeZoneWindow::SetBounds(const Rect& bounds) {
  placement.NormalPosition = {bounds.Left, bounds.Top,
                              bounds.Left + std::max(bounds.Width(), minimum.X),
                              bounds.Top + std::max(bounds.Height(), minimum.Y)};
}

// The window is visible only while onModal runs, and it is hidden again afterwards whatever
// onModal did.
void FakeZoneWindow::ShowModal() {
  visible = true;
  ++modalRuns;
  if (onModal) onModal(*this);
  visible = false;
}

void FakeShell::CreateShortcut(const std::string& linkPath, const std::string& target,
                               const std::string& workingFolder) {
  // An unavailable shell throws instead of writing. The working folder is recorded only when the
  // link file was written, so a refused write leaves shortcutFolders unchanged.
  if (!shellAvailable) throw std::runtime_error("Class not registered");
  if (files_.WriteWholeFile(linkPath, target)) shortcutFolders[linkPath] = workingFolder;
}

std::optional<std::string> FakeShell::EnvironmentVariable(const std::string& name) const {
  const auto found = environment.find(name);
  if (found == environment.end()) return std::nullopt;
  return found->second;
}

void FakeClock::ProcessPendingMessages() {
  ++pendingMessageRuns;
  if (onProcessPendingMessages) onProcessPendingMessages();
}

Rect FakeCursors::DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) {
  // Only CopyOriginal depends on the cursor showing; the other images are drawn anyway. The
  // returned 1-by-1 rectangle gives the mouse's offset in the target, even when that offset falls
  // outside the target and no pixel was written.
  if (image == CursorImage::CopyOriginal && (!cursorShowing || hidden)) return {};
  const int x = desktop_.cursor.X - sourceTopLeft.X;
  const int y = desktop_.cursor.Y - sourceTopLeft.Y;
  if (x >= 0 && y >= 0 && x < target.Width() && y < target.Height()) {
    target.At(x, y) = Marker(image);
  }
  return Rect::FromSize(x, y, 1, 1);
}

// For example, (300, 5) gives red 0x2C, green 0x05, x's high bits 1 and y's 0, so the result is
// 0xFF2C0510.
std::uint32_t ScreenPattern(Point p) {
  const auto x = static_cast<std::uint32_t>(p.X);
  const auto y = static_cast<std::uint32_t>(p.Y);
  return 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) & 0xF) << 4 |
         ((y >> 8) & 0xF);
}

bool FakeDesktop::FindCaret(Rect& bounds) {
  if (!caret) return false;
  bounds = *caret;
  return true;
}

std::uint32_t FakeDesktop::ReadScreenPixel(Point p) const {
  // The screen's 0x00RRGGBB as a Windows colour 0x00BBGGRR.
  const std::uint32_t c = ScreenPattern(p) + screenChange;
  // The alpha byte is dropped: 0xFF2C0510 reads as 0x0010052C.
  return (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::unique_ptr<PixelStorage> FakeDesktop::DrawablePixels() {
  return std::make_unique<HeapPixelStorage>();
}

// The copy is counted and lastCopy is set before the failure check, so a failed copy still shows
// up in both.
bool FakeDesktop::CopyScreen(Point topLeft, Bitmap32& target, const Rect& into) {
  ++copies;
  lastCopy = Rect::FromSize(topLeft.X, topLeft.Y, into.Width(), into.Height());
  if (copyFails) return false;
  // Writing is clipped to both the into rectangle and the target. Each pixel takes the screen
  // point at the same offset from topLeft: with into.Left 10 and topLeft.X 500, target x 12 shows
  // screen x 502.
  for (int y = std::max(into.Top, 0); y < std::min(into.Bottom, target.Height()); ++y) {
    for (int x = std::max(into.Left, 0); x < std::min(into.Right, target.Width()); ++x) {
      target.At(x, y) =
          ScreenPattern({topLeft.X + x - into.Left, topLeft.Y + y - into.Top}) + screenChange;
    }
  }
  return true;
}

void FakeTimer::Start() {
  // Starting a timer that is already running keeps its due time.
  if (running_) return;
  running_ = true;
  due_ = clock_.now + interval_;
}

void FakeTimer::SetInterval(int ms) {
  interval_ = ms;
  // A new interval restarts the countdown from the present time.
  if (running_) due_ = clock_.now + interval_;
}

// Timers are fired one at a time, always the earliest due within the step. On equal due times the
// timer added first wins, because the comparison is strict. A timer of interval 100 started at 0
// and advanced by 250 fires at 100 and 200, and the clock then ends at 250.
void FakeClock::Advance(long long milliseconds, Dialogs& dialogs) {
  const long long end = now + milliseconds;
  for (;;) {
    FakeTimer* next = nullptr;
    for (FakeTimer* timer : timers_) {
      if (timer->running_ && timer->due_ <= end && (!next || timer->due_ < next->due_)) {
        next = timer;
      }
    }
    if (!next) break;
    now = next->due_;
    // The due time advances by at least 1 ms, so a timer with interval 0, such as startupTimer,
    // cannot fire forever at one instant.
    next->due_ = now + std::max(next->interval_, 1);
    // The clock already stands at the tick's time, so a timer started inside OnTick counts its
    // interval from that tick.
    if (next->OnTick) RunReaction(dialogs, next->OnTick);
  }
  now = end;
}

bool FakeHotkeys::Register(int id, unsigned modifiers, unsigned key) {
  // Whether a hotkey repeats is no part of its combination.
  const auto combination = [](unsigned flags, unsigned code) {
    return std::pair{flags & ~kModNoRepeat, code};
  };
  if (heldElsewhere.contains(combination(modifiers, key))) return false;
  // The loop also compares against the entry for this same id, so registering an id again with the
  // same combination fails.
  for (const auto& [otherId, other] : registered) {
    if (combination(other.first, other.second) == combination(modifiers, key)) return false;
  }
  registered[id] = {modifiers, key};
  return true;
}

FakeFileSystem::FakeFileSystem() = default;

std::optional<std::string> FakeFileSystem::ReadFile(const std::string& path) const {
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

FileWrite FakeFileSystem::WriteWholeFile(const std::string& path, std::string_view content) {
  // The folder is everything before the last separator. It is compared with backslashes only, so
  // "C:\Vellora\Profiles/Current.ini" finds "C:\Vellora\Profiles".
  const std::string folder = path.substr(0, path.find_last_of("\\/"));
  std::string normalised = folder;
  std::replace(normalised.begin(), normalised.end(), '/', '\\');
  // Checks run in this order: missing folder, read-only file, injected failure. Only a write that
  // succeeds is counted.
  if (!folders.contains(normalised)) return {false, "The system cannot find the path specified."};
  if (readOnly.contains(path)) return {false, "Access is denied."};
  if (writeFailure) return {false, *writeFailure};
  files[path] = std::string(content);
  ++writes;
  return {true, {}};
}

std::string FakeFileSystem::ToAnsi(std::string_view utf8) const {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size() && c <= 0xC3) {
      out += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
      out += '?';
    }
  }
  return out;
}

std::string FakeFileSystem::FromAnsi(std::string_view ansi) const {
  std::string out;
  for (const char ch : ansi) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // This is the inverse of ToAnsi: 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

bool FakeAppBar::Register() {
  // The call is logged even when it is refused. A second Register is refused until Remove is
  // called.
  calls.emplace_back("new");
  if (refuse || registered_) return false;
  registered_ = true;
  return true;
}

Rect FakeAppBar::QueryPosition(DockEdge edge, const Rect& strip) {
  calls.emplace_back("query");
  Rect offered = strip;
  // The offered strip loses otherToolbar pixels from the docking edge's side: at Top, with the
  // strip's top at 0 and otherToolbar 30, its top becomes 30.
  switch (edge) {
    case DockEdge::Top:
      offered.Top += otherToolbar;
      break;
    case DockEdge::Bottom:
      offered.Bottom -= otherToolbar;
      break;
    case DockEdge::Left:
      offered.Left += otherToolbar;
      break;
    case DockEdge::Right:
      offered.Right -= otherToolbar;
      break;
    case DockEdge::None:
      break;
  }
  return offered;
}

Rect FakeAppBar::SetPosition(DockEdge edge, const Rect& strip) {
  calls.emplace_back("set");
  // The strip is held exactly as asked, without checking registration, and the work-area broadcast
  // fires on every call.
  held_.emplace(edge, strip);
  if (onWorkAreaChange) onWorkAreaChange();
  return strip;
}

void FakeAppBar::Remove() {
  calls.emplace_back("remove");
  registered_ = false;
  held_.reset();
  if (onWorkAreaChange) onWorkAreaChange();
}

Rect FakeAppBar::WorkArea(const Rect& monitor) const {
  // A held strip moves the monitor's docked edge to the strip's inner edge: a Bottom strip whose
  // top is 984 on a monitor 1024 high leaves a work area 984 high.
  if (!held_ || Intersection(held_->second, monitor).Empty()) return monitor;
  const Rect& strip = held_->second;
  Rect area = monitor;
  switch (held_->first) {
    case DockEdge::Top:
      area.Top = strip.Bottom;
      break;
    case DockEdge::Bottom:
      area.Bottom = strip.Top;
      break;
    case DockEdge::Left:
      area.Left = strip.Right;
      break;
    case DockEdge::Right:
      area.Right = strip.Left;
      break;
    case DockEdge::None:
      break;
  }
  return area;
}

// platform is declared after every part it is given, so all of them are built before it.
FakeSystem::FakeSystem()
    : platform{glassWindow,   optionsWindow, hotkeyEditorWindow,
               zoneWindow,    startupTimer,  timerMotion,
               timerRender,   timerMessage,  timerHint,
               timerGlide,    timerZone,     desktop,
               composition,   dialogs,       hotkeys,
               files,         cursors,       clock,
               shell,         language,      wheel,
               accessibility, keys,
               appBar} {
  glassWindow.clockNow = &clock.now;
  // This order of timers decides which one fires first when their due times are equal.
  for (FakeTimer* timer : {&startupTimer, &timerMotion, &timerRender, &timerMessage, &timerHint,
                           &timerGlide, &timerZone}) {
    clock.Add(*timer);
  }
  glassWindow.placement.NormalPosition = Rect::FromSize(0, 0, 329, 323);
  optionsWindow.placement.NormalPosition = Rect::FromSize(300, 200, 671, 541);
  zoneWindow.placement.NormalPosition = Rect::FromSize(100, 100, 400, 300);
}

std::unique_ptr<Program> FakeSystem::Start() {
  // Cursors left hidden by an earlier run are restored before the program is created.
  RestoreCursorsLeftHidden(files, cursors);
  auto program = std::make_unique<Program>(platform);
  RunReaction(dialogs, [&] { program->EarlyLanguageStep(); });
  return program;
}

void FakeSystem::PutThreeProfiles(const std::string& currentLine) {
  PutProfile("Current", currentLine);
  PutProfile("Work", "JvSpinEditZoomFactor_Value=00000000000000C00140");
  PutProfile("Home", "JvSpinEditZoomFactor_Value=00000000000000800140");
  // The list selects item 0, which is Current.
  files.files[ProfileListPath()] =
      "[FormOptions]\r\nComboBoxProfiles_ItemIndex=0\r\n\r\n"
      "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]\r\n"
      "Item0=Current\r\nItem1=Work\r\nItem2=Home\r\nCount=3\r\n";
}

void FakeSystem::Close(Program& program) {
  // The order matches the Windows layer: first the closing handler, then the window is hidden,
  // then the program ends.
  RunReaction(dialogs, [&] { program.OnGlassClosing(); });
  glassWindow.visible = false;
  RunReaction(dialogs, [&] { program.OnProgramEnd(); });
}

}  // namespace vellora::fakes
