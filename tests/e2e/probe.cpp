// probe.exe: looks at and pokes the windows of other processes on behalf of end-to-end tests.
// What it finds it prints as one line of JSON; the shell helpers read it with jq.
//
//   probe windows <exe>               that process's top-level windows, topmost first: an array
//                                     of window objects (below)
//   probe children <class> <exe>      the child windows (at any depth) of that process's first
//                                     top-level window of that class: an array of
//                                     {"class", "text", "rect", "visible", "checked", "stop"},
//                                     checked telling whether a check box or radio button is
//                                     ticked, stop whether Tab stops there (visible, enabled and
//                                     a tab stop)
//   probe contrast-palette            sets the system colours of a black contrast theme, as
//                                     Windows' own has them, for the whole session
//   probe focus <exe>                 the window with the keyboard focus in the foreground
//                                     window's thread, when that process runs it:
//                                     {"class", "text", "handle", "top"}, top being the class of
//                                     its top-level window
//   probe messagebox <exe>            that process's visible message boxes: an array of
//                                     {"caption", "text"}, empty when there are none
//   probe answer <exe> [ok|cancel|yes|no]
//                                     presses a button of its first message box (default: OK, or
//                                     closes it when it has no OK), waits for the box to go away
//                                     and prints {"caption", "text", "button"}, button being the
//                                     one pressed or "close"
//   probe close <class> [<exe>]       posts WM_CLOSE to the first top-level window of that class
//                                     and prints {"class", "caption"}
//   probe pixel <x> <y>               the screen's colour there: {"x", "y", "colour": "RRGGBB"}
//   probe wait-window <class> <ms>    waits until a visible window of that class exists and
//                                     prints it as a window object
//   probe post <class> <exe> <message> <wparam> <lparam>
//                                     posts a message (numbers) to the first top-level window of
//                                     that class of that process, shown or hidden
//   probe move <class> <exe> <x> <y> <width> <height>
//                                     moves and sizes that window (its outer rectangle)
//   probe click <class> <exe> <text>  clicks the button with that text in that window, its access
//                                     key's "&" left out
//   probe select-node <class> <exe> <n>
//                                     selects the n-th node, counted from 0 in the order shown,
//                                     of the tree view in that window
//   probe resources <exe>             what that process holds: {"gdi": {"total", "dc", "region",
//                                     "bitmap", "font", "brush", "other"}, "windows",
//                                     "gui_resources": {"gdi", "user"}, "memory": {"private",
//                                     "pagefile"}}: its live GDI objects, in all and by kind,
//                                     read from its GDI handle table; its windows (top-level,
//                                     child and message-only); what GetGuiResources reports; its
//                                     private and page-file bytes (GetProcessMemoryInfo)
//
// A window object: {"class", "caption", "rect", "visible", "topmost", "layered", "toolwindow",
// "foreground", "region"}, foreground telling whether it is the foreground window. A rect is {"left", "top", "right", "bottom"} in screen pixels, right and bottom
// exclusive. "region" is null for a window without a window region, else the region as an array
// of rects on the screen: a point of the window outside all of them is a hole that clicks pass.
// post, move, click and select-node print nothing.
//
// Exit codes: 0 success, 1 not found (or timed out), 2 usage error. Nothing is printed unless the
// command succeeds.
#include <windows.h>

// Their declarations build on those of windows.h.
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "i18n/AccessKeys.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kNotFound = 1;
constexpr int kUsage = 2;

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr DWORD kAnswerTimeoutMs = 5000;
constexpr DWORD kPollMs = 50;

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

// A JSON string: UTF-8, with quotes, backslashes and control characters escaped.
std::string JsonString(std::wstring_view text) {
  std::string result = "\"";
  for (const char c : Utf8(text)) {
    switch (c) {
      case '\\': result += "\\\\"; break;
      case '"': result += "\\\""; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof(escaped), "\\u%04x", static_cast<unsigned>(c));
          result += escaped;
        } else {
          result += c;
        }
    }
  }
  return result + "\"";
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

template <typename Number>
std::string JsonNumber(Number value) {
  return std::to_string(value);
}

