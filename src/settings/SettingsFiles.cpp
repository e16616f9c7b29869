/*
 * Maps the settings record, the hotkey links' fonts and the two windows' placements onto one INI
 * document. Both SaveSettings and LoadSettings parse the whole existing file, touch only their own
 * sections and write the whole document back, so keys they do not handle survive. The SettingKeys
 * rows drive both directions for the options, and the link fonts are handled beside them. The
 * optionsLoaded_ and zoneLoaded_ flags, set by a load, decide whether a save writes real values or
 * only a FormVersion of 0.
 */
#include "settings/SettingsFiles.h"

#include <algorithm>
#include <array>
#include <exception>
#include <vector>

#include "settings/IniDocument.h"
#include "settings/PlacementKeys.h"

namespace vellora {
namespace {

// The two windows differ in what their placement keys carry: the options window's include the show
// command and are not resizable, the zone window's are the reverse.
constexpr PlacementOptions kOptionsPlacement{.WithShowCmd = true, .Resizable = false};
constexpr PlacementOptions kZonePlacement{.WithShowCmd = false, .Resizable = true};

// The hotkey links' fonts are stored in this order; the hotkeys without a link in the file store
// their state in [Vellora].
std::vector<const HotkeyDescription*> LinksInFileOrder() {
  std::vector<const HotkeyDescription*> links;
  for (const HotkeyDescription& row : kHotkeyTable) {
    if (!row.EditLink.empty()) links.push_back(&row);
  }
  // Sorting by link name gives a file order that does not depend on the table's row order; a
  // hotkey whose EditLink is empty has no font section at all.
  std::sort(links.begin(), links.end(),
            [](auto* a, auto* b) { return a->EditLink < b->EditLink; });
  return links;
}

std::string FontSection(const HotkeyDescription& link) {
  // A link named Link1 gets the section FormOptions\Link1_Font, and its style flags go one level
  // deeper, in FormOptions\Link1_Font\Style.
  return std::string(kOptionsSection) + "\\" + std::string(link.EditLink) + "_Font";
}

void WriteLinkFont(IniDocument& document, const HotkeyDescription& link, const Hotkey& hotkey) {
  const std::string section = FontSection(link);
  const LinkFont& font = hotkey.Font;
  document.Write(section, "Charset", EncodeCharset(font.Charset));
  // The link's colour is how a hotkey's enabled state is stored.
  document.Write(section, "Color", EncodeColour(hotkey.Enabled ? clBlue : clRed));
  document.Write(section, "Height", EncodeInt(font.Height));
  document.Write(section, "Name", font.Name);
  document.Write(section, "Orientation", EncodeInt(font.Orientation));
  document.Write(section, "Pitch", EncodePitch(font.Pitch));
  document.Write(section, "Size", EncodeInt(font.Size));
  const std::string style = section + "\\Style";
  document.Write(style, "fsBold", EncodeBool(font.Style.Bold));
  document.Write(style, "fsItalic", EncodeBool(font.Style.Italic));
  document.Write(style, "fsUnderline", EncodeBool(font.Style.Underline));
  document.Write(style, "fsStrikeOut", EncodeBool(font.Style.StrikeOut));
}

// Leaves the target untouched when the key is absent or its text does not decode, so the field
// keeps whatever value it had before.
template <typename T, typename Decode>
void ReadKey(const IniDocument& document, const std::string& section, std::string_view key,
             Decode decode, T& target) {
  if (const std::string* text = document.Find(section, key)) {
    if (auto value = decode(*text)) target = *value;
  }
}

void ReadLinkFont(const IniDocument& document, const HotkeyDescription& link, Hotkey& hotkey) {
  const std::string section = FontSection(link);
  LinkFont& font = hotkey.Font;
  ReadKey(document, section, "Charset", DecodeCharset, font.Charset);
  if (const std::string* text = document.Find(section, "Color")) {
    // Any readable colour other than clBlue reads as disabled, not only clRed; an unreadable
    // colour leaves Enabled as it was.
    if (auto colour = DecodeColour(*text)) hotkey.Enabled = *colour == clBlue;
  }
  ReadKey(document, section, "Height", DecodeInt, font.Height);
  // The name is taken as written, with no decoding, so a present but empty Name key gives an empty
  // font name.
  if (const std::string* name = document.Find(section, "Name")) font.Name = *name;
  ReadKey(document, section, "Orientation", DecodeInt, font.Orientation);
  ReadKey(document, section, "Pitch", DecodePitch, font.Pitch);
  ReadKey(document, section, "Size", DecodeInt, font.Size);
  const std::string style = section + "\\Style";
  ReadKey(document, style, "fsBold", DecodeBool, font.Style.Bold);
  ReadKey(document, style, "fsItalic", DecodeBool, font.Style.Italic);
  ReadKey(document, style, "fsUnderline", DecodeBool, font.Style.Underline);
  ReadKey(document, style, "fsStrikeOut", DecodeBool, font.Style.StrikeOut);
}

void WriteKeys(IniDocument& document, std::string_view section, const Settings& settings) {
  for (const SettingKey& key : SettingKeys()) {
    // The matching rows are written in row order, each replacing any text the file held for that
    // key.
    if (key.Section == section) document.Write(section, key.Key, key.Write(settings));
  }
}

void ReadKeys(const IniDocument& document, std::string_view section, Settings& settings) {
  for (const SettingKey& key : SettingKeys()) {
    if (key.Section != section) continue;
    const std::string* text = document.Find(section, key.Key);
    // A key missing from the file leaves the field as the constructor or an earlier load set it; a
    // false result from Read is also ignored.
    if (text == nullptr) continue;
    // An option's reaction that fails leaves that option loaded and the load goes on.
    try {
      key.Read(settings, *text);
    } catch (const std::exception&) {
    }
  }
}

// A dot counts only after the last slash or backslash: "Profiles/Current.ini" has an extension,
// while "Profiles/Current" and "a.b\c" do not.
bool HasExtension(std::string_view name) {
  const auto lastSeparator = name.find_last_of("/\\");
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos &&
         (lastSeparator == std::string_view::npos || dot > lastSeparator);
}

// The window's present placement is handed to the reader as well; when the reader yields nothing,
// the window stays where it is.
void RestorePlacement(const IniDocument& document, std::string_view section, Window& window,
                      const ScreenMetrics& screen, PlacementOptions options) {
  if (auto placement = ReadPlacementKeys(document, section, window.Placement(), screen, options)) {
    window.SetPlacement(*placement);
  }
}

}  // namespace

// For the name "Profiles/Current" this gives the executable's folder, a backslash and
// "Profiles/Current.ini"; separators inside the name are kept as given.
std::string SettingsPath(const FileSystem& files, std::string_view name) {
  std::string path = files.ExecutableFolder() + "\\" + std::string(name);
  if (!HasExtension(name)) path += ".ini";
  return path;
}

FileWrite SettingsFiles::SaveSettings(std::string_view name, const Settings& settings) {
  const std::string path = SettingsPath(files_, name);
  // A file that ReadFile cannot return parses as an empty document, so the save then builds the
  // file from scratch.
  IniDocument document = IniDocument::Parse(files_.ReadFile(path).value_or(""));
  const ScreenMetrics screen = desktop_.Metrics();

  if (optionsLoaded_) {
    WritePlacementKeys(document, kOptionsSection, optionsWindow_.Placement(), screen,
                       kOptionsPlacement);
    WriteKeys(document, kOptionsSection, settings);
    for (const HotkeyDescription* link : LinksInFileOrder()) {
      WriteLinkFont(document, *link, settings.Hotkeys[HotkeyIndex(link->Action)]);
    }
  } else {
    // Only this key is written; the section's other keys stay as they were parsed.
    document.Write(kOptionsSection, "FormVersion", EncodeInt(0));
  }

  if (zoneLoaded_) {
    WritePlacementKeys(document, kZoneSection, zoneWindow_.Placement(), screen, kZonePlacement);
  } else {
    document.Write(kZoneSection, "FormVersion", EncodeInt(0));
  }

  // Until a load has read them, the file keeps the keys it has.
  if (optionsLoaded_) WriteKeys(document, kVelloraSection, settings);

  // The write's outcome goes to the caller here, while the load's rewrite discards it.
  return files_.WriteWholeFile(path, document.Serialize());
}

void SettingsFiles::LoadSettings(std::string_view name, Settings& settings) {
  const std::string path = SettingsPath(files_, name);
  const IniDocument document = IniDocument::Parse(files_.ReadFile(path).value_or(""));
  const ScreenMetrics screen = desktop_.Metrics();

  // The flag is set before the FormVersion check, so a later save writes full values even when
  // this section was rejected or absent.
  optionsLoaded_ = true;
  // A negative FormVersion skips the placement, the option keys and the link fonts together.
  if (ReadFormVersion(document, kOptionsSection) >= 0) {
    RestorePlacement(document, kOptionsSection, optionsWindow_, screen, kOptionsPlacement);
    ReadKeys(document, kOptionsSection, settings);
    for (const HotkeyDescription* link : LinksInFileOrder()) {
      ReadLinkFont(document, *link, settings.Hotkeys[HotkeyIndex(link->Action)]);
    }
  }

  zoneLoaded_ = true;
  if (ReadFormVersion(document, kZoneSection) >= 0) {
    RestorePlacement(document, kZoneSection, zoneWindow_, screen, kZonePlacement);
  }
  // The [Vellora] keys are read whatever either FormVersion says.
  ReadKeys(document, kVelloraSection, settings);

  files_.WriteWholeFile(path, document.Serialize());
}

}  // namespace vellora
