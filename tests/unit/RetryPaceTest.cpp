#include <gtest/gtest.h>

#include <cstdint>

#include "platform/RetryPace.h"

namespace vellora {
namespace {

// Failures at these times of a 1000 ms pace, and whether each may run the remedy: the first at
// once, then none until a whole interval has passed since the last that ran, counted from that
// one and not from the refused ones between.
TEST(RetryPaceTest, RunsAtMostOncePerIntervalFromTheLastRun) {
  const struct {
    std::uint64_t atMs;
    bool runs;
  } failures[] = {
      {5000, true},   // the first failure, even right after start
      {5000, false},  // the same tick again
      {5999, false},  // one millisecond short
      {6000, true},   // a whole interval later
      {6016, false},  // every frame fails meanwhile
      {6999, false},
      {7000, true},
      {9500, true},   // a long quiet spell, then a failure: at once
      {10499, false},
  };
  RetryPace pace(1000);
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.atMs);
    EXPECT_EQ(pace.TryAt(failure.atMs), failure.runs);
  }
}

TEST(RetryPaceTest, TheFirstRunNeedsNoTimeOnTheClock) {
  RetryPace pace(1000);
  EXPECT_TRUE(pace.TryAt(0)) << "a clock that starts at zero";
  EXPECT_FALSE(pace.TryAt(999));
}

}  // namespace
}  // namespace vellora
