#pragma once

#include <cstdint>
#include <optional>

namespace vellora {

// Lets a costly remedy run at most once per interval, however often the failure it answers
// comes: the first time at once, then only when the interval has passed since the last run.
class RetryPace {
 public:
  explicit RetryPace(std::uint64_t intervalMs) : intervalMs_(intervalMs) {}

  // True, and noted as the last run, when the remedy may run at that time of a clock that only
  // goes forward.
  bool TryAt(std::uint64_t nowMs);

 private:
  std::uint64_t intervalMs_;
  std::optional<std::uint64_t> lastMs_;
};

}  // namespace vellora
