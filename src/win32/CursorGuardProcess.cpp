#include "win32/CursorGuardProcess.h"

#include <shellapi.h>
#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

#include "app/CursorHiding.h"
#include "win32/ModuleFileName.h"
#include "win32/ShowGlobalCursor.h"
#include "win32/Win32Error.h"
#include "win32/Win32FileSystem.h"

namespace vellora::win32 {
namespace {

constexpr std::wstring_view kCursorGuardArgument = L"--cursor-guard";
// How often the guard looks for the marker: the guard ends this soon after the cursors show.
constexpr DWORD kMarkerLookMs = 100;

std::optional<DWORD> ProcessId(std::wstring_view digits) {
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  unsigned long long id = 0;
  for (const wchar_t digit : digits) {
    if (digit < L'0' || digit > L'9') return std::nullopt;
    id = id * 10 + static_cast<unsigned>(digit - L'0');
  }
  if (id == 0 || id > MAXDWORD) return std::nullopt;
  return static_cast<DWORD>(id);
}

}  // namespace

std::optional<DWORD> CursorGuardTarget(const wchar_t* commandLine) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) return std::nullopt;
  std::optional<DWORD> target;
  if (count == 3 && arguments[1] == kCursorGuardArgument) target = ProcessId(arguments[2]);
  LocalFree(arguments);
  return target;
}

void LaunchCursorGuard() {
  const std::wstring program = ModuleFileName();
  const std::wstring arguments =
      std::wstring(kCursorGuardArgument) + L" " + std::to_wstring(GetCurrentProcessId());
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof request;
  // Through the shell: CreateProcess fails with ERROR_ELEVATION_REQUIRED (740) when the program
  // has UI access. No zone check: a downloaded program would ask the user again at every start
  // of its guard.
  request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOZONECHECKS;
  request.lpFile = program.c_str();
  request.lpParameters = arguments.c_str();
  request.nShow = SW_HIDE;
  Check(ShellExecuteExW(&request), "ShellExecuteExW");
}

int RunCursorGuard(DWORD processId) {
  try {
    Win32FileSystem files;
    ShowGlobalCursor cursors;
    const std::string marker = CursorsHiddenMarkerPath(files);
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) {
      // No such process: it ended before the guard could watch it.
      if (GetLastError() != ERROR_INVALID_PARAMETER) return 1;
      RestoreCursorsLeftHidden(files, cursors);
      return 0;
    }
    DWORD waited = WAIT_TIMEOUT;
    while (waited == WAIT_TIMEOUT && files.FileExists(marker)) {
      waited = WaitForSingleObject(process, kMarkerLookMs);
    }
    CloseHandle(process);
    if (waited == WAIT_OBJECT_0) RestoreCursorsLeftHidden(files, cursors);
    return waited == WAIT_FAILED ? 1 : 0;
  } catch (const std::exception&) {
    // The marker stays for the program's next start.
    return 1;
  }
}

}  // namespace vellora::win32
