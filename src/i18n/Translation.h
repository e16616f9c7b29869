#pragma once

// Every text the program shows is written in English and shown in the present language,
// through that language's message catalogue. Texts are marked where they are written, so that
// the catalogues' templates can be made from the sources: Tr translates at once, English only
// marks a text that is kept and translated where it is shown.

#include <optional>
#include <string>
#include <string_view>

#include "i18n/MoCatalogue.h"

namespace vellora {

constexpr std::string_view English(std::string_view text) { return text; }

// The text in the present language: itself when that language has no catalogue or the
// catalogue no translation of it.
std::string Tr(std::string_view english);
// The same as a view of the catalogue's text, valid until the present catalogue changes: for
// texts built every frame, which must not allocate.
std::string_view TrView(std::string_view english);

// Makes the catalogue the present language's; none for English.
void UseCatalogue(std::optional<MoCatalogue> catalogue);

}  // namespace vellora
