#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

// An INI file held in memory. Sections and keys keep their order; names compare without regard
// to ASCII case. Parsing never fails: what cannot be understood is skipped.
class IniDocument {
 public:
  // Lines end at CR, LF or CR LF and are trimmed of blanks and control characters (bytes up to
  // 0x20). Empty lines, lines starting with ";" and lines before the first section are skipped;
  // "[name]" starts a section (a repeated name continues the earlier one); other lines are split
  // at the first "=", key and value trimmed; a line without "=" or with an empty key is skipped,
  // and so is a repeated key: the first value stays.
  static IniDocument Parse(std::string_view text);

  // Each section as "[name]", its "key=value" lines and one empty line, all ended by CR LF.
  std::string Serialize() const;

  bool Empty() const { return sections_.empty(); }
  bool HasSection(std::string_view section) const;
  // The number of keys in the section, 0 when it is missing.
  int KeyCount(std::string_view section) const;
  // The value of the key, or nullptr when the section or key is missing.
  const std::string* Find(std::string_view section, std::string_view key) const;
  // Replaces the value in place when the key exists, else appends the key to the section,
  // appending the section after the others when it does not exist.
  void Write(std::string_view section, std::string_view key, std::string_view value);
  void DeleteKey(std::string_view section, std::string_view key);

 private:
  struct Entry {
    std::string Key;
    std::string Value;
  };
  struct Section {
    std::string Name;
    std::vector<Entry> Entries;
  };
  Section* FindSection(std::string_view name);
  const Section* FindSection(std::string_view name) const;

  std::vector<Section> sections_;
};

}  // namespace vellora
