#pragma once
// Whether the display has sent the window anything not read yet, found without reading it: SDL's
// pump reads the display's connection several times over, which is most of what a still frame
// costs, so a frame with nothing pending skips it. And a sleep that the display's next message
// cuts short, without reading it either.
//
//   app::X11EventProbe probe(window);
//   if (probe.ShouldPump()) SDL_PumpEvents();
//   probe.Sleep(50);   // up to 50 ms, less when input comes
//
// Every few frames it pumps anyway (SDL's own periodic work, such as the screen saver). On
// another video driver it always pumps, and sleeps in SDL_WaitEventTimeout.
#include <SDL.h>

typedef struct _XDisplay Display;

namespace app {

class X11EventProbe {
 public:
  explicit X11EventProbe(SDL_Window* window);
  bool ShouldPump();
  void Sleep(int milliseconds);

 private:
  // Whether the display sent something, waiting up to the time given for it.
  bool Pending(int waitMilliseconds);
  static constexpr int kPumpEvery = 15;  // frames: a quarter of a second at 60 a second
  Display* m_display = nullptr;          // not owned: SDL's; null off X11
  int m_framesUnpumped = 0;
};

}  // namespace app
