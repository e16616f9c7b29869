#pragma once

// The figures of a fidelity run, gathered per track, quality and zoom, and the summary printed
// after the run: the tables of means and the targets of the qualities.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vellora::fidelity {

enum class Track { Text, Subpixel, Photograph, Gradient };

struct Figures {
  double Ssim = 0;
  std::optional<double> EdgeWidth;
  double InkError = 0;
};

class FidelityResults {
 public:
  // `quality` is a quality's name, or "Native" for the render at the larger size (edge width
  // only).
  void Add(Track track, const std::string& quality, double zoom, const Figures& figures);

  // The mean SSIM gap (1 - SSIM) of the cases of a track, quality and zoom; nothing when none ran.
  std::optional<double> MeanGap(Track track, const std::string& quality, double zoom) const;
  // Over every zoom that ran.
  std::optional<double> MeanGap(Track track, const std::string& quality) const;

  // Prints the tables of means for `qualities` and the zooms that ran, then the targets.
  void PrintSummary(std::ostream& out, const std::vector<std::string>& qualities) const;

 private:
  struct Sums {
    double Gap = 0;
    int Count = 0;
    double EdgeWidth = 0;
    int Edges = 0;
    double InkError = 0;
  };
  std::map<std::tuple<Track, std::string, double>, Sums> sums_;
  std::vector<double> zooms_;
};

}  // namespace vellora::fidelity
