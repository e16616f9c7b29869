// The access keys of a page's captions: one for each, a word's first letter where it can, and a
// key no other caption has while the caption has a letter left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i18n/AccessKeys.h"

namespace vellora {
namespace {

// Each case gives the captions and the list WithAccessKeys should return, with an ampersand before
// each chosen key. Matching ignores case: "Left" takes L, so "left" moves to e. When every letter
// is taken, as for the third "ab", the caption marks its first letter again rather than going
// without a key.
TEST(AccessKeysTest, EachCaptionTakesAKeyOfItsOwn) {
  const struct {
    const char* why;
    std::vector<std::wstring> captions;
    std::vector<std::wstring> marked;
  } cases[] = {
      {"the first letters of the words", {L"Width", L"Height"}, {L"&Width", L"&Height"}},
      {"a word's first letter before the others",
       {L"Toggle glass", L"Take snapshot"},
       {L"&Toggle glass", L"Take &snapshot"}},
      {"any free letter when the words' are taken",
       {L"Top", L"Tab", L"Tip"},
       {L"&Top", L"T&ab", L"T&ip"}},
      {"a key and its capital are one", {L"Left", L"left"}, {L"&Left", L"l&eft"}},
      {"a caption gives up a letter another needs",
       {L"Fixed", L"Full", L"F"},
       {L"F&ixed", L"F&ull", L"&F"}},
      {"a marked key stays and is taken",
       {L"Smooth zoom", L"&Smooth steps"},
       {L"Smooth &zoom", L"&Smooth steps"}},
      {"the first letter again with every letter taken",
       {L"ab", L"ba", L"ab"},
       {L"&ab", L"&ba", L"&ab"}},
      {"an ampersand shown as it is marks nothing", {L"R&&D"}, {L"&R&&D"}},
      {"no letter, no key", {L"+", L"..."}, {L"+", L"..."}},
      {"punctuation starts a word", {L"Close", L"Glass/Cursor"}, {L"&Close", L"&Glass/Cursor"}},
      {"Greek, a capital and its small letter as one key",
       {L"\u03A3\u03C4\u03B1\u03B8\u03BC\u03CC\u03C2", L"\u03C3\u03B5"},
       {L"\u03A3&\u03C4\u03B1\u03B8\u03BC\u03CC\u03C2", L"&\u03C3\u03B5"}},
      {"an accented letter is no key", {L"\u00C9cran"}, {L"\u00C9&cran"}},
      {"the last letter only as the only one: a repeat rather than a mark after the caption",
       {L"Follow securely", L"Secure flow", L"Full", L"ow", L"y"},
       {L"&Follow securely", L"&Secure flow", L"F&ull", L"&ow", L"&y"}},
  };
  // Every caption list goes through one call, so a key depends on all the captions beside it and
  // not only on its own text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(WithAccessKeys(c.captions), c.marked);
  }
}

// A doubled ampersand shows as one and marks nothing. In "R&&&D" the pair is read first, so the
// third ampersand marks D. A trailing ampersand has nothing after it, so it stays shown and marks
// nothing. The key is expected in small letters, as "&Width" gives w.
TEST(AccessKeysTest, TheMarkedKeyIsTheLetterAfterASingleAmpersandWhichDoesNotShow) {
  const struct {
    const wchar_t* caption;
    std::optional<wchar_t> key;
    const wchar_t* shown;
  } cases[] = {{L"&Width", L'w', L"Width"},      {L"Zoom &X", L'x', L"Zoom X"},
               {L"R&&D", std::nullopt, L"R&D"},  {L"R&&&D", L'd', L"R&D"},
               {L"End&", std::nullopt, L"End&"}, {L"Plain", std::nullopt, L"Plain"}};
  for (const auto& c : cases) {
    const std::wstring caption(c.caption);
    // An empty optional means no key is marked. The caption is printed so that a failure names the
    // case.
    EXPECT_EQ(MarkedAccessKey(caption), c.key) << testing::PrintToString(caption);
    EXPECT_EQ(ShownCaption(caption), c.shown) << testing::PrintToString(caption);
  }
}

// By these expectations, a mark before a digit such as 6 or before a plain letter counts. A mark
// before É, before a space, at the end, or before a doubled ampersand does not.
TEST(AccessKeysTest, AKeyIsMarkedOnOneOfTheLettersTheCaptionShows) {
  const struct {
    const wchar_t* caption;
    bool onALetter;
  } cases[] = {
      {L"&Width", true},      {L"Sel&ect range", true}, {L"&6", true},
      {L"R&&&Do", true},       {L"X&1", false},          {L"securel&y", false},
      {L"End&", false},       {L"Two& words", false},   {L"R&&D", false},
      {L"\u00C9&cran", true}, {L"&\u00C9cran", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyMarkedOnALetter(c.caption), c.onALetter) << testing::PrintToString(std::wstring(c.caption));
  }
}

}  // namespace
}  // namespace vellora