// One JSON object, its members in the order added; each value is JSON text already.
class JsonObject {
 public:
  JsonObject& Add(std::string_view name, const std::string& value) {
    text_ += text_.empty() ? "{\"" : ",\"";
    text_ += name;
    text_ += "\":";
    text_ += value;
    return *this;
  }
  std::string Text() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

std::string JsonArray(const std::vector<std::string>& values) {
  std::string text = "[";
  for (const std::string& value : values) {
    if (text.size() > 1) text += ',';
    text += value;
  }
  return text + "]";
}

std::string JsonRect(const RECT& r) {
  return JsonObject()
      .Add("left", JsonNumber(r.left))
      .Add("top", JsonNumber(r.top))
      .Add("right", JsonNumber(r.right))
      .Add("bottom", JsonNumber(r.bottom))
      .Text();
}

// Prints one JSON value on a line of its own.
void Print(const std::string& json) { std::printf("%s\n", json.c_str()); }

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The text the window itself reports. GetWindowText would give another process's controls
// only their stored caption, not what an edit box or a drop-down list shows.
std::wstring TextOf(HWND window) {
  constexpr UINT kTimeoutMs = 2000;
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length)) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kTimeoutMs, &copied);
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::vector<DWORD> ProcessesNamed(const wchar_t* exe) {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, exe) == 0) ids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

// Top-level windows, topmost first; only those of `processes` when given.
std::vector<HWND> TopLevelWindows(const std::optional<std::vector<DWORD>>& processes) {
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  if (!processes) return all;
  std::vector<HWND> owned;
  for (HWND window : all) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    for (DWORD id : *processes) {
      if (id == process) owned.push_back(window);
    }
  }
  return owned;
}

std::vector<HWND> MessageBoxesOf(const wchar_t* exe) {
  std::vector<HWND> boxes;
  for (HWND window : TopLevelWindows(ProcessesNamed(exe))) {
    if (ClassOf(window) == kDialogClass && IsWindowVisible(window)) boxes.push_back(window);
  }
  return boxes;
}

// The window's region as rectangles on the screen; null when it has none.
std::string RegionJson(HWND window, const RECT& bounds) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (region == nullptr) return "null";
  std::string json = "null";
  if (GetWindowRgn(window, region) != ERROR) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    // RECT-sized blocks keep the header and the rectangles after it aligned.
    std::vector<RECT> blocks((size + sizeof(RECT) - 1) / sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(blocks.data());
    if (size != 0 && GetRegionData(region, size, data) == size) {
      const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
      std::vector<std::string> parts;
      for (DWORD i = 0; i < data->rdh.nCount; ++i) {
        RECT r = rects[i];
        OffsetRect(&r, bounds.left, bounds.top);
        parts.push_back(JsonRect(r));
      }
      json = JsonArray(parts);
    }
  }
  DeleteObject(region);
  return json;
}

std::string WindowJson(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  return JsonObject()
      .Add("class", JsonString(ClassOf(window)))
      .Add("caption", JsonString(TextOf(window)))
      .Add("rect", JsonRect(r))
      .Add("visible", JsonBool(IsWindowVisible(window)))
      .Add("topmost", JsonBool((ex_style & WS_EX_TOPMOST) != 0))
      .Add("layered", JsonBool((ex_style & WS_EX_LAYERED) != 0))
      .Add("toolwindow", JsonBool((ex_style & WS_EX_TOOLWINDOW) != 0))
      .Add("foreground", JsonBool(GetForegroundWindow() == window))
      .Add("region", RegionJson(window, r))
      .Text();
}

JsonObject Describe(HWND box) {
  JsonObject description;
  description.Add("caption", JsonString(TextOf(box)))
      .Add("text", JsonString(TextOf(GetDlgItem(box, kMessageBoxTextId))));
  return description;
}

bool ParseInt(const wchar_t* text, long& value) {
  wchar_t* end = nullptr;
  value = std::wcstol(text, &end, 10);
  return end != text && *end == L'\0';
}

int ListWindows(const wchar_t* exe) {
  const std::vector<DWORD> processes = ProcessesNamed(exe);
  if (processes.empty()) return kNotFound;
  std::vector<std::string> windows;
  for (HWND window : TopLevelWindows(processes)) windows.push_back(WindowJson(window));
  Print(JsonArray(windows));
  return kSuccess;
}

