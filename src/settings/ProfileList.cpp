#include "settings/ProfileList.h"

#include <algorithm>

#include "settings/PlacementKeys.h"
#include "settings/SettingsFiles.h"
#include "settings/ValueCodecs.h"

namespace vellora {
namespace {

constexpr std::string_view kListSection = "FormOptions\\ComboBoxProfiles_Items\\AnsiStrings";
constexpr std::string_view kItemIndexKey = "ComboBoxProfiles_ItemIndex";
constexpr PlacementOptions kOptionsPlacement{.WithShowCmd = true, .Resizable = false};

std::string ItemKey(int index) { return "Item" + std::to_string(index); }

int StoredCount(const IniDocument& document) {
  const std::string* text = document.Find(kListSection, "Count");
  return text ? DecodeInt(*text).value_or(0) : 0;
}

}  // namespace

ProfileListStore::ProfileListStore(FileSystem& files, const Desktop& desktop,
                                   Window& optionsWindow)
    : files_(files),
      desktop_(desktop),
      optionsWindow_(optionsWindow),
      path_(SettingsPath(files, kProfileListFile)),
      document_(IniDocument::Parse(files.ReadFile(path_).value_or(""))) {}

void ProfileListStore::RestoreProfileList(ProfileList& list) {
  if (ReadFormVersion(document_, kOptionsSection) < 0) return;
  const ScreenMetrics screen = desktop_.Metrics();
  if (auto placement = ReadPlacementKeys(document_, kOptionsSection, optionsWindow_.Placement(),
                                         screen, kOptionsPlacement)) {
    optionsWindow_.SetPlacement(*placement);
  }
  if (document_.HasSection(kListSection)) {
    // An emptied drop-down list selects nothing until the stored index selects an entry.
    list.Names.clear();
    list.Selected = -1;
    // Every entry the program writes has its key, so a damaged Count can claim no more entries
    // than the section holds.
    const int count = std::min(StoredCount(document_), document_.KeyCount(kListSection));
    for (int i = 0; i < count; ++i) {
      const std::string* name = document_.Find(kListSection, ItemKey(i));
      list.Names.push_back(files_.FromAnsi(name ? *name : ""));
    }
  }
  if (const std::string* text = document_.Find(kOptionsSection, kItemIndexKey)) {
    if (auto index = DecodeInt(*text)) {
      list.Selected = *index >= 0 && *index < static_cast<int>(list.Names.size()) ? *index : -1;
    }
  }
}

void ProfileListStore::StoreProfileList(const ProfileList& list) {
  WritePlacementKeys(document_, kOptionsSection, optionsWindow_.Placement(), desktop_.Metrics(),
                     kOptionsPlacement);
  const int count = static_cast<int>(list.Names.size());
  // As on reading, a damaged Count claims no more entries than the section holds: a Count of
  // millions would otherwise mean as many deletions.
  const int stored = std::min(StoredCount(document_), document_.KeyCount(kListSection));
  for (int i = count; i < stored; ++i) document_.DeleteKey(kListSection, ItemKey(i));
  for (int i = 0; i < count; ++i) {
    document_.Write(kListSection, ItemKey(i), files_.ToAnsi(list.Names[static_cast<std::size_t>(i)]));
  }
  document_.Write(kListSection, "Count", EncodeInt(count));
  document_.Write(kOptionsSection, kItemIndexKey, EncodeInt(list.Selected));
}

void ProfileListStore::WriteFile() { files_.WriteWholeFile(path_, document_.Serialize()); }

}  // namespace vellora
