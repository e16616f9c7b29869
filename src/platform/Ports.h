#pragma once

// What the core asks of the operating system. The Windows layer implements these with real
// calls; the tests implement them in memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "render/Bitmap32.h"
#include "settings/Enums.h"

namespace vellora {

enum class WindowState { Normal, Minimised, Maximised };

// The placement of a top-level window as the system keeps it.
struct WindowPlacement {
  int Flags = 0;
  WindowState State = WindowState::Normal;
  Point MinPosition;
  Point MaxPosition;
  Rect NormalPosition;
};

class Window {
 public:
  virtual ~Window() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  virtual WindowPlacement Placement() const = 0;
  // Moves and sizes the window's normal rectangle and sets its show state; a hidden window
  // stays hidden.
  virtual void SetPlacement(const WindowPlacement& placement) = 0;
};

// The options window, whose page tree the core can point at a page.
class OptionsWindow : public Window {
 public:
  // Shows the window with the tree node of that index selected, which shows its page, and
  // gives the tree the keyboard focus.
  virtual void ShowPage(int node) = 0;
};

// The program's windows as they show texts.
class LanguageView {
 public:
  virtual ~LanguageView() = default;
  // Every window shows its texts in the present language again, from their English texts.
  virtual void Retranslate() = 0;
};

// The five parts of the glass window, in the glass window's client coordinates.
struct GlassLayout {
  Rect PanelTop;
  Rect PanelBottom;
  Rect PanelLeft;
  Rect PanelRight;
  Rect ImageZoom;
  std::int32_t BorderColor = 0;  // 0x00BBGGRR
};

// The glass: a layered window at full opacity that clicks pass through and that never takes the
// activation, in every placement mode.
class GlassWindow : public Window {
 public:
  virtual void MoveTo(Point topLeft) = 0;
  virtual void Resize(int width, int height) = 0;
  virtual Rect Bounds() const = 0;
  // Lays out the border strips and the image; the strips paint their colour solid.
  virtual void LayOut(const GlassLayout& layout) = 0;
  // A layered window goes on showing the surface of its old size until it is renewed.
  virtual void RenewLayeredSurface() = 0;
  // Has the system keep the window out of every copy of the screen, the glass's own source
  // among them, where it can, and answers whether that is in force now: false where the system
  // has no such exclusion, refuses it, or drops it again.
  virtual bool KeepOutOfCapture() = 0;
  // Ends the program by way of the window's closing steps.
  virtual void Close() = 0;

  // The window's shape: the whole window minus a hole, both in window coordinates, so that
  // clicks in the hole reach the window beneath. Set without redrawing.
  virtual void SetRegion(const Rect& whole, const Rect& hole) = 0;
  // To the top of the z-order, without moving or sizing.
  virtual void BringToTop() = 0;
  // Repaints every part: the border strips, the message label, the image and the thumbnail.
  virtual void InvalidateParts() = 0;
  // Shows an image of the image area's size at once.
  virtual void ShowImage(const Bitmap32& image) = 0;
  // The label above the image's top-left corner, which the image never covers.
  virtual void ShowMessageLabel(std::string_view text) = 0;
  virtual void HideMessageLabel() = 0;
  // Tells screen readers the text, once.
  virtual void Announce(std::string_view text) = 0;

  // The colour the top border strip paints now, as 0x00BBGGRR.
  virtual std::int32_t TopStripColor() const = 0;
  // Gives the four border strips one colour and repaints the window with them at once.
  virtual void PaintBorderNow(std::int32_t color) = 0;
  // Copies the pixels the image area shows on the screen into the target, stretched to the
  // target's size when the two differ.
  virtual void CopyShownImage(Bitmap32& target) = 0;

