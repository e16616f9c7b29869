#pragma once

// What the buttons of the Help and About pages open: the documentation file and the maker's
// pages, whose addresses are settings of the build.

#include <string>
#include <string_view>

#include "platform/Ports.h"

namespace vellora {

enum class HelpLink {
  Documentation,
  OnlineDocumentation,
  Support,
  Forum,
  ProductPage,
  Download,
  Mail,
};

std::string_view SupportMailAddress();

// The documentation file in the process's current directory, or the address of the page.
std::string HelpLinkTarget(HelpLink link, const FileSystem& files);

// Opens the link through the shell; the mail address in the mail program.
void OpenHelpLink(HelpLink link, Shell& shell, const FileSystem& files);

// The text of the Help page's quick documentation: what each page of the options window is
// for.
extern const std::string_view kQuickDocumentation;

}  // namespace vellora
