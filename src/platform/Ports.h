#pragma once

// What the core asks of the operating system. The Windows layer implements these with real
// calls; the tests implement them in memory.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"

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

// The five parts of the glass window, in the glass window's client coordinates.
struct GlassLayout {
  Rect PanelTop;
  Rect PanelBottom;
  Rect PanelLeft;
  Rect PanelRight;
  Rect ImageZoom;
  std::int32_t BorderColor = 0;  // 0x00BBGGRR
};

class GlassWindow : public Window {
 public:
  virtual void MoveTo(Point topLeft) = 0;
  virtual void Resize(int width, int height) = 0;
  virtual Rect Bounds() const = 0;
  // Lays out the border strips and the image; the strips paint their colour solid.
  virtual void LayOut(const GlassLayout& layout) = 0;
  // Layered with constant alpha 255, or not layered (then redrawn with frame and children).
  virtual void SetLayered(bool layered) = 0;
  virtual void SetRedraw(bool redraw) = 0;
  // Ends the program by way of the window's closing steps.
  virtual void Close() = 0;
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
  virtual ScreenMetrics Metrics() const = 0;
};

// Desktop composition, reached at run time; where the system has none it counts as off and
// switching does nothing.
class Composition {
 public:
  virtual ~Composition() = default;
  virtual bool Enabled() const = 0;
  virtual void Enable(bool on) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box with an OK button and the program's title.
  virtual void ShowMessage(std::string_view text) = 0;
};

class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  virtual bool Register(int id, unsigned modifiers, unsigned keyCode) = 0;
  virtual void Unregister(int id) = 0;
};

// Paths are UTF-8; the Windows layer converts them.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::optional<std::string> ReadFile(const std::string& path) const = 0;
  // Replaces the file as a whole or leaves it as it was: a crash or a full disk never leaves
  // a part-written file behind. False when it could not be written.
  virtual bool WriteWholeFile(const std::string& path, std::string_view content) = 0;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual std::string ExecutableFolder() const = 0;
  virtual std::string CurrentDirectory() const = 0;
  // Text conversion between UTF-8 and the system's ANSI code page, which substitutes
  // characters it cannot hold.
  virtual std::string ToAnsi(std::string_view utf8) const = 0;
  virtual std::string FromAnsi(std::string_view ansi) const = 0;
};

}  // namespace vellora
