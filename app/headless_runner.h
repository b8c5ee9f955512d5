#pragma once
// The app without a window: the harness, the whole system, and a scenario script.
#include "app/app_options.h"

namespace app {

// Runs the script; the process's exit code.
int RunHeadless(const AppOptions& options);

}  // namespace app
