/*
 * Holds a named mutex built from the caption; the process that creates it first owns it and is
 * primary, and the destructor releases and closes it.
 */
#include "win32/InstanceMutex.h"

#include <string>

namespace vellora::win32 {
namespace {

constexpr std::size_t kMaxNameLength = 512;

}  // namespace

InstanceMutex::InstanceMutex(std::wstring_view caption) {
  const std::wstring name = (L"PREVINST:" + std::wstring(caption)).substr(0, kMaxNameLength);
  handle_ = CreateMutexW(nullptr, TRUE, name.c_str());
  // A mutex that already exists still gives a handle but sets ERROR_ALREADY_EXISTS, so only a
  // newly made one is primary.
  primary_ = handle_ != nullptr && GetLastError() == 0;
}

InstanceMutex::~InstanceMutex() {
  if (handle_ == nullptr) return;
  if (primary_) ReleaseMutex(handle_);
  CloseHandle(handle_);
}

}  // namespace vellora::win32
