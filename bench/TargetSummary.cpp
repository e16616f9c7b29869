#include "TargetSummary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "BenchScenes.h"
#include "render/RowBands.h"

namespace vellora::bench {
namespace {

// A time of one iteration in milliseconds. The summary reads processor time, which for a case
// on one thread equals the wall-clock time on a quiet machine and on a busy one leaves out the
// waits for a processor; a case on several threads it reads on the wall clock.
double Milliseconds(double time, const benchmark::BenchmarkReporter::Run& run) {
  return time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

Measure MeasureOf(const benchmark::BenchmarkReporter::Run& run) {
  Measure measure{.Milliseconds = Milliseconds(run.GetAdjustedCPUTime(), run),
                  .WallMilliseconds = Milliseconds(run.GetAdjustedRealTime(), run)};
  if (const auto counter = run.counters.find("allocs"); counter != run.counters.end()) {
    measure.Allocations = counter->second.value;
  }
  return measure;
}

// The median of each figure on its own; of an even count the mean of the middle two.
Measure Median(std::vector<Measure> runs) {
  const auto middle = [&](auto field) {
    std::ranges::sort(runs, {}, field);
    const std::size_t half = runs.size() / 2;
    return runs.size() % 2
               ? std::invoke(field, runs[half])
               : (std::invoke(field, runs[half - 1]) + std::invoke(field, runs[half])) / 2;
  };
  return {.Milliseconds = middle(&Measure::Milliseconds),
          .WallMilliseconds = middle(&Measure::WallMilliseconds),
          .Allocations = middle(&Measure::Allocations)};
}

enum class Limit {
  RatioToPeer,    // our time at most this many times the peer's
  Milliseconds,   // our time below this
  NoAllocations,  // no heap allocation per iteration
};

struct Target {
  std::string Case;
  Limit Kind;
  double Bound;
  std::string Peer;  // for RatioToPeer
  // Times on the wall clock rather than in processor time, for cases on several threads.
  bool Wall = false;
  // The quality the case is of, when the bench may not have it yet: until kQualities holds it,
  // the target shows "not met yet".
  std::string Quality = "";
};

bool QualityBuilt(const std::string& name) {
  return std::ranges::any_of(kQualities,
                             [&](const NamedQuality& quality) { return quality.Name == name; });
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  const auto ratio = [&](const std::string& ours, const std::string& peer, double bound) {
    targets.push_back({ours, Limit::RatioToPeer, bound, peer});
  };
  const auto limit = [&](const std::string& ours, Limit kind, double bound) {
    targets.push_back({ours, kind, bound, ""});
  };
  for (const Stretch& stretch : kEnlargements) {
    const std::string sizes = "/" + StretchName(stretch);
    const auto resample = [&](const char* quality) {
      return "Resample/" + std::string(quality) + sizes;
    };
    const auto resize = [&](const char* interpolation) {
      return "OpenCV/Resize/" + std::string(interpolation) + sizes;
    };
    ratio(resample("Nearest"), resize("NearestExact"), 0.8);
    ratio(resample("Nearest"), "Memcpy/" + SizeName(stretch.TargetWidth, stretch.TargetHeight), 3);
    for (const char* quality : {"Draft", "Linear"}) ratio(resample(quality), resize("Linear"), 0.8);
    for (const char* quality : {"KernelBox", "KernelLinear", "KernelSpline"}) {
      ratio(resample(quality), resize("Cubic"), 0.5);
    }
    ratio(resample("KernelLanczos"), resize("Lanczos4"), 0.3);
  }
  ratio("Resample/Draft/" + StretchName(kThumbnailReduction),
        "OpenCV/Resize/Area/" + StretchName(kThumbnailReduction), 0.8);

  const std::string effectSize = "/" + SizeName(kEffectWidth, kEffectHeight);
  for (const char* effect : {"FlipVertical", "FlipHorizontal", "Negative", "Grayscale"}) {
    limit("Effect/" + std::string(effect) + effectSize, Limit::Milliseconds, 0.3);
  }
  for (const char* effect : {"AdjustHslNoise", "AdjustHslDesktop"}) {
    limit("Effect/" + std::string(effect) + effectSize, Limit::Milliseconds, 3);
  }
  const std::string filterSize = "/" + SizeName(kFilterWidth, kFilterHeight);
  for (const char* filter : {"INVERT_LIGHTNESS", "TWO_COLOUR", "ToneBrightnessContrast"}) {
    limit("Filter/" + std::string(filter) + filterSize, Limit::Milliseconds, 0.6);
  }
  for (const char* vision :
       {"PROTAN", "DEUTAN", "TRITAN", "SIMULATE_PROTAN", "SIMULATE_DEUTAN", "SIMULATE_TRITAN"}) {
    for (const char* picture : {"Noise", "Desktop"}) {
      limit("Filter/" + std::string(vision) + "/" + picture + filterSize, Limit::Milliseconds, 2.5);
    }
  }
  limit("Frame/Fullscreen1080Zoom2LanczosAllEffects", Limit::Milliseconds, 12);
  ratio("Frame/Fullscreen1080Zoom2LanczosAllEffectsStill",
        "Frame/Fullscreen1080Zoom2LanczosAllEffects", 0.3);
  for (const char* frame :
       {"Draft", "Lanczos", "LanczosAllEffects", "LanczosAllEffectsStill", "LanczosToneProtan"}) {
    limit("Frame/Fullscreen1080Zoom2" + std::string(frame), Limit::NoAllocations, 0);
  }

  // A 4K glass keeps up with a 60 Hz display on every processor, and two threads or more take
  // a little more than half the time of one.
  const auto frame4K = [](int threads) {
    return "Frame/Fullscreen4KZoom2KernelLanczosAllEffects/" + ThreadsName(threads) + "/real_time";
  };
  const std::string everyThread = frame4K(ProcessorCount());
  targets.push_back({everyThread, Limit::Milliseconds, 16.7, "", true});
  if (ProcessorCount() > 1) {
    targets.push_back({everyThread, Limit::RatioToPeer, 0.6, frame4K(1), true});
  }
  limit(everyThread, Limit::NoAllocations, 0);

  // With Sharp text, a full-HD glass's frame takes at most 2.5 times its time with Kernel
  // Lanczos, and its enlargement alone likewise.
  const std::string fullHd = "/" + StretchName(kEnlargements[1]);
  targets.push_back({"Resample/SharpText" + fullHd, Limit::RatioToPeer, 2.5,
                     "Resample/KernelLanczos" + fullHd, false, "SharpText"});
  targets.push_back({"Frame/Fullscreen1080Zoom2SharpText", Limit::RatioToPeer, 2.5,
                     "Frame/Fullscreen1080Zoom2Lanczos", false, "SharpText"});
  return targets;
}

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// One line of the summary, as its columns' texts.
struct Row {
  std::string Case, Ours, Peer, PeerTime, Ratio, Bound, Verdict;
};

const char* Verdict(bool met) { return met ? "PASS" : "MISS"; }

std::optional<Row> RowFor(const Target& target, const std::map<std::string, Measure>& measures) {
  const auto ours = measures.find(target.Case);
  if (ours == measures.end()) {
    if (target.Quality.empty() || QualityBuilt(target.Quality)) return std::nullopt;
    return Row{target.Case,  "-", target.Peer, "-", "-", Format("<= %.2f x", target.Bound),
               "not met yet"};
  }
  const auto time = [&target](const Measure& measure) {
    return target.Wall ? measure.WallMilliseconds : measure.Milliseconds;
  };
  const char* const unit = target.Wall ? "%.4g ms wall" : "%.4g ms";
  const Measure& measure = ours->second;
  Row row{target.Case, Format(unit, time(measure)), "-", "-", "-", "", ""};
  switch (target.Kind) {
    case Limit::RatioToPeer: {
      row.Peer = target.Peer;
      row.Bound = "<= " + Format("%.2f x", target.Bound);
      const auto peer = measures.find(target.Peer);
      if (peer == measures.end()) {
        row.PeerTime = "not run";
        row.Verdict = "-";
        break;
      }
      const double ratio = time(measure) / time(peer->second);
      row.PeerTime = Format(unit, time(peer->second));
      row.Ratio = Format("%.2f x", ratio);
      row.Verdict = Verdict(ratio <= target.Bound);
      break;
    }
    case Limit::Milliseconds:
      row.Bound = "< " + Format("%g ms", target.Bound);
      row.Verdict = Verdict(time(measure) < target.Bound);
      break;
    case Limit::NoAllocations:
      row.Ours = Format("%g allocs", measure.Allocations);
      row.Bound = "0 allocs";
      row.Verdict = Verdict(measure.Allocations == 0);
      break;
  }
  return row;
}

}  // namespace

void MeasureCollector::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const std::string name = run.run_name.str();
    if (run.run_type == Run::RT_Iteration) {
      repetitions_[name].push_back(MeasureOf(run));
    } else if (run.aggregate_name == "median") {
      medians_[name] = MeasureOf(run);
    }
  }
}