int ListChildren(const wchar_t* class_name, const wchar_t* exe) {
  for (HWND window : TopLevelWindows(ProcessesNamed(exe))) {
    if (ClassOf(window) != class_name) continue;
    std::vector<HWND> children;
    EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&children));
    std::vector<std::string> listed;
    for (HWND child : children) {
      RECT r{};
      GetWindowRect(child, &r);
      const bool checked =
          ClassOf(child) == L"Button" && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
      const bool stop = IsWindowVisible(child) && IsWindowEnabled(child) &&
                        (GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0;
      listed.push_back(JsonObject()
                           .Add("class", JsonString(ClassOf(child)))
                           .Add("text", JsonString(TextOf(child)))
                           .Add("rect", JsonRect(r))
                           .Add("visible", JsonBool(IsWindowVisible(child)))
                           .Add("checked", JsonBool(checked))
                           .Add("stop", JsonBool(stop))
                           .Text());
    }
    Print(JsonArray(listed));
    return kSuccess;
  }
  return kNotFound;
}

int Focus(const wchar_t* exe) {
  const HWND foreground = GetForegroundWindow();
  DWORD process = 0;
  GetWindowThreadProcessId(foreground, &process);
  const std::vector<DWORD> processes = ProcessesNamed(exe);
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (foreground == nullptr ||
      std::find(processes.begin(), processes.end(), process) == processes.end() ||
      !GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) ||
      info.hwndFocus == nullptr) {
    return kNotFound;
  }
  const HWND focus = info.hwndFocus;
  Print(JsonObject()
            .Add("class", JsonString(ClassOf(focus)))
            .Add("text", JsonString(TextOf(focus)))
            .Add("handle", JsonNumber(reinterpret_cast<std::uintptr_t>(focus)))
            .Add("top", JsonString(ClassOf(GetAncestor(focus, GA_ROOT))))
            .Text());
  return kSuccess;
}

