// A settings file of any content, read as the program reads Profiles/Current.ini and a profile,
// and as the profile list: no editor leaves its range, the file is written back in the shape a
// save gives it, and the settings read survive a save and a load unchanged.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "FuzzEntries.h"
#include "settings/IniDocument.h"
#include "settings/ProfileList.h"
#include "settings/SettingsFiles.h"

namespace vellora::fuzz {
namespace {

// Every store in this file loads and saves this profile, and its in-memory file is keyed by what
// SettingsPath makes of it.
constexpr std::string_view kProfile = "Profiles/Fuzz.ini";

// Keeps each file under its exact path string, so a read finds only text written under the same
// spelling. Writes always succeed and replace any earlier text.
class MemoryFiles : public FileSystem {
 public:
  std::optional<std::string> ReadFile(const std::string& path) const override {
    const auto found = files.find(path);
    if (found == files.end()) return std::nullopt;
    return found->second;
  }
  FileWrite WriteWholeFile(const std::string& path, std::string_view content) override {
    files[path] = content;
    return {.Written = true, .FailureReason = {}};
  }
  bool FileExists(const std::string& path) const override { return files.contains(path); }
  // map::erase returns 0 or 1 here, so removal reports true only when the file was there.
  bool RemoveFile(const std::string& path) override { return files.erase(path) == 1; }
  std::string ExecutablePath() const override { return "C:\\Vellora\\Vellora.exe"; }
  std::string ExecutableFolder() const override { return "C:\\Vellora"; }
  std::string ToAnsi(std::string_view utf8) const override { return std::string(utf8); }
  std::string FromAnsi(std::string_view ansi) const override { return std::string(ansi); }

  std::map<std::string, std::string> files;
};

// Only the screen's metrics matter to the settings files.
class StillDesktop : public Desktop {
 public:
  Rect VirtualScreen() const override { return {0, 0, 1280, 1024}; }
  // A single monitor equal to the virtual screen and to the work area, so the desktop's rectangles
  // never disagree.
  std::vector<Rect> Monitors() const override { return {VirtualScreen()}; }
  Rect PrimaryWorkArea() const override { return VirtualScreen(); }
  ScreenMetrics Metrics() const override { return {1280, 1024, 96}; }
  bool InputDesktopReadable() const override { return true; }
  std::optional<Point> CursorPosition() const override { return Point{}; }
  using Desktop::FindCaret;
  bool FindCaret(Rect&) override { return false; }
  std::uint32_t ReadScreenPixel(Point) const override { return 0; }
  std::unique_ptr<PixelStorage> DrawablePixels() override { return nullptr; }
  using Desktop::CopyScreen;
  bool CopyScreen(Point, Bitmap32&, const Rect&) override { return false; }
};

// Starts where a window of the program starts: a normal rectangle of some size.
class PlacedWindow : public Window {
 public:
  void Show() override { visible = true; }
  void Hide() override { visible = false; }
  bool Visible() const override { return visible; }
  WindowPlacement Placement() const override { return placement; }
  void SetPlacement(const WindowPlacement& p) override { placement = p; }

  bool visible = false;
  // Each window starts with the normal rectangle 307,256 to 973,768, which is 666 by 512 and lies
  // inside the 1280 by 1024 screen.
  WindowPlacement placement = [] {
    WindowPlacement normal;
    normal.NormalPosition = {307, 256, 973, 768};
    return normal;
  }();
};

// A program's worth of settings files over memory.
struct Store {
  MemoryFiles files;
  StillDesktop desktop;
  PlacedWindow optionsWindow;
  PlacedWindow zoneWindow;
  // Declared after the members it refers to; members initialise in declaration order, so the
  // references it takes are to objects already constructed.
  SettingsFiles settingsFiles{files, desktop, optionsWindow, zoneWindow};
  Settings settings;

