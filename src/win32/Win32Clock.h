#pragma once

#include "platform/Ports.h"

namespace vellora::win32 {

class Win32Clock final : public Clock {
 public:
  LocalDateTime Now() const override;
  void Wait(int milliseconds) override;
  // Dispatches every message waiting in the thread's queue, then returns.
  void ProcessPendingMessages() override;
};

}  // namespace vellora::win32
