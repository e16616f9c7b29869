/*
 * Checks ProfileListStore, which reads profile names and the selected index from an INI file in
 * the executable's folder through the fake file system, and writes them back. RestoreProfileList
 * fills a ProfileList. StoreProfileList followed by WriteFile changes the file, whose text is then
 * read back with IniDocument::Parse or searched directly.
 */
#include <gtest/gtest.h>

#include "fakes/FakePlatform.h"
#include "settings/ProfileList.h"

namespace vellora {
namespace {

class ProfileListTest : public testing::Test {
 protected:
  // Returns a reference into the fake files, so a test can set the list file before reading or
  // inspect it after writing.
  std::string& ListFile() {
    return system.files.files[system.files.exeFolder + "\\" + std::string(kProfileListFile)];
  }
  ProfileListStore Store() { return {system.files, system.desktop, system.optionsWindow}; }

  fakes::FakeSystem system;
};

TEST_F(ProfileListTest, AShorterListDeletesTheEntriesBeyondIt) {
  ListFile() =
      "[FormOptions]\r\nComboBoxProfiles_ItemIndex=4\r\n\r\n"
      "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]\r\n"
      "Item0=Current\r\nItem1=Work\r\nItem2=Home\r\nItem3=Big\r\nItem4=Small\r\nItem5=Stale\r\n"
      "Count=5\r\n";
  ProfileListStore store = Store();
  ProfileList list;
  store.RestoreProfileList(list);
  EXPECT_EQ(list.Names, (std::vector<std::string>{"Current", "Work", "Home", "Big", "Small"}))
      << "entries beyond Count are never read";
  EXPECT_EQ(list.Selected, 4);

  // Shrinking from 5 names to 2 deletes Item2 to Item4, the entries the old Count of 5 covered.
  // Item5, which lay beyond that count, is left untouched.
  list.Names.resize(2);
  list.Selected = 1;
  store.StoreProfileList(list);
  store.WriteFile();
  const IniDocument written = IniDocument::Parse(ListFile());
  const std::string_view section = "FormOptions\\ComboBoxProfiles_Items\\AnsiStrings";
  EXPECT_EQ(*written.Find(section, "Count"), "2");
  for (const char* gone : {"Item2", "Item3", "Item4"})
    EXPECT_EQ(written.Find(section, gone), nullptr);
  EXPECT_EQ(*written.Find(section, "Item5"), "Stale");
  EXPECT_EQ(*written.Find("FormOptions", "ComboBoxProfiles_ItemIndex"), "1");
}

TEST_F(ProfileListTest, ReadingDamagedLists) {
  struct Case {
    const char* why;
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"no file: the single entry Current", "", {"Current"}},
      {"a section without Count is an empty list",
       "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]\r\nItem0=Work\r\n",
       {}},
      {"a Count far beyond the entries claims no more than the section holds",
       "[FormOptions\\ComboBoxProfiles_Items\\AnsiStrings]\r\nItem0=Work\r\nCount=2000000000\r\n",
       {"Work", ""}},
  };
  // An empty file gives the single name Current, and a section without Count gives no names. A
  // huge Count over one item yields two names, with the missing Item1 read as empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ListFile() = c.text;
    ProfileList list;
    Store().RestoreProfileList(list);
    EXPECT_EQ(list.Names, c.names);
  }
}

TEST_F(ProfileListTest, NamesAreStoredInTheAnsiCodePage) {
  ProfileListStore store = Store();
  store.StoreProfileList({{"Current", "Café", "日本"}, 1});
  store.WriteFile();
  EXPECT_NE(ListFile().find("Item1=Caf\xe9\r\n"), std::string::npos);
  EXPECT_NE(ListFile().find("Item2=??\r\n"), std::string::npos);

  ProfileList list;
  Store().RestoreProfileList(list);
  EXPECT_EQ(list.Names, (std::vector<std::string>{"Current", "Café", "??"}));
}

}  // namespace
}  // namespace vellora
