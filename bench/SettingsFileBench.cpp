#include <benchmark/benchmark.h>

#include "settings/IniDocument.h"
#include "settings/SettingKeys.h"

namespace vellora {
namespace {

// A profile step by hotkey reads a whole settings file through every editor.
void BM_SettingsFileRoundTrip(benchmark::State& state) {
  Settings settings;
  IniDocument written;
  for (const SettingKey& key : SettingKeys()) written.Write(key.Section, key.Key, key.Write(settings));
  const std::string text = written.Serialize();
  for (auto _ : state) {
    const IniDocument document = IniDocument::Parse(text);
    for (const SettingKey& key : SettingKeys()) {
      if (const std::string* value = document.Find(key.Section, key.Key)) key.Read(settings, *value);
    }
    benchmark::DoNotOptimize(document.Serialize());
  }
}
BENCHMARK(BM_SettingsFileRoundTrip);

}  // namespace
}  // namespace vellora
