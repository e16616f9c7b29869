/*
 * Checks that IniDocument::Parse reads INI text into sections of key and value lines, and that
 * Serialize writes them back. The output is "[name]" and "key=value" lines, each ending in CRLF,
 * with a blank line after each section. Comments, blank lines and keys before any section are
 * dropped. Names compare without case and keep their first spelling, and Write, Find and DeleteKey
 * work on that model. Damaged and random input must still parse to a document whose serialized
 * text reads back unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "settings/IniDocument.h"

namespace vellora {
namespace {

TEST(IniDocumentTest, ReadingAndWritingKeepsOrderAndDropsComments) {
  // Spaces around names and values are trimmed, lines whose first non-blank character is ';' are
  // dropped, and a value keeps every '=' after the first, so "Formula=a=b" gives the key Formula
  // and the value a=b.
  const IniDocument document = IniDocument::Parse(
      "; written by hand\r\n"
      "\r\n"
      "  [ Options ]  \r\n"
      "Zoom = 2.5 \r\n"
      "\t; a comment inside a section\r\n"
      "Colour=clRed\r\n"
      "Formula=a=b\r\n"
      "\r\n"
      "[Zone]\r\n"
      "Left=-10\r\n");
  EXPECT_EQ(document.Serialize(),
            "[Options]\r\n"
            "Zoom=2.5\r\n"
            "Colour=clRed\r\n"
            "Formula=a=b\r\n"
            "\r\n"
            "[Zone]\r\n"
            "Left=-10\r\n"
            "\r\n");
}

TEST(IniDocumentTest, NamesCompareWithoutCase) {
  IniDocument document = IniDocument::Parse("[Options]\r\nZoomFactor=2\r\n");
  ASSERT_NE(document.Find("OPTIONS", "zoomfactor"), nullptr);
  EXPECT_EQ(*document.Find("OPTIONS", "zoomfactor"), "2");
  EXPECT_TRUE(document.HasSection("options"));
  EXPECT_EQ(document.Find("Options", "Zoom"), nullptr);
  EXPECT_EQ(document.Find("Zone", "ZoomFactor"), nullptr);

  // Writing through another spelling replaces the value but keeps ZoomFactor as first written.
  document.Write("options", "ZOOMFACTOR", "3");
  EXPECT_EQ(document.Serialize(), "[Options]\r\nZoomFactor=3\r\n\r\n")
      << "the first spelling of a name stays";
}

TEST(IniDocumentTest, WritingReplacesInPlaceOrAppends) {
  IniDocument document = IniDocument::Parse("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  // x is replaced where it stands, w is added at the end of A, and C is added as a new last
  // section; an empty value still writes "z=".
  document.Write("A", "x", "10");
  document.Write("A", "w", "4");
  document.Write("C", "v", "5");
  document.Write("B", "z", "");
  EXPECT_EQ(document.Serialize(),
            "[A]\r\nx=10\r\ny=2\r\nw=4\r\n\r\n"
            "[B]\r\nz=\r\n\r\n"
            "[C]\r\nv=5\r\n\r\n");
  ASSERT_NE(document.Find("B", "z"), nullptr) << "an empty value is still a key";
  EXPECT_EQ(*document.Find("B", "z"), "");

  // DeleteKey also compares names without case, and a missing key or section changes nothing.
  document.DeleteKey("a", "X");
  document.DeleteKey("A", "missing");
  document.DeleteKey("Missing", "y");
  EXPECT_EQ(document.Find("A", "x"), nullptr);
  EXPECT_EQ(document.Serialize(),
            "[A]\r\ny=2\r\nw=4\r\n\r\n"
            "[B]\r\nz=\r\n\r\n"
            "[C]\r\nv=5\r\n\r\n");
}

TEST(IniDocumentTest, EmptyTextGivesAnEmptyDocument) {
  const IniDocument document = IniDocument::Parse("");
  EXPECT_TRUE(document.Empty());
  EXPECT_EQ(document.Serialize(), "");
}

TEST(IniDocumentTest, DamagedTextKeepsWhatCanBeRead) {
  const std::string longValue(1 << 20, 'v');
  // The NUL row is built with explicit lengths, 16 and 14 bytes, because a plain literal would end
  // at its first NUL.
  const struct {
    const char* why;
    std::string text;
    std::string expected;
  } rows[] = {
      {"keys before any section are skipped", "lost=1\r\n[S]\r\nkept=2\r\n",
       "[S]\r\nkept=2\r\n\r\n"},
      {"a repeated section continues the first", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nc=3\r\n",
       "[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n\r\n"},
      {"a repeated key keeps its first value", "[S]\r\na=1\r\nA=2\r\n", "[S]\r\na=1\r\n\r\n"},
      {"CR alone ends lines", "[S]\ra=1\rb=2", "[S]\r\na=1\r\nb=2\r\n\r\n"},
      {"LF alone ends lines", "[S]\na=1\n\n", "[S]\r\na=1\r\n\r\n"},
      {"an unclosed bracket is a key line or nothing", "[S\r\n[S]\r\n[x\r\n[y=1\r\n",
       "[S]\r\n[y=1\r\n\r\n"},
      {"lines without a key are skipped", "[S]\r\njunk\r\n=orphan\r\n = \r\nk=v\r\n",
       "[S]\r\nk=v\r\n\r\n"},
      {"NUL bytes are blanks at the ends and kept inside",
       std::string("[S]\r\n\0k\0=\0v\0w\0\r\n", 16), std::string("[S]\r\nk=v\0w\r\n\r\n", 14)},
      {"an empty section name", "[]\r\na=1\r\n", "[]\r\na=1\r\n\r\n"},
      {"a one megabyte line", "[S]\r\nk=" + longValue + "\r\n",
       "[S]\r\nk=" + longValue + "\r\n\r\n"},
      {"a one megabyte line of text without sections", longValue, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(IniDocument::Parse(row.text).Serialize(), row.expected);
  }
}

// Whatever a file holds, what is read from it writes out as a file that reads back the same.
TEST(IniDocumentTest, BinaryGarbageReadsToAStableDocument) {
  static constexpr char kAlphabet[] =
      "[]=;; \t\r\n\0\x7F\xFF"
      "aAbB01";
  // sizeof - 1 drops only the terminating NUL and keeps the embedded one, so the alphabet holds
  // the INI structure characters, NUL, 0x7F, 0xFF and a few letters and digits.
  const std::string alphabet(kAlphabet, sizeof kAlphabet - 1);
  // The fixed seed 99 gives every run the same 200 files: even-numbered files use any byte,
  // odd-numbered ones only the alphabet.
  std::mt19937 random(99);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::uniform_int_distribution<std::size_t> fromAlphabet(0, alphabet.size() - 1);
  for (int file = 0; file < 200; ++file) {
    std::string text;
    for (int i = 0; i < 5000; ++i) {
      text += file % 2 == 0 ? static_cast<char>(anyByte(random)) : alphabet[fromAlphabet(random)];
    }
    SCOPED_TRACE(file);
    const std::string written = IniDocument::Parse(text).Serialize();
    // Only a fixed point is required: parsing the output again must give the same text, not the
    // original input.
    ASSERT_EQ(IniDocument::Parse(written).Serialize(), written);
  }
}

}  // namespace
}  // namespace vellora
