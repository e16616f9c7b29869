/*
 * Builds a GNU message catalogue in a string. It first allocates a zero-filled block that holds
 * the 28-byte header and both tables of 8-byte entries. It then appends each string and writes
 * that string's length and offset back into its entry, using PutWord for every word in the chosen
 * byte order.
 */
#include "fakes/MoFile.h"

namespace vellora::fakes {

std::size_t OriginalEntry(std::size_t index) { return kHeaderSize + 8 * index; }

std::size_t TranslationEntry(std::size_t count, std::size_t index) {
  return kHeaderSize + 8 * (count + index);
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t word, ByteOrder order) {
  for (std::size_t i = 0; i < 4; ++i) {
    // Little-endian puts the lowest byte first, with shifts 0, 8, 16 and 24; big-endian reverses
    // them.
    const std::size_t shift = order == ByteOrder::kLittle ? 8 * i : 8 * (3 - i);
    bytes[at + i] = static_cast<char>((word >> shift) & 0xFF);
  }
}

std::string MoFile(const std::vector<Message>& messages, ByteOrder order) {
  const std::size_t count = messages.size();
  // For two messages this is 28 + 16 * 2 = 60 bytes. The revision and hash-size words stay zero.
  std::string bytes(TranslationEntry(count, count), '\0');
  PutWord(bytes, kMagicAt, 0x950412de, order);
  PutWord(bytes, kCountAt, static_cast<std::uint32_t>(count), order);
  PutWord(bytes, kOriginalsAt, static_cast<std::uint32_t>(OriginalEntry(0)), order);
  PutWord(bytes, kTranslationsAt, static_cast<std::uint32_t>(TranslationEntry(count, 0)), order);
  PutWord(bytes, kHashOffsetAt, static_cast<std::uint32_t>(bytes.size()), order);
  const auto append = [&](std::size_t entry, const std::string& text) {
    PutWord(bytes, entry, static_cast<std::uint32_t>(text.size()), order);
    // The offset is the size before the string is appended, so the first English string of two
    // messages starts at 60. The NUL is not counted in the length.
    PutWord(bytes, entry + 4, static_cast<std::uint32_t>(bytes.size()), order);
    bytes += text;
    bytes += '\0';
  };
  for (std::size_t i = 0; i < count; ++i) append(OriginalEntry(i), messages[i].english);
  for (std::size_t i = 0; i < count; ++i) {
    append(TranslationEntry(count, i), messages[i].translation);
  }
  return bytes;
}

}  // namespace vellora::fakes
