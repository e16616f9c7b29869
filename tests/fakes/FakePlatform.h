#pragma once

// An in-memory system: windows, timers on a simulated clock, a desktop, files, hotkeys and
// message boxes, so that whole user stories run in milliseconds.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/Ports.h"

namespace vellora::fakes {

// A top-level window of one of the ports: shown or hidden, and its placement.
template <typename Port>
class FakeTopLevel : public Port {
 public:
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  bool Visible() const override { return visible; }
  WindowPlacement Placement() const override { return placement; }
  void SetPlacement(const WindowPlacement& p) override { placement = p; }

  bool visible = false;
  WindowPlacement placement;
};

class FakeWindow : public FakeTopLevel<GlassWindow> {
 public:
  Rect Bounds() const override { return placement.NormalPosition; }
  void MoveTo(Point topLeft) override;
  void Resize(int width, int height) override;
  void LayOut(const GlassLayout& l) override {
    layout = l;
    stripColor = l.BorderColor;
  }
  void RenewLayeredSurface() override { ++surfaceRenewals; }
  bool KeepOutOfCapture() override {
    ++captureChecks;
    return keptOutOfCapture;
  }
  void Close() override { closeRequested = true; }
  void SetRegion(const Rect& w, const Rect& h) override {
    whole = w;
    hole = h;
  }
  void BringToTop() override { ++raises; }
  void InvalidateParts() override { ++invalidations; }
  void ShowImage(const Bitmap32& image) override;
  void ShowMessageLabel(std::string_view text) override {
    labelText = text;
    labelVisible = true;
  }
  void HideMessageLabel() override { labelVisible = false; }
  void Announce(std::string_view text) override { announced.emplace_back(text); }
  std::int32_t TopStripColor() const override { return stripColor; }
  void PaintBorderNow(std::int32_t color) override;
  // The image shown last, stretched by the nearest pixel.
  void CopyShownImage(Bitmap32& target) override;
  void PlaceThumbnail(const Rect& bounds) override { thumbnailBounds = bounds; }
  Rect ThumbnailBounds() const override { return thumbnailBounds; }
  void SetThumbnailVisible(bool on) override { thumbnailVisible = on; }
  void ShowThumbnailImage(const Bitmap32& image) override;

  // What screen readers were told, in order.
  std::vector<std::string> announced;
  Rect thumbnailBounds;
  bool thumbnailVisible = false;
  Bitmap32 thumbnailImage;

  std::int32_t stripColor = 0;
  // Each colour the border was painted in at once, with the time of the clock then.
  std::vector<std::pair<std::int32_t, long long>> borderPaints;
  const long long* clockNow = nullptr;
  int surfaceRenewals = 0;
  // What the system answers when asked to keep the window out of the screen copy.
  bool keptOutOfCapture = true;
  int captureChecks = 0;
  bool closeRequested = false;
  GlassLayout layout;
  Rect whole;
  Rect hole;
  int raises = 0;
  int invalidations = 0;
  int imagesShown = 0;
  Bitmap32 shownImage;
  std::string labelText;
  bool labelVisible = false;
};

// The zone window: "Done" and the close box are the user's, played by onModal while the
// window is shown modally.
class FakeZoneWindow : public FakeTopLevel<ZoneWindow> {
 public:
  Rect Bounds() const override { return placement.NormalPosition; }
  // Never smaller than the minimum size, as the system keeps it.
  void SetBounds(const Rect& bounds) override;
  void SetMinimumSize(int width, int height) override { minimum = {width, height}; }
  void ShowModal() override;
  // The user's close box.
  void CloseBox() { visible = false; }

  Point minimum;
  int modalRuns = 0;
  std::function<void(FakeZoneWindow&)> onModal;
};

// The options window remembers the tree node it was last shown at.
class FakeOptionsWindow : public FakeTopLevel<OptionsWindow> {
 public:
  void ShowPage(int node) override {
    visible = true;
    shownPage = node;
  }
  int shownPage = -1;
};

// The wheel's watch as a record of what it was told; notches are sent with Turn.
class FakeWheelWatch : public WheelWatch {
 public:
  void Watch(const WheelZoomState& s) override {
    if (refuses) throw std::runtime_error("the wheel cannot be watched");
    state = s;
    watching = true;
  }
  void Stop() override { watching = false; }
  // The wheel turned with the modifier held: what the system's watch posts to the interface
  // thread, if it watches and the zoom can go that way.
  void Turn(int notches) {
    if (watching && (notches > 0 ? state.CanZoomIn : state.CanZoomOut)) OnNotches(notches);
  }

