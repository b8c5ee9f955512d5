#pragma once
// What the settings tests do with files: a fresh folder, files read and written whole, settings
// opened on a path.
//
//   const std::filesystem::path folder = NewFolder("settings_test");   // empty when none was made
//   WriteFile(path, "damaged");
//   engine::Settings settings = OpenSettings(path);
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/settings.h"

// A new empty folder in the tests' temporary folder, its name starting with `stem`.
inline std::filesystem::path NewFolder(const std::string& stem) {
  std::string pattern = testing::TempDir() + stem + "_XXXXXX";
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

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
