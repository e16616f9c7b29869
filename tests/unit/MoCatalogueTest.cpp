/*
 * Checks that MoCatalogue::Parse turns bytes built by fakes::MoFile into a catalogue and refuses
 * damaged files. On a parsed catalogue, Find maps an English text to its translation and
 * DeclaresUtf8 reads the charset of the header entry's Content-Type field. Most cases run once per
 * byte order. Each one builds an intact file, overwrites one 32-bit word at a layout offset such
 * as kCountAt or TranslationEntry with PutWord, and expects either an empty optional or a working
 * catalogue.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/MoFile.h"
#include "i18n/MoCatalogue.h"

namespace vellora {
namespace {

using namespace std::string_literals;
using namespace fakes;

// The loops over this array run their checks once per byte order, so each case must hold for
// little- and big-endian files alike.
constexpr ByteOrder kByteOrders[] = {ByteOrder::kLittle, ByteOrder::kBig};

// Labels SCOPED_TRACE output so that a failure names the byte order it happened in.
const char* Name(ByteOrder order) { return order == ByteOrder::kLittle ? "little" : "big"; }

const std::vector<Message> kTwoMessages = {{"Close", "Fermer"}, {"Zoom in", "Agrandir"}};

TEST(MoCatalogueTest, ReadsTheSameMessagesInEitherByteOrder) {
  // 456 characters: a length whose low byte has its top bit set.
  const std::string longText(0x1C8, 'x');
  const std::vector<Message> messages = {
      {"", "Content-Type: text/plain; charset=UTF-8\n"},
      {"Close", "Fermer"},
      {"File\0Files"s, "Fichier\0Fichiers"s},
      {"Settings", "R\xC3\xA9glages"},
      {"Untranslated", ""},
      {"Zoom in", longText},
      {"menu\x04Open", "Ouvrir"},
  };
  // Find is exact and case-sensitive, so "close" misses. An empty translation counts as absent,
  // and the empty header key is not returned. Neither "File", the singular of the plural entry,
  // nor "Open", the text inside the "menu\x04Open" entry, is found on its own.
  const struct {
    std::string english;
    std::optional<std::string_view> translation;
  } rows[] = {
      {"Close", "Fermer"},     {"Settings", "R\xC3\xA9glages"}, {"Zoom in", longText},
      {"close", std::nullopt}, {"Missing", std::nullopt},       {"Untranslated", std::nullopt},
      {"", std::nullopt},      {"File", std::nullopt},          {"Open", std::nullopt},
  };
  for (const ByteOrder order : kByteOrders) {
    SCOPED_TRACE(Name(order));
    const std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(MoFile(messages, order));
    ASSERT_TRUE(catalogue.has_value());
    // The header entry's charset=UTF-8 line is what makes this true.
    EXPECT_TRUE(catalogue->DeclaresUtf8());
    for (const auto& row : rows) {
      SCOPED_TRACE(row.english);
      EXPECT_EQ(catalogue->Find(row.english), row.translation);
    }
  }
}

TEST(MoCatalogueTest, DeclaresUtf8OnlyThroughTheContentTypeCharset) {
  const struct {
    const char* why;
    std::optional<std::string> header;
    bool utf8;
  } rows[] = {
      {"lower case", "Content-Type: text/plain; charset=utf-8\n", true},
      {"upper case", "Content-Type: text/plain; charset=UTF-8\n", true},
      {"among other fields, mixed case",
       "Project-Id-Version: Vellora\nContent-Type: text/plain; CharSet=Utf-8\n"
       "Content-Transfer-Encoding: 8bit\n",
       true},
      {"last line without a line end", "Content-Type: text/plain; charset=UTF-8", true},
      {"another charset", "Content-Type: text/plain; charset=ISO-8859-1\n", false},
      {"no Content-Type field", "Project-Id-Version: Vellora\n", false},
      {"only another field names UTF-8",
       "X-Note: charset=UTF-8\nContent-Type: text/plain; charset=ISO-8859-1\n", false},
      {"no header entry", std::nullopt, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    std::vector<Message> messages = kTwoMessages;
    // The header is the entry with the empty English text; rows without one keep only the two
    // ordinary messages.
    if (row.header) messages.insert(messages.begin(), {"", *row.header});
    const std::optional<MoCatalogue> catalogue =
        MoCatalogue::Parse(MoFile(messages, ByteOrder::kLittle));
    ASSERT_TRUE(catalogue.has_value());
    // Matching ignores case in both the charset key and its value, and accepts a last line without
    // a line end. It counts charset only inside the Content-Type field, so an X-Note line naming
    // UTF-8 does not count.
    EXPECT_EQ(catalogue->DeclaresUtf8(), row.utf8);
  }
}

TEST(MoCatalogueTest, RefusesDamagedFiles) {
  const std::size_t size = MoFile(kTwoMessages, ByteOrder::kLittle).size();
  const std::size_t count = kTwoMessages.size();
  // Table entries hold a length word and then an offset word, hence the +4 for the offset row. A
  // count of 0x20000000 entries times 8 bytes per entry is 0x100000000, which wraps to 0 in 32
  // bits, so the table-size check must not be done in 32-bit arithmetic.
  const struct {
    const char* why;
    std::size_t at;
    std::uint32_t word;
  } rows[] = {
      {"wrong magic", kMagicAt, 0x950412df},
      {"major revision 2", kRevisionAt, 0x00020000},
      {"string count runs the tables past the end", kCountAt, 1000},
      {"string count whose tables' size wraps 32 bits", kCountAt, 0x20000000},
      {"English table partly past the end", kOriginalsAt, static_cast<std::uint32_t>(size - 8)},
      {"translation table offset wrapping 32 bits", kTranslationsAt, 0xFFFFFFF8},
      {"string offset past the end", TranslationEntry(count, 0) + 4,
       static_cast<std::uint32_t>(size + 1)},
      {"string length past the end", OriginalEntry(1), static_cast<std::uint32_t>(size)},
      {"last string running one byte past its NUL, the file's end", TranslationEntry(count, 1),
       static_cast<std::uint32_t>(std::string_view("Agrandir").size() + 2)},
      {"string length and offset wrapping 32 bits", OriginalEntry(0), 0xFFFFFFF0},
  };
  for (const ByteOrder order : kByteOrders) {
    SCOPED_TRACE(Name(order));
    // The file ends with the NUL of "Agrandir", the last translation. A length of 8 + 2 = 10
    // therefore reaches one byte past the end, which the row for that case must refuse.
    const std::string intact = MoFile(kTwoMessages, order);
    ASSERT_TRUE(MoCatalogue::Parse(intact).has_value());
    // One byte short of the header fails, and so does empty input.
    EXPECT_FALSE(MoCatalogue::Parse(intact.substr(0, kHeaderSize - 1)).has_value());
    EXPECT_FALSE(MoCatalogue::Parse("").has_value());
    // With no strings and both tables at offset 0 nothing but the header's size is left to check.
    std::string noStrings = MoFile({}, order);
    PutWord(noStrings, kOriginalsAt, 0, order);
    PutWord(noStrings, kTranslationsAt, 0, order);
    ASSERT_TRUE(MoCatalogue::Parse(noStrings).has_value());
    // Cutting at kHashSizeAt drops the hash words, and Parse still demands them even though the
    // hash table is never read.
    EXPECT_FALSE(MoCatalogue::Parse(noStrings.substr(0, kHashSizeAt)).has_value());
    for (const auto& row : rows) {
      SCOPED_TRACE(row.why);
      std::string damaged = intact;
      // PutWord writes in the file's own byte order, so each damage means the same thing in both
      // passes.
      PutWord(damaged, row.at, row.word, order);
      EXPECT_FALSE(MoCatalogue::Parse(damaged).has_value());
    }
  }
}

TEST(MoCatalogueTest, AcceptsFilesAtTheEdgeOfTheFormat) {
  const std::size_t count = kTwoMessages.size();
  // Popping the last byte removes the NUL after "Agrandir", yet Find still returns the whole word.
  // A length of 3 on translation entry 0 cuts "Fermer" to "Fer". The word 0x00010007 keeps major
  // revision 1 in the upper half-word and is accepted, whereas 0x00020000 is refused. A count of 0
  // gives a catalogue that finds nothing.
  const struct {
    const char* why;
    std::function<void(std::string&, ByteOrder)> change;
    std::string english;
    std::optional<std::string_view> translation;
  } rows[] = {
      {"the last string ends the file, without its NUL",
       [](std::string& bytes, ByteOrder) { bytes.pop_back(); }, "Zoom in", "Agrandir"},
      {"a length short of the NUL takes only that many bytes",
       [&](std::string& bytes, ByteOrder order) {
         PutWord(bytes, TranslationEntry(count, 0), 3, order);
       },
       "Close", "Fer"},
      {"major revision 1 with a minor revision",
       [](std::string& bytes, ByteOrder order) { PutWord(bytes, kRevisionAt, 0x00010007, order); },
       "Close", "Fermer"},
      {"the hash table is never read",
       [](std::string& bytes, ByteOrder order) {
         // Both hash words set to the largest value would point far past the file if they were
         // checked.
         PutWord(bytes, kHashSizeAt, 0xFFFFFFFF, order);
         PutWord(bytes, kHashOffsetAt, 0xFFFFFFFF, order);
       },
       "Close", "Fermer"},
      {"no strings at all",
       [](std::string& bytes, ByteOrder order) { PutWord(bytes, kCountAt, 0, order); }, "Close",
       std::nullopt},
  };
  for (const ByteOrder order : kByteOrders) {
    SCOPED_TRACE(Name(order));
    for (const auto& row : rows) {
      SCOPED_TRACE(row.why);
      std::string bytes = MoFile(kTwoMessages, order);
      row.change(bytes, order);
      const std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(bytes);
      ASSERT_TRUE(catalogue.has_value());
      EXPECT_EQ(catalogue->Find(row.english), row.translation);
    }
  }
}

// Every entry may point at the same long string, each time under a different English text;
// storing all of them would take many times the file's size.
TEST(MoCatalogueTest, RefusesEntriesSharingOneStringBeyondTheFileSize) {
  std::vector<Message> messages;
  for (int i = 0; i < 20; ++i) messages.push_back({"Message " + std::to_string(i), "Text"});
  messages.front().translation = std::string(1000, 'x');
  const std::size_t count = messages.size();
  std::string bytes = MoFile(messages, ByteOrder::kLittle);
  // The unshared file parses, so only the sharing made below makes it fail.
  ASSERT_TRUE(MoCatalogue::Parse(bytes).has_value());
  // Entry 0's 8 bytes describe the 1000-byte translation. Copying them over the other 19 entries
  // makes every English text point at it, 20 × 1000 = 20,000 bytes of translations from a file far
  // smaller.
  const std::string sharedEntry = bytes.substr(TranslationEntry(count, 0), 8);
  for (std::size_t i = 1; i < count; ++i) bytes.replace(TranslationEntry(count, i), 8, sharedEntry);
  EXPECT_FALSE(MoCatalogue::Parse(bytes).has_value());
}

}  // namespace
}  // namespace vellora