  bool refuses = false;
  bool watching = false;
  WheelZoomState state;
};

// Other programs' accessibility as answers a test sets, with their ages; asking only counts.
class FakeAccessibilityWatch : public AccessibilityWatch {
 public:
  void Watch(bool caret, bool focus) override {
    watchesCaret = caret;
    watchesFocus = focus;
    watching = true;
  }
  void Stop() override { watching = false; }
  void Ask() override { ++asked; }
  AccessibleAnswers Latest() const override { return answers; }

  bool watching = false;
  bool watchesCaret = false;
  bool watchesFocus = false;
  int asked = 0;
  AccessibleAnswers answers;
};

// Counts how often the windows were told to show the present language.
class FakeLanguageView : public LanguageView {
 public:
  void Retranslate() override { ++retranslations; }
  int retranslations = 0;
};

class FakeClock;

class FakeTimer : public Timer {
 public:
  explicit FakeTimer(FakeClock& clock, int interval) : clock_(clock), interval_(interval) {}
  void Start() override;
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }
  void SetInterval(int ms) override;
  int Interval() const override { return interval_; }

 private:
  friend class FakeClock;
  FakeClock& clock_;
  int interval_;
  bool running_ = false;
  long long due_ = 0;
};

// Fires due timers in time order, each tick through the program's error report. A wait blocks
// the program: time passes and no timer fires.
class FakeClock : public Clock {
 public:
  long long now = 0;
  LocalDateTime localTime{2024, 3, 5, 14, 7, 9};
  int pendingMessageRuns = 0;
  std::function<void()> onProcessPendingMessages;

  void Add(FakeTimer& timer) { timers_.push_back(&timer); }
  void Advance(long long milliseconds, Dialogs& dialogs);
  LocalDateTime Now() const override { return localTime; }
  std::int64_t MonotonicMs() const override { return now; }
  void Wait(int milliseconds) override { now += milliseconds; }
  void ProcessPendingMessages() override;
  void KeepTimersPrecise(bool value) override { precise = value; }
  // Timers to the millisecond are asked for.
  bool precise = false;

 private:
  std::vector<FakeTimer*> timers_;
};

// The screen shows a pattern from which any pixel's position can be told: red and green are
// the low bytes of x and y, blue their high bits.
std::uint32_t ScreenPattern(Point p);

class FakeDesktop : public Desktop {
 public:
  Rect VirtualScreen() const override { return screen; }
  std::vector<Rect> Monitors() const override { return monitors; }
  Rect PrimaryWorkArea() const override { return primaryWorkArea; }
  ScreenMetrics Metrics() const override { return metrics; }
  bool InputDesktopReadable() const override { return inputReadable; }
  std::optional<Point> CursorPosition() const override {
    return cursorReadable ? std::optional(cursor) : std::nullopt;
  }
  using Desktop::FindCaret;
  bool FindCaret(Rect& bounds) override;
  std::uint32_t ReadScreenPixel(Point p) const override;
  std::unique_ptr<PixelStorage> DrawablePixels() override;
  using Desktop::CopyScreen;
  bool CopyScreen(Point sourceTopLeft, Bitmap32& target, const Rect& into) override;

  Rect screen{0, 0, 1280, 1024};
  std::vector<Rect> monitors{screen};
  Rect primaryWorkArea{0, 0, 1280, 984};
  ScreenMetrics metrics{1280, 1024, 96};
  bool inputReadable = true;
  Point cursor{640, 512};
  // False while the system cannot tell where the mouse is.
  bool cursorReadable = true;
  // The caret of the foreground window's thread.
  std::optional<Rect> caret;
  // Screen copies fail, as while another desktop has the input: the bitmap stays as it was.
  bool copyFails = false;
  // Added to every pixel of the pattern: a change of it changes the whole screen.
  std::uint32_t screenChange = 0;
  int copies = 0;
  // The screen rectangle of the last copy.
  Rect lastCopy;
};

