#pragma once

#include "platform/Ports.h"

namespace vellora::win32 {

class SystemDesktop final : public Desktop {
 public:
  Rect VirtualScreen() const override;
  ScreenMetrics Metrics() const override;
};

}  // namespace vellora::win32
