#include <benchmark/benchmark.h>

#include <iostream>

#include "TargetSummary.h"

// The cases as Google Benchmark runs them, then the summary of the speed targets.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vellora::bench::MeasureCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  vellora::bench::PrintTargetSummary(std::cout, collector.Measures());
  return 0;
}