  // The fullscreen thumbnail: a view inside the image area, in the image area's coordinates.
  virtual void PlaceThumbnail(const Rect& bounds) = 0;
  virtual Rect ThumbnailBounds() const = 0;
  virtual void SetThumbnailVisible(bool visible) = 0;
  // Shows a picture of the thumbnail's size in it at once.
  virtual void ShowThumbnailImage(const Bitmap32& image) = 0;
};

// The window the user moves and sizes over the region that becomes the active zone.
class ZoneWindow : public Window {
 public:
  // The outer rectangle, frame included, in screen coordinates.
  virtual Rect Bounds() const = 0;
  virtual void SetBounds(const Rect& bounds) = 0;
  // The smallest outer size the user can give the window.
  virtual void SetMinimumSize(int width, int height) = 0;
  // Shows the window and returns once it is hidden again, by "Done" or its close box; the
  // program's other windows and timers go on meanwhile.
  virtual void ShowModal() = 0;
  // "Done" was pressed.
  std::function<void()> OnDone;
};

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Running() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;
  // The core's reaction to each tick.
  std::function<void()> OnTick;
};

struct ScreenMetrics {
  int PrimaryWidth = 0;
  int PrimaryHeight = 0;
  int PixelsPerInch = 96;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // The bounding rectangle of all monitors.
  virtual Rect VirtualScreen() const = 0;
  // Each monitor's rectangle, and the work area of the primary monitor: its rectangle less the
  // taskbar and the bars docked to its edges.
  virtual std::vector<Rect> Monitors() const = 0;
  virtual Rect PrimaryWorkArea() const = 0;
  virtual ScreenMetrics Metrics() const = 0;

  // False while the input desktop cannot be read, for example while a secure desktop is shown.
  virtual bool InputDesktopReadable() const = 0;
  // The mouse position; nothing when the system cannot tell it, as while a secure desktop has
  // the input.
  virtual std::optional<Point> CursorPosition() const = 0;
  // The caret that the foreground window's thread shows, its rectangle in screen coordinates:
  // true when there is one and the foreground window is not one of the program's own. Nothing
  // is asked of that thread, which may be busy or hung.
  virtual bool FindCaret(Rect& caret) = 0;
  // The same caret's top-left corner.
  bool FindCaret(Point& caret) {
    Rect bounds;
    if (!FindCaret(bounds)) return false;
    caret = {bounds.Left, bounds.Top};
    return true;
  }
  // The colour of one screen pixel as 0x00BBGGRR.
  virtual std::uint32_t ReadScreenPixel(Point point) const = 0;
  // Pixels that the system can draw on as well as the core.
  virtual std::unique_ptr<PixelStorage> DrawablePixels() = 0;
  // A plain block copy of the screen from the top-left corner of the source into a part of a
  // bitmap whose pixels came from DrawablePixels; false when it failed, which leaves the bitmap
  // as it was (a secure desktop has the input, the screen is locked).
  virtual bool CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) = 0;
  // The same into the whole bitmap.
  bool CopyScreen(Point sourceTopLeft, Bitmap32& target) {
    return CopyScreen(sourceTopLeft, target, Rect::FromSize(0, 0, target.Width(), target.Height()));
  }
};

// Desktop composition, reached at run time; where the system has none it counts as off and
// switching does nothing.
class Composition {
 public:
  virtual ~Composition() = default;
  virtual bool Enabled() const = 0;
  virtual void Enable(bool on) = 0;
};

// The pictures of the system's own cursor that the glass can draw.
enum class CursorImage { CopyOriginal, WhiteSet, YellowSet, BlackSet };

// The system's cursor as it is drawn: two looks that are equal draw the same picture.
struct CursorLook {
  Point Position;
  std::uintptr_t Shape = 0;  // the system's handle of its picture; 0 when it has none
  bool Showing = false;

  bool operator==(const CursorLook&) const = default;
};

class SystemCursors {
 public:
  virtual ~SystemCursors() = default;
  // The cursor now; a look with no shape when the system cannot tell it.
  virtual CursorLook Look() const = 0;
  // Draws the cursor image at the mouse's place into a bitmap whose pixels came from
  // Desktop::DrawablePixels and which shows the screen from sourceTopLeft on. Draws nothing
  // when the system cannot tell the cursor, or for CopyOriginal while the cursor is hidden. The
  // image's rectangle in the bitmap's coordinates, empty when nothing was drawn.
  virtual Rect DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) = 0;
  // Hides every system cursor of the user's desktop behind a blank one, or has the system
  // reload them all from the user's cursor settings.
  virtual void SetSystemCursorsVisible(bool visible) = 0;
};

