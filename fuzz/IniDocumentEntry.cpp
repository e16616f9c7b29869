// The INI reader over any text: what it writes reads back the same, and every key it wrote is
// found with its value.

#include <cstddef>

#include "FuzzEntries.h"
#include "settings/IniDocument.h"

namespace vellora::fuzz {
namespace {

// The lines of a written document, CR LF ended.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find("\r\n");
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  return line;
}

// Reads a written document line by line, as written, and looks every key up in the document.
std::string FindEveryKey(const IniDocument& document, std::string_view written) {
  std::string_view section;
  while (!written.empty()) {
    const std::string_view line = NextLine(written);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      if (!document.HasSection(section)) return "a written section is not found";
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return "a written line is neither section nor key";
    const std::string* value = document.Find(section, line.substr(0, equals));
    if (value == nullptr) return "a written key is not found";
    if (*value != line.substr(equals + 1)) return "a written key is found with another value";
  }
  return {};
}

}  // namespace

std::string CheckIniDocument(std::string_view bytes) {
  const IniDocument document = IniDocument::Parse(bytes);
  const std::string written = document.Serialize();
  if (document.Empty() != written.empty()) return "an empty document writes text, or the reverse";
  if (IniDocument::Parse(written).Serialize() != written) {
    return "a written document reads back differently";
  }
  return FindEveryKey(document, written);
}

}  // namespace vellora::fuzz
