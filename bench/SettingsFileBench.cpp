#include <benchmark/benchmark.h>

#include "settings/IniDocument.h"
#include "settings/PersistedKeys.h"

namespace vellora {
namespace {

// A profile step by hotkey reads a whole settings file through every editor.
void BM_SettingsFileRoundTrip(benchmark::State& state) {
  Settings settings;
  IniDocument written;
  for (const PersistedKey& key : OptionKeys()) written.Write("FormOptions", key.Key, key.Write(settings));
  const std::string text = written.Serialize();
  for (auto _ : state) {
    const IniDocument document = IniDocument::Parse(text);
    for (const PersistedKey& key : OptionKeys()) {
      if (const std::string* value = document.Find("FormOptions", key.Key)) key.Read(settings, *value);
    }
    benchmark::DoNotOptimize(document.Serialize());
  }
}
BENCHMARK(BM_SettingsFileRoundTrip);

}  // namespace
}  // namespace vellora
