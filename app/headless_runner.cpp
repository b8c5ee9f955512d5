#include "app/headless_runner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/quit_signals.h"
#include "app/system_registry.h"
#include "engine/testing/script_runner.h"

namespace app {
namespace {

// A fresh settings file in a folder of its own, removed when the run ends.
class TemporarySettings {
 public:
  TemporarySettings() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sansu4-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `pattern`. If it fails, `m_folder` stays empty,
    // so Path() is empty and nothing is removed.
    if (mkdtemp(pattern.data())) m_folder = pattern;
  }
  ~TemporarySettings() {
    std::error_code ec;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
  }
  std::string Path() const { return m_folder.empty() ? std::string() : m_folder + "/settings.txt"; }

 private:
  std::string m_folder;
};

}  // namespace

int RunHeadless(const AppOptions& options) {
  TemporarySettings temporary;
  engine::Harness::Options ho;
  ho.seed = options.seed.value_or(1);
  if (options.width > 0) {
    ho.width = options.width;
    ho.height = options.height;
  }
  ho.settingsPath = options.settings.empty() ? temporary.Path() : options.settings;
  engine::Harness harness(std::move(ho));
  RegisterSystem(harness.World());
  if (harness.World().HasScene(kFirstScene)) harness.Load(kFirstScene);

  std::ifstream file;
  std::istream* in = &std::cin;
  if (options.script != "-") {
    file.open(options.script);
    if (!file) {
      std::cerr << "cannot read the script " << options.script << "\n";
      return 2;
    }
    in = &file;
  }
  engine::ScriptHooks hooks;
  hooks.shot = [&harness](const std::string& png, std::string& error) {
    if (harness.Shot(png)) return true;
    error = harness.Error();
    return false;
  };
  hooks.stop = [] { return QuitSignal() != 0; };
  const int result = engine::RunScript(harness, *in, std::cout, std::cerr, hooks);
  if (result != 0 || QuitSignal() == 0) return result;
  // Ended as at the script's end (the harness flushes the settings as it goes), but a script that
  // did not run to its end never reads as one that passed: the status is the signal's usual one.
  std::cerr << "stopped by " << QuitSignalName() << " before the end of the script\n";
  return 128 + QuitSignal();
}

}  // namespace app
