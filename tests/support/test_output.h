#pragma once
// Where tests write files (screenshots): a folder of the build tree, never the source tree or
// whatever folder the test program was started in.
//
//   const std::string png = tests::OutputFile("render_test_scene.png");
#include <filesystem>
#include <string>

namespace tests {

inline std::string OutputFile(const std::string& name) {
  const std::filesystem::path folder = SANSU4_TEST_OUTPUT_DIR;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return (folder / name).string();
}

}  // namespace tests
