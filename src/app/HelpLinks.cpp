/*
 * Maps each HelpLink to a target: the documentation file under the executable's folder, or a page
 * built from the build's product, forum and mail settings. OpenHelpLink sends the mail link to the
 * shell's OpenMail and every other link to OpenDocument.
 */
#include "app/HelpLinks.h"

#include "i18n/Translation.h"

namespace vellora {
namespace {

constexpr std::string_view kProductPage = VELLORA_PRODUCT_PAGE;
constexpr std::string_view kForumPage = VELLORA_FORUM_PAGE;
constexpr std::string_view kSupportMail = VELLORA_SUPPORT_MAIL;

// The page goes in as a query parameter: with "Support", the result is the product page followed
// by ?page=Support.
std::string ProductPageWith(std::string_view page) {
  return std::string(kProductPage) + "?page=" + std::string(page);
}

}  // namespace

const std::string_view kQuickDocumentation = English(
    "The options window sets up the magnifying glass.\n"
    "\n"
    "General: starting with Windows, what shows at start, the language, and the buttons that "
    "toggle the glass, take a snapshot, restore the defaults and close the program.\n"
    "Glass: the size, placement, zoom, active zone, quality, border and cursor of the "
    "glass.\n"
    "Effects: grayscale, negative, flips, brightness, contrast and saturation, and the web "
    "designer glass that reads colours.\n"
    "Screenshots: what a snapshot copies, its file format, its flash and its folder.\n"
    "Hotkeys: the keys that drive Vellora from any program, each one editable.\n"
    "Profiles: named sets of every setting, to create, load, update and remove.\n"
    "Help: this text, the documentation and the ways to get support.\n"
    "About: the version of Vellora and who translated it.");

std::string_view SupportMailAddress() { return kSupportMail; }

std::string HelpLinkTarget(HelpLink link, const FileSystem& files) {
  switch (link) {
    case HelpLink::Documentation:
      // Built from the executable's folder with backslash separators.
      return files.ExecutableFolder() + "\\Help\\Vellora Documentation.chm";
    case HelpLink::OnlineDocumentation:
      return ProductPageWith("Documentation");
    case HelpLink::Support:
      return ProductPageWith("Support");
    case HelpLink::Forum:
      return std::string(kForumPage);
    case HelpLink::ProductPage:
      return std::string(kProductPage);
    case HelpLink::Download:
      return ProductPageWith("Download");
    case HelpLink::Mail:
      return "mailto:" + std::string(kSupportMail);
  }
  // Reached only for a value outside the listed enumerators, such as one cast from an int, and
  // yields an empty target.
  return {};
}

void OpenHelpLink(HelpLink link, Shell& shell, const FileSystem& files) {
  const std::string target = HelpLinkTarget(link, files);
  // Only Mail goes to OpenMail, and its target carries the mailto: prefix.
  if (link == HelpLink::Mail) {
    shell.OpenMail(target);
  } else {
    shell.OpenDocument(target);
  }
}

}  // namespace vellora
