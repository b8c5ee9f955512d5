#pragma once
// Whether the display has sent the window anything not read yet, found without reading it: SDL's
// pump reads the display's connection several times over, which is most of what a still frame
// costs, so a frame with nothing pending skips it.
//
//   app::X11EventProbe probe(window);
//   if (probe.ShouldPump()) SDL_PumpEvents();
//
// Every few frames it pumps anyway (SDL's own periodic work: a quit on a signal, the screen
// saver). On another video driver it always pumps.
#include <SDL.h>

typedef struct _XDisplay Display;

namespace app {

class X11EventProbe {
 public:
  explicit X11EventProbe(SDL_Window* window);
  bool ShouldPump();

 private:
  static constexpr int kPumpEvery = 15;  // frames: a quarter of a second at 60 a second
  Display* m_display = nullptr;          // not owned: SDL's; null off X11
  int m_framesUnpumped = 0;
};

}  // namespace app
