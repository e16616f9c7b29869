#pragma once

#include <windows.h>

#include <string_view>

namespace vellora::win32 {

// The lock that makes the first instance of an executable the primary one. It is held, and its
// name stays taken, for as long as this object lives.
class InstanceMutex {
 public:
  explicit InstanceMutex(std::wstring_view caption);
  ~InstanceMutex();
  InstanceMutex(const InstanceMutex&) = delete;
  InstanceMutex& operator=(const InstanceMutex&) = delete;

  // False as well when the lock could not be made at all: starting a second full instance is
  // the worse of the two mistakes.
  bool IsPrimary() const { return primary_; }

 private:
  HANDLE handle_ = nullptr;
  bool primary_ = false;
};

}  // namespace vellora::win32