int ContrastPalette() {
  static constexpr std::array<std::pair<int, COLORREF>, 16> kPalette = {{
      {COLOR_WINDOW, RGB(0, 0, 0)},
      {COLOR_WINDOWTEXT, RGB(255, 255, 255)},
      {COLOR_BTNFACE, RGB(0, 0, 0)},
      {COLOR_BTNTEXT, RGB(255, 255, 255)},
      {COLOR_3DHIGHLIGHT, RGB(255, 255, 255)},
      {COLOR_3DLIGHT, RGB(255, 255, 255)},
      {COLOR_3DSHADOW, RGB(255, 255, 255)},
      {COLOR_3DDKSHADOW, RGB(255, 255, 255)},
      {COLOR_HIGHLIGHT, RGB(0x1A, 0xEB, 0xFF)},
      {COLOR_HIGHLIGHTTEXT, RGB(0, 0, 0)},
      {COLOR_HOTLIGHT, RGB(0xFF, 0xFF, 0)},
      {COLOR_GRAYTEXT, RGB(0x3F, 0xF2, 0x3F)},
      {COLOR_WINDOWFRAME, RGB(255, 255, 255)},
      {COLOR_ACTIVECAPTION, RGB(0, 0, 0)},
      {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
      {COLOR_INFOBK, RGB(0, 0, 0)},
  }};
  std::array<int, kPalette.size()> indices{};
  std::array<COLORREF, kPalette.size()> colours{};
  for (std::size_t at = 0; at < kPalette.size(); ++at) {
    indices[at] = kPalette[at].first;
    colours[at] = kPalette[at].second;
  }
  return SetSysColors(static_cast<int>(kPalette.size()), indices.data(), colours.data())
             ? kSuccess
             : kNotFound;
}

int ListMessageBoxes(const wchar_t* exe) {
  const std::vector<DWORD> processes = ProcessesNamed(exe);
  if (processes.empty()) return kNotFound;
  std::vector<std::string> boxes;
  for (HWND box : MessageBoxesOf(exe)) boxes.push_back(Describe(box).Text());
  Print(JsonArray(boxes));
  return kSuccess;
}

std::optional<int> ButtonId(std::wstring_view name) {
  if (name == L"ok") return IDOK;
  if (name == L"cancel") return IDCANCEL;
  if (name == L"yes") return IDYES;
  if (name == L"no") return IDNO;
  return std::nullopt;
}

int Answer(const wchar_t* exe, const wchar_t* button_name) {
  const std::optional<int> id = ButtonId(button_name);
  if (!id) return kUsage;
  const std::vector<HWND> boxes = MessageBoxesOf(exe);
  if (boxes.empty()) return kNotFound;
  HWND box = boxes.front();
  JsonObject description = Describe(box);
  HWND button = GetDlgItem(box, *id);
  const bool default_answer = std::wstring_view(button_name) == L"ok";
  if (button != nullptr) {
    // What the button itself tells the dialog when it is clicked.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(*id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  } else if (default_answer) {
    PostMessageW(box, WM_CLOSE, 0, 0);
  } else {
    return kNotFound;
  }
  for (DWORD waited = 0; IsWindow(box) && IsWindowVisible(box); waited += kPollMs) {
    if (waited >= kAnswerTimeoutMs) return kNotFound;
    Sleep(kPollMs);
  }
  Print(description.Add("button", JsonString(button != nullptr ? button_name : L"close")).Text());
  return kSuccess;
}

int Close(const wchar_t* class_name, const wchar_t* exe) {
  std::optional<std::vector<DWORD>> processes;
  if (exe != nullptr) processes = ProcessesNamed(exe);
  for (HWND window : TopLevelWindows(processes)) {
    if (ClassOf(window) != class_name) continue;
    // Described first: the window may be gone as soon as the message is posted.
    const std::string closed = JsonObject()
                                   .Add("class", JsonString(class_name))
                                   .Add("caption", JsonString(TextOf(window)))
                                   .Text();
    PostMessageW(window, WM_CLOSE, 0, 0);
    Print(closed);
    return kSuccess;
  }
  return kNotFound;
}

int Pixel(long x, long y) {
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, static_cast<int>(x), static_cast<int>(y));
  ReleaseDC(nullptr, screen);
  if (colour == CLR_INVALID) return kNotFound;
  // A JSON string of its own: RRGGBB needs no escaping.
  char hex[10];
  std::snprintf(hex, sizeof(hex), "\"%02X%02X%02X\"", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  Print(JsonObject().Add("x", JsonNumber(x)).Add("y", JsonNumber(y)).Add("colour", hex).Text());
  return kSuccess;
}

int WaitWindow(const wchar_t* class_name, long timeout_ms) {
  for (long waited = 0;; waited += kPollMs) {
    for (HWND window : TopLevelWindows(std::nullopt)) {
      if (IsWindowVisible(window) && ClassOf(window) == class_name) {
        Print(WindowJson(window));
        return kSuccess;
      }
    }
    if (waited >= timeout_ms) return kNotFound;
    Sleep(kPollMs);
  }
}

HWND FirstWindowOfClass(const wchar_t* class_name, const wchar_t* exe) {
  for (HWND window : TopLevelWindows(ProcessesNamed(exe))) {
    if (ClassOf(window) == class_name) return window;
  }
  return nullptr;
}

int Post(const wchar_t* class_name, const wchar_t* exe, long message, long wparam, long lparam) {
  const HWND window = FirstWindowOfClass(class_name, exe);
  return window != nullptr && PostMessageW(window, static_cast<UINT>(message),
                                           static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam))
             ? kSuccess
             : kNotFound;
}

int Move(const wchar_t* class_name, const wchar_t* exe, long x, long y, long width, long height) {
  const HWND window = FirstWindowOfClass(class_name, exe);
  return window != nullptr &&
                 SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE)
             ? kSuccess
             : kNotFound;
}

// Posted, not sent: the window may be inside a modal loop of its own.
int Click(const wchar_t* class_name, const wchar_t* exe, const wchar_t* text) {
  const HWND window = FirstWindowOfClass(class_name, exe);
  if (window == nullptr) return kNotFound;
  std::vector<HWND> children;
  EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    if (ClassOf(child) == L"Button" && vellora::ShownCaption(TextOf(child)) == text) {
      return PostMessageW(child, BM_CLICK, 0, 0) ? kSuccess : kNotFound;
    }
  }
  return kNotFound;
}

