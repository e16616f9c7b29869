/*
 * Holds the present catalogue in a function-local static that UseCatalogue replaces and TrView
 * reads, answering the English text itself when nothing matches.
 */
#include "i18n/Translation.h"

#include <utility>

namespace vellora {
namespace {

// The one user interface thread reads and changes it.
std::optional<MoCatalogue>& PresentCatalogue() {
  static std::optional<MoCatalogue> catalogue;
  return catalogue;
}

}  // namespace

std::string Tr(std::string_view english) { return std::string(TrView(english)); }

std::string_view TrView(std::string_view english) {
  const std::optional<MoCatalogue>& catalogue = PresentCatalogue();
  if (catalogue) {
    if (const auto translation = catalogue->Find(english)) return *translation;
  }
  return english;
}

void UseCatalogue(std::optional<MoCatalogue> catalogue) {
  // Moving in a new catalogue frees the old one's strings, invalidating views TrView returned.
  PresentCatalogue() = std::move(catalogue);
}

}  // namespace vellora
