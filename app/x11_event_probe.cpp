#include "app/x11_event_probe.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace app {

X11EventProbe::X11EventProbe(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) m_display = info.info.x11.display;
}

bool X11EventProbe::ShouldPump() {
  if (!m_display || ++m_framesUnpumped >= kPumpEvery) {
    m_framesUnpumped = 0;
    return true;
  }
  return Pending(0);
}

void X11EventProbe::Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!m_display) {
    SDL_WaitEventTimeout(nullptr, milliseconds);
    return;
  }
  Pending(milliseconds);
}

bool X11EventProbe::Pending(int waitMilliseconds) {
  // Events Xlib already holds (read while waiting for a reply), then the connection itself.
  if (XEventsQueued(m_display, QueuedAlready) > 0) return true;
  pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
  return poll(&connection, 1, waitMilliseconds) != 0;  // readable, hung up, or an error SDL should see
}

}  // namespace app