int SelectNode(const wchar_t* class_name, const wchar_t* exe, long index) {
  const HWND window = FirstWindowOfClass(class_name, exe);
  if (window == nullptr) return kNotFound;
  const HWND tree = FindWindowExW(window, nullptr, L"SysTreeView32", nullptr);
  if (tree == nullptr) return kNotFound;
  // Item handles pass between processes as they are: no pointer travels with these messages.
  LRESULT node = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
  for (long n = 0; n < index && node != 0; ++n) {
    node = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, node);
  }
  if (node == 0) return kNotFound;
  return SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, node) ? kSuccess : kNotFound;
}

// One entry of a 64-bit process's GDI handle table, which its PEB points to; Windows and Wine lay
// it out alike. A free entry has type 0.
struct GdiHandleEntry {
  std::uint64_t Object;
  std::uint32_t Owner;
  std::uint16_t Unique;
  std::uint8_t Type;
  std::uint8_t Flags;
  std::uint64_t UserPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

constexpr std::size_t kGdiHandleCount = 0x10000;
// Where the 64-bit PEB keeps the table's address.
constexpr std::size_t kPebGdiSharedHandleTable = 0xF8;

struct GdiKind {
  std::uint8_t Type;
  const char* Name;
};
// The table keeps the base type: memory device contexts count as device contexts.
constexpr std::array<GdiKind, 5> kGdiKinds{
    {{0x01, "dc"}, {0x04, "region"}, {0x09, "bitmap"}, {0x0a, "font"}, {0x10, "brush"}}};

class ProcessHandle {
 public:
  explicit ProcessHandle(DWORD id)
      : handle_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {}
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  ~ProcessHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

bool ReadFrom(HANDLE process, std::uint64_t address, void* into, std::size_t size) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, reinterpret_cast<const void*>(address), into, size, &read) &&
         read == size;
}

// The process's live GDI objects by kind (the last slot counts the other kinds); nothing when
// its table cannot be read.
std::optional<std::array<unsigned, kGdiKinds.size() + 1>> GdiObjectsOf(HANDLE process) {
  using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<QueryProcess>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  if (query == nullptr || query(process, ProcessBasicInformation, &basic, sizeof(basic),
                                nullptr) != 0) {
    return std::nullopt;
  }
  std::uint64_t table = 0;
  if (!ReadFrom(process, reinterpret_cast<std::uint64_t>(basic.PebBaseAddress) +
                             kPebGdiSharedHandleTable,
                &table, sizeof(table)) ||
      table == 0) {
    return std::nullopt;
  }
  std::vector<GdiHandleEntry> entries(kGdiHandleCount);
  if (!ReadFrom(process, table, entries.data(), entries.size() * sizeof(GdiHandleEntry))) {
    return std::nullopt;
  }
  std::array<unsigned, kGdiKinds.size() + 1> counts{};
  for (const GdiHandleEntry& entry : entries) {
    if (entry.Type == 0) continue;
    std::size_t kind = 0;
    while (kind < kGdiKinds.size() && kGdiKinds[kind].Type != entry.Type) ++kind;
    ++counts[kind];
  }
  return counts;
}

BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<unsigned*>(count);
  return TRUE;
}

