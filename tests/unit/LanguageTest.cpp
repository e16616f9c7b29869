// The language the user has at start, where its catalogue is found, what a catalogue that is
// not UTF-8 says, and the language a setting, a pick or a profile switches to.

#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "fakes/MoFile.h"
#include "i18n/Language.h"
#include "i18n/Translation.h"

namespace vellora {
namespace {

// SelectLanguage uses a catalogue only if its Content-Type header declares charset=UTF-8, as the
// Italian case shows.
const std::string kUtf8Header = "Content-Type: text/plain; charset=UTF-8\n";

class LanguageTest : public testing::Test {
 protected:
  // Tr is a free function, so the catalogue it reads outlives the fixture. Clearing it after each
  // test keeps one test's language from leaking into the next.
  void TearDown() override { UseCatalogue(std::nullopt); }
  void PutCatalogue(std::string_view code, const std::string& header,
                    std::vector<fakes::Message> messages) {
    // In an MO catalogue, the header is the translation of the empty message id, so it is inserted
    // first as that entry.
    messages.insert(messages.begin(), {"", header});
    // The file is stored at the same path CataloguePath gives SelectLanguage, so the lookup finds
    // it.
    system.files.files[CataloguePath(system.files, code)] = fakes::MoFile(messages);
  }
  void PutFrench() {
    PutCatalogue("fr", kUtf8Header,
                 {{"Profile \"", "Profil \xC2\xAB "},
                  {"\" loaded.", " \xC2\xBB charg\xC3\xA9."},
                  {"Toggle glass (open)", "Afficher la loupe"}});
  }

  fakes::FakeSystem system;
};

// LANG wins over the user locale when both are set. Each value is returned as it stands, with its
// underscore or hyphen kept.
TEST_F(LanguageTest, TheUsersLanguageComesFromLangOrTheUserLocale) {
  system.shell.environment["LANG"] = "fr_FR.UTF-8";
  EXPECT_EQ(UserLanguageCode(system.shell), "fr_FR");
  system.shell.environment.erase("LANG");
  system.shell.userLocale = "el-GR";
  EXPECT_EQ(UserLanguageCode(system.shell), "el-GR");
}

// fr_FR has no catalogue of its own, so the two-letter "fr" catalogue is used. de_DE finds none
// under either code and falls back to English without showing a dialog.
TEST_F(LanguageTest, ACodeWithoutItsOwnCatalogueUsesItsFirstTwoLetters) {
  EXPECT_EQ(CataloguePath(system.files, "fr"), "C:\\Vellora\\locale\\fr\\LC_MESSAGES\\default.mo");
  PutFrench();
  SelectLanguage("fr_FR", system.files, system.dialogs);
  EXPECT_EQ(Tr("Toggle glass (open)"), "Afficher la loupe");
  EXPECT_EQ(Tr("Exit"), "Exit") << "a text the catalogue lacks stays English";
  SelectLanguage("de_DE", system.files, system.dialogs);
  EXPECT_EQ(Tr("Toggle glass (open)"), "Toggle glass (open)") << "no catalogue: English";
  EXPECT_TRUE(system.dialogs.messages.empty());
}

TEST_F(LanguageTest, ACatalogueThatIsNotUtf8IsReportedAndNotUsed) {
  PutCatalogue("it", "Content-Type: text/plain; charset=ISO-8859-1\n", {{"Exit", "Esci"}});
  SelectLanguage("it", system.files, system.dialogs);
  EXPECT_EQ(Tr("Exit"), "Exit");
  EXPECT_EQ(system.dialogs.messages,
            std::vector<std::string>{
                "Localization problem: The translation for the language code it (in "
                "C:\\Vellora\\locale\\it\\LC_MESSAGES\\default.mo) does not have charset=utf-8 in "
                "its Content-Type. Translations are turned off."});
}

TEST_F(LanguageTest, TheLanguageFollowsItsSettingThePickAndAProfile) {
  PutFrench();
  // Item index 1 of the language list stands for French here, which the translated caption
  // confirms.
  const std::string french = "[FormOptions]\r\nJvImageComboBoxLanguages_ItemIndex=1\r\n";
  system.files.files[system.CurrentIniPath()] = french;
  auto program = system.Start();
  // Captions keep their English text as keys, and Tr translates them when shown.
  EXPECT_EQ(program->ToggleGlassButton.Caption, "Toggle glass (open)");
  EXPECT_EQ(Tr(program->ToggleGlassButton.Caption), "Afficher la loupe")
      << "the early step applies the stored language";
  const int early = system.language.retranslations;
  EXPECT_GE(early, 1);
  system.Advance(1000);
  EXPECT_GT(system.language.retranslations, early) << "the start-up applies it again";

  // The profile path joins the exe folder with a backslash and the rest with a forward slash,
  // exactly as the program looks it up.
  system.files.files[system.files.exeFolder + "\\Profiles/Work.ini"] =
      "[FormOptions]\r\nJvImageComboBoxLanguages_ItemIndex=0\r\n";
  program->Profiles.Names.push_back("Work");
  program->Profiles.Selected = 1;
  program->LoadSelectedProfile();
  EXPECT_EQ(program->InformationLine, "Profil \xC2\xAB Work \xC2\xBB charg\xC3\xA9.")
      << "the fixed pieces translated, the name as it is, before the profile's language applies";
  EXPECT_EQ(Tr("Toggle glass (open)"), "Toggle glass (open)") << "the profile's English";

  program->Options.LanguageIndex.Pick(1);
  EXPECT_EQ(Tr("Toggle glass (open)"), "Afficher la loupe") << "the user's pick";
}

}  // namespace
}  // namespace vellora
