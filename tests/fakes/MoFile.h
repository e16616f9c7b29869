#pragma once

// GNU message catalogues written in memory, as msgfmt lays them out, for tests that read them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vellora::fakes {

enum class ByteOrder { kLittle, kBig };

struct Message {
  std::string english;
  std::string translation;
};

// The header's words.
inline constexpr std::size_t kHeaderSize = 28;
inline constexpr std::size_t kMagicAt = 0;
inline constexpr std::size_t kRevisionAt = 4;
inline constexpr std::size_t kCountAt = 8;
inline constexpr std::size_t kOriginalsAt = 12;
inline constexpr std::size_t kTranslationsAt = 16;
inline constexpr std::size_t kHashSizeAt = 20;
inline constexpr std::size_t kHashOffsetAt = 24;

// Where a file's words lie: the header's, and the table entries of the index-th string.
std::size_t OriginalEntry(std::size_t index);
std::size_t TranslationEntry(std::size_t count, std::size_t index);
void PutWord(std::string& bytes, std::size_t at, std::uint32_t word, ByteOrder order);

// The header words, the table of English strings, the table of translations, then every string
// followed by a NUL. The hash table is left empty.
std::string MoFile(const std::vector<Message>& messages, ByteOrder order = ByteOrder::kLittle);

}  // namespace vellora::fakes
