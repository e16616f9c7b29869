// A message catalogue of any content, read as the program reads a language's catalogue: a
// catalogue that is taken finds a translation for every message it lists with one, and the
// present language falls back to English when the catalogue is refused.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "FuzzEntries.h"
#include "i18n/Language.h"
#include "i18n/MoCatalogue.h"
#include "i18n/Translation.h"

namespace vellora::fuzz {
namespace {

constexpr std::string_view kEnglish = "Toggle glass";

// Little-endian and big-endian files alike, read independently of the catalogue reader. Every
// string the reader accepted lies inside the bytes, so the reads below need no care beyond the
// table bounds, which the reader checked as well.
class Catalogue {
 public:
  explicit Catalogue(std::string_view bytes) : bytes_(bytes) { bigEndian_ = Word(0) == 0xde120495; }
  std::uint32_t Word(std::uint64_t at) const {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
      const auto byte = static_cast<unsigned char>(bytes_[at + static_cast<unsigned>(i)]);
      word |= std::uint32_t{byte} << (bigEndian_ ? 8 * (3 - i) : 8 * i);
    }
    return word;
  }
  std::string_view String(std::uint64_t table, std::uint32_t index) const {
    const std::uint64_t entry = table + std::uint64_t{index} * 8;
    return bytes_.substr(Word(entry + 4), Word(entry));
  }

 private:
  std::string_view bytes_;
  bool bigEndian_ = false;
};

std::string CheckEntries(std::string_view bytes, const MoCatalogue& parsed) {
  const Catalogue file(bytes);
  const std::uint32_t count = std::min<std::uint32_t>(file.Word(8), 256);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::string_view english = file.String(file.Word(12), i);
    const std::string_view translation = file.String(file.Word(16), i);
    if (english.empty() || translation.empty()) continue;
    const std::optional<std::string_view> found = parsed.Find(english);
    if (!found || found->empty()) return "a listed translation is not found";
    if (bytes.find(*found) == std::string_view::npos) return "a translation not in the file";
  }
  return {};
}

// The files of a program whose French catalogue holds the bytes.
class CatalogueFiles : public FileSystem {
 public:
  explicit CatalogueFiles(std::string_view bytes) : bytes_(bytes) {}
  std::optional<std::string> ReadFile(const std::string& path) const override {
    if (path != CataloguePath(*this, "fr")) return std::nullopt;
    return std::string(bytes_);
  }
  FileWrite WriteWholeFile(const std::string&, std::string_view) override { return {}; }
  bool FileExists(const std::string& path) const override {
    return path == CataloguePath(*this, "fr");
  }
  bool RemoveFile(const std::string&) override { return false; }
  std::string ExecutablePath() const override { return "C:\\Vellora\\Vellora.exe"; }
  std::string ExecutableFolder() const override { return "C:\\Vellora"; }
  std::string ToAnsi(std::string_view utf8) const override { return std::string(utf8); }
  std::string FromAnsi(std::string_view ansi) const override { return std::string(ansi); }

 private:
  std::string_view bytes_;
};

class CountedDialogs : public Dialogs {
 public:
  void ShowMessage(std::string_view) override { ++messages; }
  void ShowTitledMessage(std::string_view, std::string_view) override { ++messages; }
  bool AskYesNo(std::string_view) override {
    ++messages;
    return false;
  }
  int messages = 0;
};

std::string CheckPresentLanguage(std::string_view bytes, const std::optional<MoCatalogue>& parsed) {
  const CatalogueFiles files(bytes);
  CountedDialogs dialogs;
  SelectLanguage("fr_FR", files, dialogs);
  const std::string shown = Tr(kEnglish);
  UseCatalogue(std::nullopt);

  const bool used = parsed && parsed->DeclaresUtf8();
  const std::string expected =
      used ? std::string(parsed->Find(kEnglish).value_or(kEnglish)) : std::string(kEnglish);
  if (shown != expected) return "the present language shows another text than its catalogue";
  if (dialogs.messages != (parsed && !used ? 1 : 0)) {
    return "a catalogue without UTF-8 is not reported exactly once";
  }
  return {};
}

}  // namespace

std::string CheckMoCatalogue(std::string_view bytes) {
  const std::optional<MoCatalogue> parsed = MoCatalogue::Parse(bytes);
  if (parsed) {
    if (parsed->Find("")) return "the header is found as a translation";
    if (std::string finding = CheckEntries(bytes, *parsed); !finding.empty()) return finding;
  }
  return CheckPresentLanguage(bytes, parsed);
}

}  // namespace vellora::fuzz
