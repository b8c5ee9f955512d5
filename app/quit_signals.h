#pragma once
// The signals that ask the app to end: SIGHUP (its terminal closed, a logout), SIGTERM and SIGINT.
// Their default action would end the process where it stands (status 129, 143, 130); instead the
// handler only notes the signal, and the window's frame loop and the script runner look at it
// between frames or commands and leave the ordinary way: settings flushed, the window with exit
// status 0, the runner with the signal's usual status (its script did not run to the end). A second
// signal of the same kind takes its default action, for an app that never gets round to looking.
//
//   app::CatchQuitSignals();                        // first thing in main()
//   while (... && app::QuitSignal() == 0) { ... }
//
// A wait for input (a script read from a pipe) is cut short by the signal, not resumed.
namespace app {

void CatchQuitSignals();
// The signal that asked the app to end, or 0.
int QuitSignal();
// Its name ("SIGHUP"), or "" while none came.
const char* QuitSignalName();

}  // namespace app
