#pragma once
// The command line of the app.
//
//   sansu4                                   the window, on "StartScene"
//   sansu4 --headless --script FILE|-        run a scenario on the headless harness
//          [--settings FILE] [--seed N] [--size WxH]
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  std::string script;    // "-" for standard input
  std::string settings;  // empty: the user's data folder (window) or a fresh file (headless)
  std::optional<uint64_t> seed;
  int width = 0, height = 0;  // 0: the default size of the mode
};

// Parses argv; false with a message in `error` on anything it does not understand.
bool ParseOptions(int argc, const char* const* argv, AppOptions& options, std::string& error);
const char* Usage();

}  // namespace app
