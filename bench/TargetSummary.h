#pragma once

// The speed targets of the glass, each a case of this program against a peer case or a limit,
// and the summary that tells, after a run, which are met.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vellora::bench {

// What a run measured of one case: the median over its repetitions (or its one run).
struct Measure {
  // The processor time of one iteration, on the thread that times it.
  double Milliseconds = 0;
  // The wall-clock time of one iteration: the time of a case whose work is shared by threads.
  double WallMilliseconds = 0;
  // Heap allocations per iteration, when the case counts them.
  double Allocations = -1;
};

// Shows every run as the console does and keeps what each case measured.
class MeasureCollector final : public benchmark::ConsoleReporter {
 public:
  MeasureCollector() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  std::map<std::string, Measure> Measures() const;

 private:
  std::map<std::string, std::vector<Measure>> repetitions_;
  std::map<std::string, Measure> medians_;
};

// Prints each target for which the run measured our case, with the peer's figure, the ratio,
// the limit and PASS or MISS; a target whose peer was not measured shows no verdict.
void PrintTargetSummary(std::ostream& out, const std::map<std::string, Measure>& measures);

}  // namespace vellora::bench