  std::string Path() const { return SettingsPath(files, kProfile); }
  // Saves into a file that did not exist, so that only the settings decide its text.
  std::string SaveAfresh() {
    // The lookup after the save uses operator[], so a save that wrote nothing yields an empty text
    // rather than a throw.
    files.files.erase(Path());
    settingsFiles.SaveSettings(kProfile, settings);
    return files.files[Path()];
  }
};

// Rejects NaN and both infinities.
bool Finite(Real value) { return std::isfinite(value); }

// Returns the first finding, or empty when all pass. Each editor's value and increment must be
// finite and within whichever of Min and Max it has. Each slider's position must be within its
// range. Each list's index must run from -1 to its count minus one.
std::string CheckRanges(const Settings& s) {
  for (const NumericEditor* editor :
       {&s.GlassWidth, &s.GlassHeight, &s.BorderDistance, &s.FixedBorderDistance, &s.FixedLeft,
        &s.FixedTop, &s.SecureDistance, &s.BorderWidth, &s.ZoomFactor, &s.MotionIntervalMs,
        &s.RenderIntervalMs, &s.CursorSize, &s.FlashDurationMs}) {
    if (!Finite(editor->Value()) || !Finite(editor->Increment))
      return "a numeric editor is not finite";
    // A missing bound leaves that side unchecked: with Min 1 and no Max, any finite value of at
    // least 1 passes.
    if ((editor->Min() && editor->Value() < *editor->Min()) ||
        (editor->Max() && editor->Value() > *editor->Max())) {
      return "a numeric editor is out of its bounds";
    }
  }
  for (const Slider* slider : {&s.Brightness, &s.Contrast, &s.Saturation, &s.JpegQuality}) {
    if (slider->Position() < slider->Min() || slider->Position() > slider->Max()) {
      return "a slider is out of its range";
    }
  }
  if (s.LanguageIndex.Value() < -1 || s.LanguageIndex.Value() >= kLanguageCount ||
      s.Quality.Value() < -1 || s.Quality.Value() >= kQualityCount || s.CursorType.Value() < -1 ||
      s.CursorType.Value() >= kCursorTypeCount) {
    return "a list selects beyond its entries";
  }
  return {};
}

std::string CheckPlacement(const Window& window) {
  const Rect& rect = window.Placement().NormalPosition;
  // The geometry takes widths and heights as coordinates too.
  const auto fits = [](std::int64_t length) { return length >= INT32_MIN && length <= INT32_MAX; };
  // Widening to 64 bits before subtracting keeps the difference exact. For example, Right
  // 2147483647 minus Left -1 is 2147483648, which fits no int32 and is reported.
  if (!fits(std::int64_t{rect.Right} - rect.Left) || !fits(std::int64_t{rect.Bottom} - rect.Top)) {
    return "a restored window's size does not fit its coordinates";
  }
  return {};
}

// Gives the same bytes as the profile list file to a fresh set of memory files. It restores the
// list, checks the selection and the options window's placement, then stores and writes the list
// back; the write's result is not compared.
std::string CheckProfileList(std::string_view bytes) {
  MemoryFiles files;
  StillDesktop desktop;
  PlacedWindow optionsWindow;
  files.files[SettingsPath(files, kProfileListFile)] = bytes;
  ProfileListStore store(files, desktop, optionsWindow);
  ProfileList list;
  store.RestoreProfileList(list);
  // -1 is allowed; with three names, 0 to 2 pass and 3 fails.
  if (list.Selected < -1 || list.Selected >= static_cast<int>(list.Names.size())) {
    return "the profile list selects beyond its names";
  }
  if (std::string finding = CheckPlacement(optionsWindow); !finding.empty()) return finding;
  store.StoreProfileList(list);
  store.WriteFile();
  return {};
}

}  // namespace

// In order: a load, range and placement checks of what it loaded, a save and reload round trip,
// then the profile list check. Returns the first finding, or empty when all pass.
std::string CheckSettingsFile(std::string_view bytes) {
  Store loaded;
  loaded.files.files[loaded.Path()] = bytes;
  loaded.settingsFiles.LoadSettings(kProfile, loaded.settings);
  // After the load, the file's text must equal a parse and serialise of the input, so loading adds
  // or drops nothing beyond IniDocument's own form.
  if (loaded.files.files[loaded.Path()] != IniDocument::Parse(bytes).Serialize()) {
    return "a load does not write the file back as read";
  }
  for (const std::string& finding :
       {CheckRanges(loaded.settings), CheckPlacement(loaded.optionsWindow),
        CheckPlacement(loaded.zoneWindow)}) {
    if (!finding.empty()) return finding;
  }

  // Compares saved texts rather than Settings: a second store loads the first save and saves
  // afresh, and the two texts must match byte for byte.
  const std::string saved = loaded.SaveAfresh();
  Store reloaded;
  reloaded.files.files[reloaded.Path()] = saved;
  reloaded.settingsFiles.LoadSettings(kProfile, reloaded.settings);
  if (reloaded.SaveAfresh() != saved) return "saved settings load back differently";

  // The profile list reads the same input bytes, apart from the settings stores above.
  return CheckProfileList(bytes);
}

}  // namespace vellora::fuzz
