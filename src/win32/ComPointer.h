#pragma once

#include <unknwn.h>

namespace vellora::win32 {

// Releases a COM interface when its scope ends.
template <typename Interface>
class ComPointer {
 public:
  ComPointer() = default;
  // Takes over a reference the caller holds.
  explicit ComPointer(Interface* owned) : pointer_(owned) {}
  ComPointer(const ComPointer&) = delete;
  ComPointer& operator=(const ComPointer&) = delete;
  ~ComPointer() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface** Out() { return &pointer_; }
  // For calls that give an interface through a void**.
  void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace vellora::win32
