#include "i18n/MoCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "settings/AsciiCase.h"

namespace vellora {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// Magic, revision, string count, the two string tables and the hash table's size and offset.
constexpr std::size_t kHeaderSize = 7 * 4;
constexpr std::uint64_t kTableEntrySize = 8;

// The file's 32-bit words in the byte order it was written in.
class Words {
 public:
  Words(std::string_view bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

  // The word at `at`, which the caller has checked lies inside the bytes.
  std::uint32_t At(std::uint64_t at) const {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<unsigned char>(bytes_[static_cast<std::size_t>(at) + i]);
      const int shift = bigEndian_ ? 8 * (3 - i) : 8 * i;
      word |= std::uint32_t{byte} << shift;
    }
    return word;
  }

 private:
  std::string_view bytes_;
  bool bigEndian_;
};

bool TableFits(std::uint64_t fileSize, std::uint32_t offset, std::uint32_t count) {
  return offset + count * kTableEntrySize <= fileSize;
}

// The string the table entry at `entry` points to; nothing when it runs past the bytes.
std::optional<std::string_view> StringAt(std::string_view bytes, const Words& words,
                                         std::uint64_t entry) {
  const std::uint32_t length = words.At(entry);
  const std::uint32_t offset = words.At(entry + 4);
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.substr(offset, length);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto same = [](char x, char y) { return FoldCase(x) == FoldCase(y); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// The value of the first "Name: value" line with this name; nothing when there is none.
std::optional<std::string_view> HeaderField(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const std::size_t end = header.find('\n');
    const std::string_view line = header.substr(0, end);
    header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && line.substr(0, colon) == name) {
      return line.substr(colon + 1);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<MoCatalogue> MoCatalogue::Parse(std::string_view bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  const std::uint32_t magic = Words(bytes, false).At(0);
  if (magic != kMagic && magic != kSwappedMagic) return std::nullopt;
  const Words words(bytes, magic == kSwappedMagic);
  const std::uint32_t majorRevision = words.At(4) >> 16;
  if (majorRevision > 1) return std::nullopt;
  const std::uint32_t count = words.At(8);
  const std::uint32_t originals = words.At(12);
  const std::uint32_t translations = words.At(16);
  if (!TableFits(bytes.size(), originals, count) || !TableFits(bytes.size(), translations, count)) {
    return std::nullopt;
  }

  MoCatalogue catalogue;
  // Each string of a file lies in it once, so together they fit in it. A file whose entries
  // share one long string many times over would otherwise take far more memory than its size.
  std::uint64_t stored = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> english =
        StringAt(bytes, words, originals + i * kTableEntrySize);
    const std::optional<std::string_view> translation =
        StringAt(bytes, words, translations + i * kTableEntrySize);
    if (!english || !translation) return std::nullopt;
    stored += english->size() + translation->size();
    if (stored > bytes.size()) return std::nullopt;
    if (translation->empty()) continue;
    if (english->empty()) {
      if (catalogue.header_.empty()) catalogue.header_ = *translation;
    } else {
      catalogue.messages_.try_emplace(std::string(*english), *translation);
    }
  }
  return catalogue;
}

std::optional<std::string_view> MoCatalogue::Find(std::string_view english) const {
  const auto found = messages_.find(std::string(english));
  if (found == messages_.end()) return std::nullopt;
  return found->second;
}

bool MoCatalogue::DeclaresUtf8() const {
  const std::optional<std::string_view> contentType = HeaderField(header_, "Content-Type");
  return contentType && ContainsIgnoringCase(*contentType, "charset=UTF-8");
}

}  // namespace vellora
