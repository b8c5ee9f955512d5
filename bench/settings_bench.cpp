// One settings write as the app makes it: a changed star count flushed to a file holding a
// child's whole progress (about 500 keys), including the fsyncs of the atomic save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/settings.h"

namespace {

void BM_SetIntAndFlushToFile(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "settings_bench_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("cannot make a temporary folder");
    return;
  }
  const std::string path = folder + "/settings.txt";
  {
    engine::Settings settings(std::make_unique<engine::FileSettingsStore>(path));
    // Three progress keys for each of about 165 levels, plus the few others the app keeps.
    for (int chapter = 1; chapter <= 15; ++chapter)
      for (int level = 1; level <= 11; ++level) {
        const std::string prefix = "Menu" + std::to_string(chapter) + "_1_" + std::to_string(level);
        settings.SetInt(prefix + "_Unlock_Count", level);
        settings.SetInt(prefix + "_Unlock", 1);
        settings.SetInt("Menu" + std::to_string(chapter) + "_" + std::to_string(level) + "_Unlock", 1);
      }
    settings.SetInt("PlayModeNumber", 0);
    settings.SetString("ReviewOnegaiTime", "-8586238024854775808");
    state.counters["keys"] = static_cast<double>(settings.Values().size());

    int stars = 0;
    for (auto _ : state) {
      settings.SetInt("Menu4_1_3_Unlock_Count", ++stars);
      if (!settings.Flush()) state.SkipWithError("the save failed");
    }
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetIntAndFlushToFile)->Unit(benchmark::kMicrosecond);

}  // namespace
