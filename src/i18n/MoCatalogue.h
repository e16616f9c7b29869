#pragma once

// A GNU message catalogue (a .mo file): each English message with its translation.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vellora {

class MoCatalogue {
 public:
  // Reads the bytes of a .mo file in either byte order. Nothing when they are not such a file:
  // a wrong magic number, an unknown major revision, or any table, offset or length that does
  // not lie inside the bytes (a damaged or hostile file is refused, never read beyond its end).
  static std::optional<MoCatalogue> Parse(std::string_view bytes);

  // The translation of an English message; nothing when the catalogue has none, or an empty
  // one.
  std::optional<std::string_view> Find(std::string_view english) const;
  // Whether the header entry's "Content-Type" field declares "charset=UTF-8", in any case.
  bool DeclaresUtf8() const;

 private:
  std::unordered_map<std::string, std::string> messages_;
  // The translation of the empty message: "Name: value" lines about the catalogue itself.
  std::string header_;
};

}  // namespace vellora
