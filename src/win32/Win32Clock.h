#pragma once

#include <functional>

#include "platform/Ports.h"

namespace vellora::win32 {

class Win32Clock final : public Clock {
 public:
  LocalDateTime Now() const override;
  void Wait(int milliseconds) override;
  // Dispatches every message waiting in the thread's queue, then returns.
  void ProcessPendingMessages() override;

  // Runs before the waiting messages are dispatched: what changed so far gets painted in them.
  std::function<void()> OnPendingMessages;
};

}  // namespace vellora::win32
