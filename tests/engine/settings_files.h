#pragma once
// What the settings tests do with files: read and write them whole, open settings on a path.
//
//   WriteFile(path, "damaged");
//   engine::Settings settings = OpenSettings(path);
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/settings.h"

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline engine::Settings OpenSettings(const std::filesystem::path& path) {
  return engine::Settings(std::make_unique<engine::FileSettingsStore>(path.string()));
}

inline const engine::FileSettingsStore& FileStore(engine::Settings& settings) {
  return static_cast<const engine::FileSettingsStore&>(settings.Store());
}