class FakeComposition : public Composition {
 public:
  bool Enabled() const override { return on; }
  void Enable(bool value) override {
    if (available) on = value;
    ++switches;
  }
  bool available = true;
  bool on = true;
  int switches = 0;
};

// Draws the cursor images as one pixel of a colour that names the image, at the mouse: an image
// of 1 by 1 pixels.
class FakeCursors : public SystemCursors {
 public:
  explicit FakeCursors(const FakeDesktop& desktop) : desktop_(desktop) {}
  static std::uint32_t Marker(CursorImage image) {
    return 0x00A00000u + static_cast<std::uint32_t>(image);
  }
  // As the system's, unreadable while the pointer is.
  CursorLook Look() const override {
    if (!desktop_.inputReadable || !desktop_.cursorReadable) return {};
    return {.Position = desktop_.cursor, .Shape = shape, .Showing = cursorShowing && !hidden};
  }
  Rect DrawCursorImage(CursorImage image, Point sourceTopLeft, Bitmap32& target) override;
  void SetSystemCursorsVisible(bool visible) override {
    visibleCalls.push_back(visible);
    hidden = !visible;
  }

  bool cursorShowing = true;
  bool hidden = false;
  std::uintptr_t shape = 1;
  std::vector<bool> visibleCalls;

 private:
  const FakeDesktop& desktop_;
};

class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  void ShowTitledMessage(std::string_view title, std::string_view text) override {
    messages.push_back(std::string(title) + ": " + std::string(text));
  }
  bool AskYesNo(std::string_view text) override {
    messages.emplace_back(text);
    return answerYes;
  }
  // Each message and question; one with a title of its own after its title and ": ".
  std::vector<std::string> messages;
  // What each question is answered.
  bool answerYes = false;
};

class FakeHotkeys : public HotkeyRegistrar {
 public:
  bool Register(int id, unsigned modifiers, unsigned key) override;
  void Unregister(int id) override { registered.erase(id); }
  std::map<int, std::pair<unsigned, unsigned>> registered;  // id -> modifiers, key
  std::set<std::pair<unsigned, unsigned>> heldElsewhere;    // combinations other programs own
};

// The keys held down, by virtual-key code.
class FakeKeyState : public KeyState {
 public:
  bool Down(unsigned keyCode) const override { return down.contains(keyCode); }
  std::set<unsigned> down;
};

// Files by full path. Writes fail into a folder that does not exist and onto read-only files.
class FakeFileSystem : public FileSystem {
 public:
  FakeFileSystem();
  std::optional<std::string> ReadFile(const std::string& path) const override;
  FileWrite WriteWholeFile(const std::string& path, std::string_view content) override;
  bool FileExists(const std::string& path) const override { return files.contains(path); }
  bool RemoveFile(const std::string& path) override { return files.erase(path) == 1; }
  std::string ExecutablePath() const override { return exeFolder + "\\Vellora.exe"; }
  std::string ExecutableFolder() const override { return exeFolder; }
  // Latin-1 stands in for the ANSI code page: other characters become "?".
  std::string ToAnsi(std::string_view utf8) const override;
  std::string FromAnsi(std::string_view ansi) const override;

  std::string exeFolder = "C:\\Vellora";
  std::map<std::string, std::string> files;
  std::set<std::string> folders{"C:\\Vellora", "C:\\Vellora\\Profiles"};
  std::set<std::string> readOnly;
  // Every write fails with this reason and changes nothing, as on a full disk.
  std::optional<std::string> writeFailure;
  int writes = 0;
};

