// The arithmetic drill app: the window, or the headless script runner.
#include <iostream>

#include "app/app_options.h"
#include "app/headless_runner.h"
#include "app/quit_signals.h"
#include "app/window_app.h"

int main(int argc, char** argv) {
  app::CatchQuitSignals();
  app::AppOptions options;
  std::string error;
  if (!app::ParseOptions(argc, argv, options, error)) {
    std::cerr << error << "\n" << app::Usage();
    return 2;
  }
  if (options.headless) return app::RunHeadless(options);
  return app::RunWindow(options);
}
