/*
 * Holds an INI file as ordered sections, each an ordered list of key and value entries, parsed
 * from text and written back with CR LF line endings. Parse builds the section list in one pass
 * and uses hash lookups on case-folded names to merge repeated sections and drop repeated keys.
 * The accessors after it scan sections_ and entries in order, comparing names through SameName.
 * Write, DeleteKey and the lookups all go through FindSection, whose non-const overload reuses the
 * const one.
 */
#include "settings/IniDocument.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "settings/AsciiCase.h"

namespace vellora {

namespace {

// Every byte up to 0x20 counts as blank, control characters included; the cast makes bytes from
// 0x80 up, which are negative as signed char, compare high and stay part of the text.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Each character goes through FoldCase, and Parse uses the result as its hash key, so two names
// that differ only in letters FoldCase maps together share one entry.
std::string Folded(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
  return folded;
}

// Splits off the first line; a line ends at CR LF, CR or LF.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    const std::string_view line = text;
    text = {};
    return line;
  }
  const std::string_view line = text.substr(0, end);
  // A CR as the last byte of text has nothing after it, so the size check comes before reading the
  // next byte; "a\r\nb" yields "a" then "b" with no empty line between them.
  const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
  text.remove_prefix(end + (crLf ? 2 : 1));
  return line;
}

}  // namespace

// Damaged or hand-edited files may hold many sections and keys, so names are looked up by hash
// while reading. A repeated key keeps its first value, the one a reader of the file finds first.
IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  std::unordered_map<std::string, std::size_t> sectionIndex;
  std::vector<std::unordered_set<std::string>> keysBySection;
  // current indexes sections_ and keysBySection together and is used only once inSection is set,
  // so key lines before any header are dropped.
  std::size_t current = 0;
  bool inSection = false;
  while (!text.empty()) {
    const std::string_view line = Trim(NextLine(text));
    if (line.empty() || line.front() == ';') continue;
    // A header needs a bracket at both ends after trimming: "[a=b" is not one and is read as key
    // "[a" with value "b".
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      const std::string_view name = Trim(line.substr(1, line.size() - 2));
      // The stored index is the section count before push_back, which is the new section's
      // position; for a name already seen, emplace returns the earlier index, so "[Opt]" after
      // "[opt]" adds to the first section.
      const auto [found, added] = sectionIndex.emplace(Folded(name), document.sections_.size());
      if (added) {
        document.sections_.push_back(Section{std::string(name), {}});
        keysBySection.emplace_back();
      }
      current = found->second;
      inSection = true;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inSection || equals == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    // insert reports false for a key already seen in this section, compared after folding, so
    // "Zoom=3" after "zoom=2" is dropped.
    if (key.empty() || !keysBySection[current].insert(Folded(key)).second) continue;
    // The value is everything after the first '=', so "a=b=c" gives "b=c"; an empty value is kept.
    document.sections_[current].Entries.push_back(
        Entry{std::string(key), std::string(Trim(line.substr(equals + 1)))});
  }
  return document;
}

// A section with no entries still gets its header line and the empty line after it.
std::string IniDocument::Serialize() const {
  std::string text;
  for (const Section& section : sections_) {
    text += '[';
    text += section.Name;
    text += "]\r\n";
    for (const Entry& entry : section.Entries) {
      text += entry.Key;
      text += '=';
      text += entry.Value;
      text += "\r\n";
    }
    text += "\r\n";
  }
  return text;
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSection(section) != nullptr;
}

int IniDocument::KeyCount(std::string_view section) const {
  const Section* found = FindSection(section);
  return found ? static_cast<int>(found->Entries.size()) : 0;
}

// The pointer refers into the entry vector, so a later Write or DeleteKey, or a new section, can
// invalidate it.
const std::string* IniDocument::Find(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  if (found == nullptr) return nullptr;
  for (const Entry& entry : found->Entries) {
    if (SameName(entry.Key, key)) return &entry.Value;
  }
  return nullptr;
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
  Section* target = FindSection(section);
  if (target == nullptr) target = &sections_.emplace_back(Section{std::string(section), {}});
  for (Entry& entry : target->Entries) {
    if (SameName(entry.Key, key)) {
      entry.Value = value;
      return;
    }
  }
  target->Entries.push_back(Entry{std::string(key), std::string(value)});
}

void IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  Section* target = FindSection(section);
  if (target == nullptr) return;
  // Every entry that matches is removed; the section remains even when emptied, so HasSection
  // still finds it and Serialize still writes its header.
  std::erase_if(target->Entries, [key](const Entry& entry) { return SameName(entry.Key, key); });
}

IniDocument::Section* IniDocument::FindSection(std::string_view name) {
  // The search lives in the const overload; the pointer it returns points into this non-const
  // object's sections_, so removing const from it is allowed.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
  for (const Section& section : sections_) {
    if (SameName(section.Name, name)) return &section;
  }
  return nullptr;
}

}  // namespace vellora