// Shortcuts land in the fake file system, as the target's path; the environment is a map.
class FakeShell : public Shell {
 public:
  explicit FakeShell(FakeFileSystem& files) : files_(files) {}
  void CreateShortcut(const std::string& linkPath, const std::string& target,
                      const std::string& workingFolder) override;
  std::optional<std::string> StartupFolder() const override { return startupFolder; }
  void OpenDocument(const std::string& target) override { opened.push_back(target); }
  void OpenMail(const std::string& mailto) override { opened.push_back("mail " + mailto); }
  std::optional<std::string> EnvironmentVariable(const std::string& name) const override;
  std::string UserLocaleName() const override { return userLocale; }
  std::string DecimalSeparator() const override { return decimalSeparator; }
  void StartCursorGuard() override {
    if (cursorGuardFailure) throw std::runtime_error(*cursorGuardFailure);
    ++cursorGuardsStarted;
  }

  std::string userLocale = "en-US";
  std::string decimalSeparator = ".";
  std::optional<std::string> startupFolder =
      "C:\\Users\\Ada\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
  // The working folder of each shortcut made, by its link path; the link file holds the target.
  std::map<std::string, std::string> shortcutFolders;
  // What was opened, in order; mail addresses after "mail ".
  std::vector<std::string> opened;
  std::map<std::string, std::string> environment{{"USERPROFILE", "C:\\Users\\Ada"}};
  bool shellAvailable = true;
  int cursorGuardsStarted = 0;
  // The guard does not start, for this reason.
  std::optional<std::string> cursorGuardFailure;

 private:
  FakeFileSystem& files_;
};

// The shell's list of toolbars as Windows keeps it: a registered toolbar's strip is taken out
// of its monitor's work area, where maximised windows go.
class FakeAppBar : public AppBar {
 public:
  bool Register() override;
  Rect QueryPosition(DockEdge edge, const Rect& strip) override;
  Rect SetPosition(DockEdge edge, const Rect& strip) override;
  void Remove() override;
  // The monitor's work area: the monitor less the strip held on it.
  Rect WorkArea(const Rect& monitor) const;

  // "new", "query", "set" and "remove", in order.
  std::vector<std::string> calls;
  bool refuse = false;
  // How much of each edge another toolbar holds.
  int otherToolbar = 0;
  // The shell's broadcast of a changed work area.
  std::function<void()> onWorkAreaChange;

 private:
  bool registered_ = false;
  std::optional<std::pair<DockEdge, Rect>> held_;
};

// The whole fake system wired as the program sees it.
struct FakeSystem {
  FakeSystem();

  FakeClock clock;
  FakeWindow glassWindow;
  FakeOptionsWindow optionsWindow;
  FakeTopLevel<Window> hotkeyEditorWindow;
  FakeZoneWindow zoneWindow;
  FakeTimer startupTimer{clock, 0}, timerMotion{clock, 100}, timerRender{clock, 200},
      timerMessage{clock, 400}, timerHint{clock, 300}, timerGlide{clock, 16}, timerZone{clock, 100};
  FakeDesktop desktop;
  FakeComposition composition;
  FakeDialogs dialogs;
  FakeHotkeys hotkeys;
  FakeFileSystem files;
  FakeCursors cursors{desktop};
  FakeShell shell{files};
  FakeLanguageView language;
  FakeWheelWatch wheel;
  FakeAccessibilityWatch accessibility;
  FakeKeyState keys;
  FakeAppBar appBar;
  Platform platform;

  // Creates the program as the Windows layer does at start, after the cursors that an earlier
  // run left hidden are shown.
  std::unique_ptr<Program> Start();
  void Advance(long long milliseconds) { clock.Advance(milliseconds, dialogs); }
  // The Windows layer's closing of the glass window and the end of the program.
  void Close(Program& program);

  std::string ProfilePath(const std::string& name) const {
    return files.exeFolder + "\\Profiles/" + name + ".ini";
  }
  std::string CurrentIniPath() const { return ProfilePath("Current"); }
  std::string ProfileListPath() const { return files.exeFolder + "\\Profiles/ProfilesList.ini"; }
  // A profile file with one line in its options section.
  void PutProfile(const std::string& name, const std::string& line) {
    files.files[ProfilePath(name)] = "[FormOptions]\r\n" + line + "\r\n";
  }
  // The profiles Current (with the given line), Work (zoom 6) and Home (zoom 4), listed in that
  // order with Current selected.
  void PutThreeProfiles(const std::string& currentLine);
};

}  // namespace vellora::fakes
