/*
 * Add sums each case's figures under its track, quality and zoom, and keeps a sorted list of the
 * zooms seen. MeanGap and PrintSummary read only those sums: a mean is a sum divided by its count.
 * PrintSummary prints one table per figure, with a column for each zoom in the list and a row for
 * each quality. It then prints the targets, which hold kCandidate's figures against kPeer's and
 * mark each row PASS, MISS or "not met yet".
 */
#include "FidelitySummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace vellora::fidelity {
namespace {

// The quality the targets are for, and the one it is held against. The targets of a quality
// that the bench does not know yet show "not met yet".
constexpr const char* kCandidate = "SharpText";
// The quality whose figures set the bar: a target row is printed only when this quality has a
// figure for it.
constexpr const char* kPeer = "KernelLanczos";

// snprintf cuts the text to 31 characters, which is ample for the %g, %.2f and %.4f figures
// formatted here.
std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// %g drops trailing zeros, so 2.0 names the column "x2" and 1.5 names it "x1.5".
std::string ZoomName(double zoom) { return "x" + Format("%g", zoom); }

}  // namespace

// Sums are kept as 1 - SSIM, so a sum of gaps divided by the count gives the mean gap. Edge widths
// have their own count because a case with no full edge adds nothing to them.
void FidelityResults::Add(Track track, const std::string& quality, double zoom,
                          const Figures& figures) {
  // operator[] creates the entry the first time it is used, so every key in sums_ has a Count of
  // at least 1.
  Sums& sums = sums_[{track, quality, zoom}];
  sums.Gap += 1 - figures.Ssim;
  ++sums.Count;
  if (figures.EdgeWidth) {
    sums.EdgeWidth += *figures.EdgeWidth;
    ++sums.Edges;
  }
  sums.InkError += figures.InkError;
  // Zooms are matched by exact double equality. The list stays sorted and free of repeats, so
  // table columns run from the smallest zoom to the largest.
  if (std::ranges::find(zooms_, zoom) == zooms_.end()) {
    zooms_.push_back(zoom);
    std::ranges::sort(zooms_);
  }
}

std::optional<double> FidelityResults::MeanGap(Track track, const std::string& quality,
                                               double zoom) const {
  const auto found = sums_.find({track, quality, zoom});
  if (found == sums_.end() || found->second.Count == 0) return std::nullopt;
  return found->second.Gap / found->second.Count;
}

// Pools the cases rather than averaging the per-zoom means. With 3 cases summing 0.3 at x2 and 1
// case of 0.3 at x4, the result is 0.6 / 4 = 0.15, not 0.2.
std::optional<double> FidelityResults::MeanGap(Track track, const std::string& quality) const {
  double gap = 0;
  int count = 0;
  for (const auto& [key, sums] : sums_) {
    if (std::get<0>(key) == track && std::get<1>(key) == quality) {
      gap += sums.Gap;
      count += sums.Count;
    }
  }
  if (count == 0) return std::nullopt;
  return gap / count;
}

