/*
 * The handler stores the latest caught signal in one variable that both query functions read;
 * nothing resets it, so a noted signal stays noted.
 */
#include "app/quit_signals.h"

#include <signal.h>

namespace app {
namespace {

// A handler may write this type, and volatile makes every look read it afresh.
volatile sig_atomic_t g_quitSignal = 0;

extern "C" void NoteQuitSignal(int signal) { g_quitSignal = signal; }

constexpr int kQuitSignals[] = {SIGHUP, SIGTERM, SIGINT};

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // and no SA_RESTART: a blocked read returns
  for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
}

int QuitSignal() { return g_quitSignal; }

const char* QuitSignalName() {
  switch (g_quitSignal) {
    case SIGHUP: return "SIGHUP";
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "";
  }
}

}  // namespace app