// Its top-level windows with all their children, and its message-only windows.
unsigned WindowsOf(DWORD process) {
  unsigned count = 0;
  std::vector<HWND> owned = TopLevelWindows(std::vector<DWORD>{process});
  for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
       window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process) owned.push_back(window);
  }
  for (HWND window : owned) {
    ++count;
    EnumChildWindows(window, CountWindow, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

int Resources(const wchar_t* exe) {
  const std::vector<DWORD> processes = ProcessesNamed(exe);
  if (processes.empty()) return kNotFound;
  const ProcessHandle process(processes.front());
  if (process.Get() == nullptr) return kNotFound;
  const auto gdi = GdiObjectsOf(process.Get());
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof(memory);
  if (!gdi || !GetProcessMemoryInfo(process.Get(),
                                    reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                                    sizeof(memory))) {
    return kNotFound;
  }
  unsigned total = 0;
  for (unsigned count : *gdi) total += count;
  JsonObject gdi_json;
  gdi_json.Add("total", JsonNumber(total));
  for (std::size_t kind = 0; kind < kGdiKinds.size(); ++kind) {
    gdi_json.Add(kGdiKinds[kind].Name, JsonNumber((*gdi)[kind]));
  }
  gdi_json.Add("other", JsonNumber(gdi->back()));
  Print(JsonObject()
            .Add("gdi", gdi_json.Text())
            .Add("windows", JsonNumber(WindowsOf(processes.front())))
            .Add("gui_resources",
                 JsonObject()
                     .Add("gdi", JsonNumber(GetGuiResources(process.Get(), GR_GDIOBJECTS)))
                     .Add("user", JsonNumber(GetGuiResources(process.Get(), GR_USEROBJECTS)))
                     .Text())
            .Add("memory", JsonObject()
                               .Add("private", JsonNumber(memory.PrivateUsage))
                               .Add("pagefile", JsonNumber(memory.PagefileUsage))
                               .Text())
            .Text());
  return kSuccess;
}

int Usage() {
  std::fputs(
      "usage: probe windows <exe> | children <class> <exe> | messagebox <exe>\n"
      "       | answer <exe> [ok|cancel|yes|no] | close <class> [<exe>] | pixel <x> <y>\n"
      "       | wait-window <class> <ms>\n"
      "       | post <class> <exe> <message> <wparam> <lparam>\n"
      "       | move <class> <exe> <x> <y> <width> <height> | click <class> <exe> <text>\n"
      "       | select-node <class> <exe> <n> | resources <exe>\n",
      stderr);
  return kUsage;
}

int Run(int argc, wchar_t** argv) {
  if (argc == 2 && std::wstring_view(argv[1]) == L"contrast-palette") return ContrastPalette();
  if (argc < 3) return Usage();
  const std::wstring_view command = argv[1];
  long first = 0;
  long second = 0;
  if (command == L"windows" && argc == 3) return ListWindows(argv[2]);
  if (command == L"children" && argc == 4) return ListChildren(argv[2], argv[3]);
  if (command == L"messagebox" && argc == 3) return ListMessageBoxes(argv[2]);
  if (command == L"focus" && argc == 3) return Focus(argv[2]);
  if (command == L"answer" && argc <= 4) {
    const int result = Answer(argv[2], argc == 4 ? argv[3] : L"ok");
    return result == kUsage ? Usage() : result;
  }
  if (command == L"close" && argc <= 4) return Close(argv[2], argc == 4 ? argv[3] : nullptr);
  if (command == L"pixel" && argc == 4 && ParseInt(argv[2], first) && ParseInt(argv[3], second)) {
    return Pixel(first, second);
  }
  if (command == L"wait-window" && argc == 4 && ParseInt(argv[3], second) && second >= 0) {
    return WaitWindow(argv[2], second);
  }
  long message = 0, wparam = 0, lparam = 0;
  if (command == L"post" && argc == 7 && ParseInt(argv[4], message) && ParseInt(argv[5], wparam) &&
      ParseInt(argv[6], lparam)) {
    return Post(argv[2], argv[3], message, wparam, lparam);
  }
  long values[4] = {};
  if (command == L"move" && argc == 8 && ParseInt(argv[4], values[0]) &&
      ParseInt(argv[5], values[1]) && ParseInt(argv[6], values[2]) &&
      ParseInt(argv[7], values[3])) {
    return Move(argv[2], argv[3], values[0], values[1], values[2], values[3]);
  }
  if (command == L"click" && argc == 5) return Click(argv[2], argv[3], argv[4]);
  if (command == L"resources" && argc == 3) return Resources(argv[2]);
  if (command == L"select-node" && argc == 5 && ParseInt(argv[4], first) && first >= 0) {
    return SelectNode(argv[2], argv[3], first);
  }
  return Usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetProcessDPIAware();
  _setmode(_fileno(stdout), _O_BINARY);
  const int result = Run(argc, argv);
  std::fflush(stdout);
  return result;
}
