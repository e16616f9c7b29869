/*
 * Finds the user's language code and loads its message catalogue through the file-system port.
 */
#include "i18n/Language.h"

#include <optional>

#include "i18n/Translation.h"

namespace vellora {

std::string UserLanguageCode(const Shell& shell) {
  // "fr_FR.UTF-8" gives "fr_FR"; with no '.', find gives npos and the whole value is kept.
  if (const auto lang = shell.EnvironmentVariable("LANG")) return lang->substr(0, lang->find('.'));
  return shell.UserLocaleName();
}

std::string CataloguePath(const FileSystem& files, std::string_view code) {
  return files.ExecutableFolder() + "\\locale\\" + std::string(code) + "\\LC_MESSAGES\\default.mo";
}

void SelectLanguage(std::string_view code, const FileSystem& files, Dialogs& dialogs) {
  // Cleared first, so that every early return below leaves English texts; only a catalogue that is
  // not UTF-8 is reported.
  UseCatalogue(std::nullopt);
  std::string path = CataloguePath(files, code);
  // "fr_FR" falls back to "fr"; a code of two letters or fewer tries itself again.
  if (!files.FileExists(path)) path = CataloguePath(files, code.substr(0, 2));
  const std::optional<std::string> bytes = files.ReadFile(path);
  if (!bytes) return;
  std::optional<MoCatalogue> catalogue = MoCatalogue::Parse(*bytes);
  if (!catalogue) return;
  if (!catalogue->DeclaresUtf8()) {
    dialogs.ShowTitledMessage(
        Tr("Localization problem"),
        Tr("The translation for the language code ") + std::string(code) + Tr(" (in ") + path +
            Tr(") does not have charset=utf-8 in its Content-Type. Translations are turned off."));
    return;
  }
  UseCatalogue(std::move(catalogue));
}

}  // namespace vellora
