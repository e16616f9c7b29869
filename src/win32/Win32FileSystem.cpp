#include "win32/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "win32/ModuleFileName.h"
#include "win32/Text.h"
#include "win32/Win32Error.h"

namespace vellora::win32 {
namespace {

// Closes a file handle when its scope ends, however it ends.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closing is where a write may still fail, so its result counts.
  bool Close() {
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed != FALSE;
  }

 private:
  HANDLE handle_;
};

// WriteFile takes at most a DWORD of bytes at a time.
constexpr std::size_t kMaxChunk = 1u << 30;

bool WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const auto chunk = static_cast<DWORD>(std::min(content.size(), kMaxChunk));
    DWORD written = 0;
    if (!::WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

bool WriteTemporary(const std::wstring& path, std::string_view content) {
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return false;
  const bool written = WriteAll(file.Get(), content) && FlushFileBuffers(file.Get());
  return file.Close() && written;
}

}  // namespace

std::optional<std::string> Win32FileSystem::ReadFile(const std::string& path) const {
  FileHandle file(CreateFileW(ToUtf16(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) return std::nullopt;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) return std::nullopt;
  std::string content(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < content.size()) {
    const auto chunk = static_cast<DWORD>(std::min(content.size() - done, kMaxChunk));
    DWORD read = 0;
    if (!::ReadFile(file.Get(), content.data() + done, chunk, &read, nullptr)) return std::nullopt;
    // The file shrank while being read.
    if (read == 0) break;
    done += read;
  }
  content.resize(done);
  return content;
}

FileWrite Win32FileSystem::WriteWholeFile(const std::string& path, std::string_view content) {
  const std::wstring target = ToUtf16(path);
  // A read-only file is the user's way to keep it as it is. Windows refuses to move a file
  // over one, but Wine does not, so the check is made here.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return {false, SystemMessage(ERROR_ACCESS_DENIED)};
  }
  // One name per process, so that two instances writing the same file never share one.
  const std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  if (WriteTemporary(temporary, content) &&
      MoveFileExW(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return {true, {}};
  }
  const DWORD failure = GetLastError();
  DeleteFileW(temporary.c_str());
  return {false, SystemMessage(failure)};
}

bool Win32FileSystem::FileExists(const std::string& path) const {
  const DWORD attributes = GetFileAttributesW(ToUtf16(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::RemoveFile(const std::string& path) {
  return DeleteFileW(ToUtf16(path).c_str()) != FALSE;
}

std::string Win32FileSystem::ExecutablePath() const { return ToUtf8(ModuleFileName()); }

std::string Win32FileSystem::ExecutableFolder() const {
  const std::wstring path = ModuleFileName();
  return ToUtf8(std::wstring_view(path).substr(0, path.find_last_of(L'\\')));
}

std::string Win32FileSystem::ToAnsi(std::string_view utf8) const {
  return FromUtf16(ToUtf16(utf8), CP_ACP);
}

std::string Win32FileSystem::FromAnsi(std::string_view ansi) const {
  return ToUtf8(ToUtf16(ansi, CP_ACP));
}

}  // namespace vellora::win32