// What the wheel's watch needs to know: the modifier that makes the wheel zoom, and whether a
// notch up or down would change the zoom now.
struct WheelZoomState {
  WheelZoomModifier Modifier = WheelZoomModifier::CtrlAlt;
  bool CanZoomIn = false;
  bool CanZoomOut = false;
};

// The mouse wheel, watched for zooming apart from the interface thread, so that a busy interface
// never holds the wheel up: while it watches, a wheel turned with the modifier held zooms instead
// of scrolling as long as the zoom can go that way, and the notches, up positive, reach OnNotches
// on the interface thread.
class WheelWatch {
 public:
  virtual ~WheelWatch() = default;
  // Starts watching, or goes on with a new state; an error when the system refuses the watch.
  virtual void Watch(const WheelZoomState& state) = 0;
  virtual void Stop() = 0;
  std::function<void(int)> OnNotches;
};

// Where another program's text caret was found when the system's own caret told nothing.
enum class CaretSource { Msaa, UiAutomation };

struct AccessibleCaret {
  Rect Bounds;
  CaretSource Source = CaretSource::Msaa;
};

// The control that has the keyboard focus, in a window of any program.
struct FocusedControl {
  Rect Bounds;
  // A new number for each focus change, also to a control at the same place.
  std::uint64_t Change = 0;
  // It is one of this program's windows, or a control in one.
  bool OwnWindow = false;
};

// What was read last, each with how long ago its reading ended; a reading that found nothing
// counts as much as one that found something.
struct AccessibleAnswers {
  static constexpr int kNever = -1;
  std::optional<AccessibleCaret> Caret;
  int CaretAgeMs = kNever;
  std::optional<FocusedControl> Focus;
  int FocusAgeMs = kNever;
};

// Other programs' caret and keyboard focus as their accessibility tells them. Each question
// crosses into another program, which may be busy for seconds, so the answers are read apart
// from the interface thread: asking and reading the latest answers return at once.
class AccessibilityWatch {
 public:
  virtual ~AccessibilityWatch() = default;
  // Starts watching for caret moves, focus changes or both, or goes on with a new choice; an
  // error when the system refuses.
  virtual void Watch(bool caret, bool focus) = 0;
  // Stops watching, waiting a moment at most for a question still under way.
  virtual void Stop() = 0;
  // Asks for fresh answers of what is watched.
  virtual void Ask() = 0;
  virtual AccessibleAnswers Latest() const = 0;
};

// The questions of the caret that cross into the program with the keyboard focus, each limited
// in time: nothing when that program has no such caret or does not answer in time.
class CaretQuestions {
 public:
  virtual ~CaretQuestions() = default;
  // The caret object of the window with the keyboard focus (Active Accessibility).
  virtual std::optional<Rect> MsaaCaret() = 0;
  // The caret range of the focused element's text (UI Automation).
  virtual std::optional<Rect> UiAutomationCaret() = 0;
};

struct LocalDateTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
  // Milliseconds since some fixed moment, never going back, for timing what moves on the glass.
  virtual std::int64_t MonotonicMs() const = 0;
  // Blocks the user-interface thread: no timer tick, hotkey or click runs meanwhile.
  virtual void Wait(int milliseconds) = 0;
  // Handles the messages that wait in the queue, once, so that changes get painted.
  virtual void ProcessPendingMessages() = 0;
  // Asks for timers that fire to the millisecond, or gives the request back. At the system's
  // usual tick of 15.6 ms, a timer of 16 ms fires every 31 ms and one of 50 ms every 62 ms.
  virtual void KeepTimersPrecise(bool precise) = 0;
};

