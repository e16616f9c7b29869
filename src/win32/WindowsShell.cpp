/*
 * Passes the program's shell requests to Windows: a shortcut built through the ANSI shell link
 * object and saved through IPersistFile, lookups of the Startup folder, environment variables and
 * user locale, and ShellExecuteW open requests. Paths and names arrive in UTF-8 and become UTF-16,
 * or the ANSI code page for the shortcut's target and working folder.
 */
#include "win32/WindowsShell.h"

#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <stdexcept>

#include "win32/ComPointer.h"
#include "win32/CursorGuardProcess.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {

void WindowsShell::CreateShortcut(const std::string& linkPath, const std::string& target,
                                  const std::string& workingFolder) {
  ComPointer<IShellLinkA> link;
  const HRESULT created = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IShellLinkA, reinterpret_cast<void**>(link.Out()));
  if (FAILED(created)) {
    throw std::runtime_error("The shell cannot make shortcuts: " +
                             SystemMessage(static_cast<DWORD>(created)));
  }
  link->SetArguments("");
  link->SetDescription("");
  // The ANSI interface takes text in the active code page, so UTF-8 goes through UTF-16 to CP_ACP.
  link->SetPath(FromUtf16(ToUtf16(target), CP_ACP).c_str());
  link->SetWorkingDirectory(FromUtf16(ToUtf16(workingFolder), CP_ACP).c_str());
  ComPointer<IPersistFile> file;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out())))) {
    // A folder that does not exist or cannot be written makes no shortcut, and that is all.
    file->Save(ToUtf16(linkPath).c_str(), FALSE);
  }
}

std::optional<std::string> WindowsShell::StartupFolder() const {
  wchar_t* path = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_Startup, 0, nullptr, &path);
  std::optional<std::string> folder;
  if (SUCCEEDED(found) && path != nullptr) folder = ToUtf8(path);
  CoTaskMemFree(path);
  return folder;
}

std::optional<std::string> WindowsShell::EnvironmentVariable(const std::string& name) const {
  const std::wstring wideName = ToUtf16(name);
  // With no buffer the call returns the size needed including the terminating null, for example 6
  // for a five-character value, and zero when the variable is missing.
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  // A length at or above the size means the value grew between the two calls, so nothing is
  // returned.
  if (length == 0 || length >= size) return std::nullopt;
  value.resize(length);
  return ToUtf8(value);
}

std::string WindowsShell::UserLocaleName() const {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
  // The returned length counts the terminating null, so one is subtracted; zero on failure gives
  // an empty string.
  return length > 1 ? ToUtf8(std::wstring_view(name, static_cast<std::size_t>(length - 1))) : "";
}

std::string WindowsShell::DecimalSeparator() const {
  wchar_t separator[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
  // A failed call, which returns zero, falls back to a full stop.
  return length > 1 ? ToUtf8(std::wstring_view(separator, static_cast<std::size_t>(length - 1)))
                    : ".";
}

void WindowsShell::OpenDocument(const std::string& target) {
  ShellExecuteW(Owner, L"open", ToUtf16(target).c_str(), nullptr, nullptr, SW_SHOW);
}

void WindowsShell::OpenMail(const std::string& mailto) {
  ShellExecuteW(GetDesktopWindow(), nullptr, ToUtf16(mailto).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

void WindowsShell::StartCursorGuard() { LaunchCursorGuard(); }

}  // namespace vellora::win32
