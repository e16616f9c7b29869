// What the Help and About pages' buttons open.

#include <gtest/gtest.h>

#include "app/HelpLinks.h"
#include "fakes/FakePlatform.h"

namespace vellora {
namespace {

// Each case expects exactly one opened target: the local documentation in the executable folder's
// Help subfolder, the online pages as queries added to the product page, or mail with a mailto
// address.
TEST(HelpLinks, EachButtonOpensItsTarget) {
  fakes::FakeFileSystem files;
  files.exeFolder = "D:\\Tools";
  fakes::FakeShell shell(files);
  // The product address is taken from HelpLinkTarget itself, so the test checks only the query
  // each button adds to it.
  const std::string product = HelpLinkTarget(HelpLink::ProductPage, files);
  const struct {
    HelpLink link;
    std::string opened;
  } cases[] = {
      {HelpLink::Documentation, "D:\\Tools\\Help\\Vellora Documentation.chm"},
      {HelpLink::OnlineDocumentation, product + "?page=Documentation"},
      {HelpLink::Support, product + "?page=Support"},
      {HelpLink::Download, product + "?page=Download"},
      {HelpLink::Mail, "mail mailto:" + std::string(SupportMailAddress())},
  };
  for (const auto& c : cases) {
    shell.opened.clear();
    OpenHelpLink(c.link, shell, files);
    EXPECT_EQ(shell.opened, std::vector<std::string>{c.opened});
  }
}

}  // namespace
}  // namespace vellora
