#pragma once

// Access keys: the underlined letter of a control's caption, which Alt with it reaches. A
// caption marks its key with "&" before the letter; "&&" is an ampersand shown as it is.

#include <optional>
#include <string>
#include <vector>

namespace vellora {

// A character a key types on its own, without a dead key: a Latin letter, a digit, or an
// unaccented Greek letter.
bool CanBeAccessKey(wchar_t character);

// The character in lower case, final sigma as sigma, so that a key and its capital are one key.
wchar_t AccessKeyOf(wchar_t character);

// The key a caption marks, in lower case; nothing when it marks none.
std::optional<wchar_t> MarkedAccessKey(const std::wstring& caption);

// Whether the caption marks its key on one of the letters that can be its key: a letter, digit
// or unaccented Greek letter, and not the caption's last character unless that is its only such
// letter, since an underline under the last letter reads as a stray mark after the caption.
bool KeyMarkedOnALetter(const std::wstring& caption);

// The keys a caption without a marker can take, in lower case, in the order it prefers them: the
// first letters of its words, then its other letters, its last character only as its only letter.
std::vector<wchar_t> CandidateKeys(const std::wstring& caption);

// The caption as it reads: without the "&" that marks its key, "&&" as one "&".
std::wstring ShownCaption(const std::wstring& caption);

// Each caption with a key marked, in order. A caption that marks one keeps it. The others get
// keys of their own for as many captions as can have one, a word's first letter where it can;
// a caption whose letters all went to others shows its first letter again, and a caption with no
// letter stays as it is. The texts are of the basic multilingual plane, a character to a wchar_t.
std::vector<std::wstring> WithAccessKeys(const std::vector<std::wstring>& captions);

}  // namespace vellora