void FidelityResults::PrintSummary(std::ostream& out,
                                   const std::vector<std::string>& qualities) const {
  // Each cell is "-" when no case ran for its track, quality and zoom, or when the figure gives
  // nothing.
  const auto table = [&](const char* title, const std::vector<std::string>& rows,
                         const std::function<std::optional<double>(const Sums&)>& figure,
                         Track track, const char* format) {
    out << "\n" << title << "\n";
    char cell[64];
    // A quality name longer than 14 characters pushes its row's cells to the right of the
    // header's.
    std::snprintf(cell, sizeof cell, "%-14s", "Quality");
    out << cell;
    for (const double zoom : zooms_) {
      std::snprintf(cell, sizeof cell, "%9s", ZoomName(zoom).c_str());
      out << cell;
    }
    out << "\n";
    for (const std::string& quality : rows) {
      std::snprintf(cell, sizeof cell, "%-14s", quality.c_str());
      out << cell;
      for (const double zoom : zooms_) {
        const auto found = sums_.find({track, quality, zoom});
        const std::optional<double> value =
            found == sums_.end() ? std::nullopt : figure(found->second);
        std::snprintf(cell, sizeof cell, "%9s", value ? Format(format, *value).c_str() : "-");
        out << cell;
      }
      out << "\n";
    }
  };
  // There is no zero check because Count is at least 1 for any key that was found.
  const auto gap = [](const Sums& sums) -> std::optional<double> { return sums.Gap / sums.Count; };
  const auto ssim = [](const Sums& sums) -> std::optional<double> {
    return 1 - sums.Gap / sums.Count;
  };
  // This is the only figure that can be empty for a key that exists: no case under it crossed an
  // edge from 10% to 90%.
  const auto edge = [](const Sums& sums) -> std::optional<double> {
    if (sums.Edges == 0) return std::nullopt;
    return sums.EdgeWidth / sums.Edges;
  };
  const auto ink = [](const Sums& sums) -> std::optional<double> {
    return sums.InkError / sums.Count;
  };
  // Native only adds edge widths, so it is a row only in the edge table, placed first.
  std::vector<std::string> withNative = qualities;
  withNative.insert(withNative.begin(), "Native");
  table(
      "Mean SSIM gap (1 - SSIM) of the text to its render at the larger size, every font, "
      "size and colour scheme",
      qualities, gap, Track::Text, "%.4f");
  table("Mean SSIM gap of the subpixel track, on luma", qualities, gap, Track::Subpixel, "%.4f");
  table("SSIM of the photograph patch", qualities, ssim, Track::Photograph, "%.4f");
  table("SSIM of the gradient patch", qualities, ssim, Track::Gradient, "%.4f");
  table(
      "Mean 10-90% edge width of the text, in output pixels (Native: the render at the larger "
      "size)",
      withNative, edge, Track::Text, "%.2f");
  table("Mean ink error of the text: the output averaged back down against the input, in levels",
        qualities, ink, Track::Text, "%.2f");

  // The targets of the new quality against the peer.
  struct Row {
    std::string Target, Ours, Peer, Result;
  };
  std::vector<Row> rows;
  // The row is left out entirely when the peer has no figure. When only ours is missing, the row
  // reads "not met yet".
  const auto compare = [&](std::string target, std::optional<double> ours,
                           std::optional<double> peer,
                           const std::function<bool(double, double)>& met) {
    if (!peer) return;
    rows.push_back({std::move(target), ours ? Format("%.4f", *ours) : "-", Format("%.4f", *peer),
                    !ours               ? "not met yet"
                    : met(*ours, *peer) ? "PASS"
                                        : "MISS"});
  };
  const std::string candidate = kCandidate, peer = kPeer;
  // Our gap must be at most this share of the peer's. For example, with a peer gap of 0.02 at x2,
  // ours must be at most 0.015.
  for (const auto& [zoom, share] : {std::pair{2.0, 0.75}, {3.0, 0.6}, {4.0, 0.6}}) {
    compare("Text SSIM gap at " + ZoomName(zoom) + " <= " + Format("%.2f", share) + " x " + peer,
            MeanGap(Track::Text, candidate, zoom), MeanGap(Track::Text, peer, zoom),
            [share](double ours, double theirs) { return ours <= share * theirs; });
  }
  // Both sides are pooled over every zoom that ran.
  compare("Subpixel track SSIM gap, every zoom, <= " + peer, MeanGap(Track::Subpixel, candidate),
          MeanGap(Track::Subpixel, peer), std::less_equal<double>());
  for (const auto& [track, name] :
       {std::pair{Track::Photograph, "Photograph"}, {Track::Gradient, "Gradient"}}) {
    // The rows cover every zoom seen on any track. A zoom where the peer has no patch figure gives
    // no row.
    for (const double zoom : zooms_) {
      compare(
          std::string(name) + " patch SSIM gap at " + ZoomName(zoom) + " within 0.005 of " + peer,
          MeanGap(track, candidate, zoom), MeanGap(track, peer, zoom),
          [](double ours, double theirs) { return std::abs(ours - theirs) <= 0.005; });
    }
  }
  out << "\nTargets of " << candidate << " (ours, " << peer << "'s figure, result)\n";
  // The target column is padded to its longest text so the figures line up.
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.Target.size());
  int met = 0, missed = 0;
  for (const Row& row : rows) {
    char line[256];
    std::snprintf(line, sizeof line, "%-*s  %8s  %8s  %s\n", static_cast<int>(width),
                  row.Target.c_str(), row.Ours.c_str(), row.Peer.c_str(), row.Result.c_str());
    out << line;
    // A bool counts as 0 or 1.
    met += row.Result == "PASS";
    missed += row.Result == "MISS";
  }
  // Every row that is neither PASS nor MISS has no figure of ours.
  out << met << " PASS, " << missed << " MISS, " << rows.size() - met - missed << " not met yet\n";
}

}  // namespace vellora::fidelity