// The shell's application desktop toolbars: windows that hold a strip at an edge of a monitor,
// which the shell keeps out of the work area where maximised windows go.
class AppBar {
 public:
  virtual ~AppBar() = default;
  // Puts the glass window on the shell's list of toolbars; false when the shell refuses.
  virtual bool Register() = 0;
  // The part of the strip at the edge that the shell would grant, other toolbars left out.
  virtual Rect QueryPosition(DockEdge edge, const Rect& strip) = 0;
  // Takes the strip out of the work area: the rectangle the shell granted.
  virtual Rect SetPosition(DockEdge edge, const Rect& strip) = 0;
  // Gives the strip back and takes the window off the list.
  virtual void Remove() = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with an OK button and the program's title.
  virtual void ShowMessage(std::string_view text) = 0;
  // The same with a title of its own.
  virtual void ShowTitledMessage(std::string_view title, std::string_view text) = 0;
  // A modal question with Yes and No buttons and the program's title: true for Yes. A box that
  // cannot be shown answers No.
  virtual bool AskYesNo(std::string_view text) = 0;
};

class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  virtual bool Register(int id, unsigned modifiers, unsigned keyCode) = 0;
  virtual void Unregister(int id) = 0;
};

// The keyboard as it is now, whatever window has the focus: a hotkey tells only its press, so
// whether its keys are still held is read here.
class KeyState {
 public:
  virtual ~KeyState() = default;
  // Whether the key of that virtual-key code is down now.
  virtual bool Down(unsigned keyCode) const = 0;
};

// What the program asks of the Windows shell.
class Shell {
 public:
  virtual ~Shell() = default;
  // Saves a shortcut to the target, started in the working folder, with empty arguments and
  // description, at the link path. A save the shell refuses is not reported; an error when the
  // shell has no shortcut object.
  virtual void CreateShortcut(const std::string& linkPath, const std::string& target,
                              const std::string& workingFolder) = 0;
  // The user's Startup folder, whose programs start when the user logs on, as the system names
  // it; nothing when the system names none.
  virtual std::optional<std::string> StartupFolder() const = 0;
  // Opens a file or a web address in the program that Windows associates with it. Whether
  // anything opens is not reported.
  virtual void OpenDocument(const std::string& target) = 0;
  // Opens a "mailto:" address in the user's mail program; not reported either.
  virtual void OpenMail(const std::string& mailto) = 0;
  // The name of the Windows user locale, such as "fr-FR".
  virtual std::string UserLocaleName() const = 0;
  // The decimal separator the user's locale writes numbers with, such as ",".
  virtual std::string DecimalSeparator() const = 0;
  // The environment variable's value; nothing when it is not set.
  virtual std::optional<std::string> EnvironmentVariable(const std::string& name) const = 0;
  // Starts this program again as the guard of the hidden system cursors: a process without
  // windows that watches this one and, should it end while their marker is there, has the system
  // reload them; it ends by itself once the marker is gone. An error when it cannot start.
  virtual void StartCursorGuard() = 0;
};

// The outcome of writing a file: on failure, the system's reason in its own words.
struct FileWrite {
  bool Written = false;
  std::string FailureReason;
  explicit operator bool() const { return Written; }
};

// Paths are UTF-8; the Windows layer converts them.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
  // Replaces the file as a whole or leaves it as it was: a crash or a full disk never leaves
  // a part-written file behind.
  virtual FileWrite WriteWholeFile(const std::string& path, std::string_view content) = 0;
  virtual bool FileExists(const std::string& path) const = 0;
  // False when there was no such file or it could not be deleted.
  virtual bool RemoveFile(const std::string& path) = 0;
  // The running executable's file, and its folder.
  virtual std::string ExecutablePath() const = 0;
  virtual std::string ExecutableFolder() const = 0;
  // Text conversion between UTF-8 and the system's ANSI code page, which substitutes
  // characters it cannot hold.
  virtual std::string ToAnsi(std::string_view utf8) const = 0;
  virtual std::string FromAnsi(std::string_view ansi) const = 0;
};

}  // namespace vellora
