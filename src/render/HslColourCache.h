#pragma once

// Screen images repeat few colours, in flat areas and text alike, so AdjustHsl remembers the
// colours it has converted in a small table indexed by a hash of the colour: a hit costs a
// lookup instead of two conversions, and a noisy image only pays the lookup. The table lives
// on the stack of one AdjustHsl call and is never shared.

#include <array>
#include <cstdint>

namespace vellora {

class HslColourCache {
 public:
  static constexpr int kIndexBits = 11;
  static constexpr std::uint32_t kHashFactor = 0x9E3779B1u;

  // No colour without alpha has the top byte set, so unused entries never match.
  struct Entry {
    std::uint32_t Rgb = 0xFFFFFFFFu;
    std::uint32_t Converted = 0;
  };

  static std::uint32_t IndexOf(std::uint32_t rgb) {
    return (rgb * kHashFactor) >> (32 - kIndexBits);
  }

  Entry& EntryFor(std::uint32_t rgb) { return entries_[IndexOf(rgb)]; }

  // The converted colour of rgb (0x00RRGGBB), from the table or converted now and remembered.
  template <typename Convert>
  std::uint32_t Find(std::uint32_t rgb, Convert convert) {
    Entry& entry = EntryFor(rgb);
    if (entry.Rgb != rgb) entry = {rgb, convert(rgb)};
    return entry.Converted;
  }

  // The entries as consecutive pairs of words, for vector lookups.
  const Entry* Entries() const { return entries_.data(); }

 private:
  std::array<Entry, 1 << kIndexBits> entries_;
};

}  // namespace vellora
