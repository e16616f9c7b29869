#include "i18n/AccessKeys.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace vellora {
namespace {

constexpr wchar_t kMarker = L'&';
constexpr wchar_t kGreekCapitalAlpha = 0x0391;
constexpr wchar_t kGreekCapitalOmega = 0x03A9;
constexpr wchar_t kGreekCapitalUnassigned = 0x03A2;
constexpr wchar_t kGreekSmallAlpha = 0x03B1;
constexpr wchar_t kGreekSmallOmega = 0x03C9;
constexpr wchar_t kGreekFinalSigma = 0x03C2;
constexpr wchar_t kGreekCaseOffset = kGreekSmallAlpha - kGreekCapitalAlpha;

// Where the caption's candidate keys stand: first the letters that start a word, then the others.
// The caption's last character is one only when it is its only letter: an underline there reads
// as a stray mark after the caption.
std::vector<std::size_t> KeyPositions(const std::wstring& caption) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> others;
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (!CanBeAccessKey(caption[at])) continue;
    const bool startsWord = at == 0 || !CanBeAccessKey(caption[at - 1]);
    (startsWord ? starts : others).push_back(at);
  }
  starts.insert(starts.end(), others.begin(), others.end());
  const std::size_t last = caption.size() - 1;
  if (starts.size() > 1) std::erase(starts, last);
  return starts;
}

// Where the caption's single marker stands; nothing when it has none.
std::optional<std::size_t> MarkerPosition(const std::wstring& caption) {
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] != kMarker) continue;
    if (at + 1 < caption.size() && caption[at + 1] == kMarker) {
      ++at;
      continue;
    }
    return at;
  }
  return std::nullopt;
}

}  // namespace

bool CanBeAccessKey(wchar_t character) {
  return (character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z') ||
         (character >= L'0' && character <= L'9') ||
         (character >= kGreekCapitalAlpha && character <= kGreekCapitalOmega &&
          character != kGreekCapitalUnassigned) ||
         (character >= kGreekSmallAlpha && character <= kGreekSmallOmega);
}

wchar_t AccessKeyOf(wchar_t character) {
  if (character >= L'A' && character <= L'Z') return static_cast<wchar_t>(character - L'A' + L'a');
  if (character >= kGreekCapitalAlpha && character <= kGreekCapitalOmega) {
    return static_cast<wchar_t>(character + kGreekCaseOffset);
  }
  if (character == kGreekFinalSigma) return static_cast<wchar_t>(kGreekFinalSigma + 1);
  return character;
}

std::optional<wchar_t> MarkedAccessKey(const std::wstring& caption) {
  const std::optional<std::size_t> marker = MarkerPosition(caption);
  if (!marker || *marker + 1 == caption.size()) return std::nullopt;
  return AccessKeyOf(caption[*marker + 1]);
}

bool KeyMarkedOnALetter(const std::wstring& caption) {
  const std::optional<std::size_t> marker = MarkerPosition(caption);
  if (!marker) return false;
  const std::wstring shown = ShownCaption(caption);
  // The marked letter's place in the caption as it reads: before the marker, each "&&" is one.
  const std::size_t at = ShownCaption(caption.substr(0, *marker)).size();
  const std::vector<std::size_t> positions = KeyPositions(shown);
  return std::find(positions.begin(), positions.end(), at) != positions.end();
}

std::vector<wchar_t> CandidateKeys(const std::wstring& caption) {
  std::vector<wchar_t> keys;
  for (const std::size_t at : KeyPositions(caption)) keys.push_back(AccessKeyOf(caption[at]));
  return keys;
}

std::wstring ShownCaption(const std::wstring& caption) {
  std::wstring shown;
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] == kMarker && at + 1 < caption.size()) ++at;
    shown += caption[at];
  }
  return shown;
}

namespace {

// The captions' keys as a matching of captions to letters that gives as many captions as can be
// a key of their own: each caption in turn takes a free letter of its own, or one another caption
// can give up for another free letter of its own (an augmenting path).
class KeyMatching {
 public:
  KeyMatching(const std::vector<std::wstring>& captions, std::set<wchar_t> reserved)
      : captions_(captions), reserved_(std::move(reserved)), keys_(captions.size()) {}

  bool Match(std::size_t caption) {
    std::set<wchar_t> seen;
    return Augment(caption, seen);
  }
  std::optional<wchar_t> KeyOf(std::size_t caption) const { return keys_[caption]; }

 private:
  // A free letter of the caption's first, in its order; else one another caption gives up.
  bool Augment(std::size_t caption, std::set<wchar_t>& seen) {
    const std::vector<std::size_t> positions = KeyPositions(captions_[caption]);
    for (const std::size_t at : positions) {
      const wchar_t key = AccessKeyOf(captions_[caption][at]);
      if (reserved_.count(key) != 0 || owners_.count(key) != 0) continue;
      Take(caption, key);
      return true;
    }
    for (const std::size_t at : positions) {
      const wchar_t key = AccessKeyOf(captions_[caption][at]);
      if (reserved_.count(key) != 0 || !seen.insert(key).second) continue;
      if (!Augment(owners_.at(key), seen)) continue;
      Take(caption, key);
      return true;
    }
    return false;
  }

  void Take(std::size_t caption, wchar_t key) {
    owners_[key] = caption;
    keys_[caption] = key;
  }

  const std::vector<std::wstring>& captions_;
  std::set<wchar_t> reserved_;
  std::map<wchar_t, std::size_t> owners_;
  std::vector<std::optional<wchar_t>> keys_;
};

}  // namespace

std::vector<std::wstring> WithAccessKeys(const std::vector<std::wstring>& captions) {
  std::set<wchar_t> marked;
  for (const std::wstring& caption : captions) {
    if (const auto key = MarkedAccessKey(caption)) marked.insert(*key);
  }
  KeyMatching matching(captions, marked);
  for (std::size_t caption = 0; caption < captions.size(); ++caption) {
    if (!MarkedAccessKey(captions[caption])) matching.Match(caption);
  }
  std::vector<std::wstring> keyed = captions;
  for (std::size_t caption = 0; caption < keyed.size(); ++caption) {
    std::wstring& text = keyed[caption];
    if (MarkedAccessKey(text)) continue;
    const std::vector<std::size_t> positions = KeyPositions(text);
    if (positions.empty()) continue;
    // Without a key of its own, the caption's first letter again.
    std::size_t chosen = positions.front();
    if (const auto key = matching.KeyOf(caption)) {
      for (const std::size_t at : positions) {
        if (AccessKeyOf(text[at]) == *key) {
          chosen = at;
          break;
        }
      }
    }
    text.insert(chosen, 1, kMarker);
  }
  return keyed;
}

}  // namespace vellora