std::map<std::string, Measure> MeasureCollector::Measures() const {
  std::map<std::string, Measure> measures = medians_;
  for (const auto& [name, runs] : repetitions_) measures.try_emplace(name, Median(runs));
  return measures;
}

void PrintTargetSummary(std::ostream& out, const std::map<std::string, Measure>& measures) {
  std::vector<Row> rows;
  for (const Target& target : Targets()) {
    if (std::optional<Row> row = RowFor(target, measures)) rows.push_back(*row);
  }
  if (rows.empty()) return;
  const Row header{"Case", "Ours", "Peer", "Peer time", "Ratio", "Target", "Result"};
  std::size_t caseWidth = header.Case.size(), peerWidth = header.Peer.size();
  for (const Row& row : rows) {
    caseWidth = std::max(caseWidth, row.Case.size());
    peerWidth = std::max(peerWidth, row.Peer.size());
  }
  const auto print = [&](const Row& row) {
    char line[512];
    std::snprintf(line, sizeof line, "%-*s  %12s  %-*s  %10s  %8s  %10s  %s\n",
                  static_cast<int>(caseWidth), row.Case.c_str(), row.Ours.c_str(),
                  static_cast<int>(peerWidth), row.Peer.c_str(), row.PeerTime.c_str(),
                  row.Ratio.c_str(), row.Bound.c_str(), row.Verdict.c_str());
    out << line;
  };
  int met = 0, missed = 0, awaited = 0;
  for (const Row& row : rows) {
    met += row.Verdict == "PASS";
    missed += row.Verdict == "MISS";
    awaited += row.Verdict == "not met yet";
  }
  out << "\nTargets (median processor time of each case's repetitions, or wall-clock time where "
         "marked; ratio = ours / peer)\n";
  print(header);
  for (const Row& row : rows) print(row);
  out << met << " PASS, " << missed << " MISS, " << awaited << " not met yet, "
      << rows.size() - met - missed - awaited << " without the peer's figure\n";
}

}  // namespace vellora::bench
