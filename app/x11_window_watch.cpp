/*
 * Replaces Xlib's two process-wide error handlers: an ordinary error raises a flag for the main
 * loop to poll, and a cut connection saves and exits on the spot.
 */
#include "app/x11_window_watch.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/log.h"

namespace app {
namespace {

std::atomic<bool> g_lost{false};
std::function<void()> g_save;  // set while a watch lives

int OnError(Display* display, XErrorEvent* e) {
  // One lost window can bring a run of errors; exchange lets only the first be logged.
  if (!g_lost.exchange(true)) {
    char what[128] = "";
    XGetErrorText(display, e->error_code, what, sizeof what);
    engine::LogInfo(std::string("the window is gone (") + what + "): the app ends");
  }
  return 0;
}

int OnConnectionLost(Display*) {
  std::fputs("the connection to the display was cut: progress saved, the app ends\n", stderr);
  if (g_save) g_save();
  // Xlib does not carry on after this handler, so the process ends here, without destructors or
  // exit handlers.
  std::_Exit(0);
}

}  // namespace

X11WindowWatch::X11WindowWatch() {
  XSetErrorHandler(OnError);
  XSetIOErrorHandler(OnConnectionLost);
}

void X11WindowWatch::SaveWith(std::function<void()> save) { g_save = std::move(save); }

// The handlers stay installed; only the save is dropped, so a later error cannot call into an
// engine that is gone.
X11WindowWatch::~X11WindowWatch() { g_save = nullptr; }

bool X11WindowLost() { return g_lost.load(); }

}  // namespace app
