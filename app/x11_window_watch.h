#pragma once
// The window destroyed from outside (another program, a window manager, its X connection cut):
// Xlib's default answer to the errors that follow is to print them and end the process with 1,
// before the app can save. On the X11 video driver these errors are taken here instead: the
// window counts as lost, the loop ends and the app leaves the ordinary way (settings flushed, SDL
// shut down, exit 0); a cut connection, after which nothing can be drawn, saves and ends at once.
//
//   app::X11WindowWatch watch;          // before SDL starts its video, which keeps it for its end
//   watch.SaveWith([&] { world.Settings().Flush(); });   // while `world` lives
//   while (... && !app::X11WindowLost()) { ... }
#include <functional>

namespace app {

// Takes X errors only: harmless on other video drivers. The save runs only while the watch lives.
class X11WindowWatch {
 public:
  X11WindowWatch();
  ~X11WindowWatch();
  void SaveWith(std::function<void()> save);
  X11WindowWatch(const X11WindowWatch&) = delete;
  X11WindowWatch& operator=(const X11WindowWatch&) = delete;
};

bool X11WindowLost();

}  // namespace app
