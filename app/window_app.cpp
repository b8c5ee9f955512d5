#include "app/window_app.h"

#include <SDL.h>
#include <cairo.h>
#include <dlfcn.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string_view>

#include "app/quit_signals.h"
#include "app/system_registry.h"
#include "app/x11_event_probe.h"
#include "app/x11_window_watch.h"
#include "engine/audio/sdl_mixer_audio_backend.h"
#include "engine/platform/log.h"
#include "engine/render/advert_input.h"
#include "engine/render/cairo_painter.h"
#include "engine/render/sdl_window_surface.h"
#include "engine/scene/engine.h"

namespace app {
namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
// Frames a still screen sleeps through at a time: a change one of them brings shows when the sleep
// ends, at most two frames late; input ends the sleep at once. Only a screen that nothing may
// change at the next frame sleeps so (see Sleepy()).
constexpr int kStillFrames = 3;
// Frames in a row that change nothing before the painter lets go of its scratch for animations.
constexpr int kRestFrames = 30;

// SDL and its libraries shut down on every way out of the window app; declared first, so that it
// goes last, after the window, the painter's fonts and the engine's sound.
struct SdlSession {
  SdlSession() {
    // With no session bus, the bus library would have one started for the display (a daemon the
    // app does not need) and leaks a buffer on that way: the app says there is none.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/no-session-bus", /*overwrite=*/0);
  }
  ~SdlSession() {
    SDL_Quit();
    // SDL leaves the desktop bus library's own state for the program to release (the library may
    // be shared); nothing else here uses it.
    if (void* dbus = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_NOLOAD)) {
      if (auto shutdown = reinterpret_cast<void (*)()>(dlsym(dbus, "dbus_shutdown"))) shutdown();
      dlclose(dbus);
    }
  }
};

// The window, destroyed before SDL shuts down.
struct Window {
  SDL_Window* window = nullptr;  // owned
  ~Window() {
    if (window) SDL_DestroyWindow(window);
  }
};

// Turns SDL's events into the engine's input; false when the window was closed.
class EventPump {
 public:
  EventPump(SDL_Window* window, engine::SdlWindowSurface& pixels, engine::Engine& world)
      : m_window(window), m_pixels(pixels), m_world(world), m_probe(window) {}

  bool Pump(bool& redraw) {
    // The display is asked at most once a frame, and only when it sent something: each ask
    // costs several reads of its connection.
    if (m_probe.ShouldPump()) SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            m_pixels.Invalidate();
            FollowWindowSize();
          }
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
          redraw = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          // Touches arrive as finger events; the mouse copies SDL makes of them are dropped.
          if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
          Pointer(e.type == SDL_MOUSEBUTTONDOWN ? 1 : -1,
                  Scaled(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID)
            Pointer(0, Scaled(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: Finger(e.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
            if (e.type == SDL_KEYDOWN)
              m_world.Input().QueueKeyDown(engine::GuiEvent::kEscape);
            else
              m_world.Input().QueueKeyUp(engine::GuiEvent::kEscape);
          }
          break;
        default: break;
      }
    }
    return true;
  }

  // The app's screen is the window, narrowed to 9:16 (the layout's reference) when it is wider and
  // shortened to 9:20 when it is taller, and centred: the portrait layout then never runs off the
  // screen. The bands outside stay black.
  void FollowWindowSize() {
    int w = 0, h = 0;
    m_pixels.PixelSize(w, h);
    const int width = std::min(w, h * 9 / 16), height = std::min(h, w * 20 / 9);
    m_viewport = {(w - width) / 2, (h - height) / 2, std::max(width, 1), std::max(height, 1)};
    m_world.App().SetScreenSize(m_viewport.w, m_viewport.h);
  }
  const SDL_Rect& Viewport() const { return m_viewport; }
  // Sleeps up to `milliseconds`; input cuts it short when `forInput`.
  void Sleep(int milliseconds, bool forInput) {
    if (milliseconds <= 0) return;
    if (forInput)
      m_probe.Sleep(milliseconds);
    else
      SDL_Delay(static_cast<Uint32>(milliseconds));
  }

 private:
  // Window coordinates to the app's screen pixels (surface pixels may differ from window
  // coordinates on high-density screens).
  engine::Vec2 Scaled(float x, float y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(m_window, &ww, &wh);
    m_pixels.PixelSize(ow, oh);
    return {x * ow / std::max(ww, 1) - m_viewport.x, y * oh / std::max(wh, 1) - m_viewport.y};
  }

  void Pointer(int change, engine::Vec2 at) {
    if (change > 0)
      m_world.Input().QueuePointerDown(at.x, at.y);
    else if (change < 0)
      m_world.Input().QueuePointerUp(at.x, at.y);
    else
      m_world.Input().QueuePointerMove(at.x, at.y);
  }

  // The first finger down is the pointer until it lifts; other fingers are ignored.
  void Finger(const SDL_TouchFingerEvent& f) {
    int ow = 1, oh = 1;
    m_pixels.PixelSize(ow, oh);
    const engine::Vec2 at{f.x * ow - m_viewport.x, f.y * oh - m_viewport.y};
    if (f.type == SDL_FINGERDOWN && !m_finger) {
      m_finger = f.fingerId;
      m_fingerDown = true;
      Pointer(1, at);
    } else if (m_fingerDown && f.fingerId == m_finger) {
      if (f.type == SDL_FINGERUP) {
        m_fingerDown = false;
        m_finger = 0;
        Pointer(-1, at);
      } else {
        Pointer(0, at);
      }
    }
  }

  SDL_Window* m_window;  // not owned
  engine::SdlWindowSurface& m_pixels;
  engine::Engine& m_world;
  X11EventProbe m_probe;
  SDL_Rect m_viewport{0, 0, 1, 1};
  SDL_FingerID m_finger = 0;
  bool m_fingerDown = false;
};

// Whether nothing but input may change the screen soon: no tween or timer runs (a tween between two
// steps, a delayed call about to fire) and no pointer is held (a held button steps on its own).
bool Sleepy(engine::Engine& world) { return !world.Input().PointerHeld() && world.Timers().Count() == 0; }

// With SANSU4_FRAME_TIMING set, every 5 s: how many changed frames the window presented and the
// longest time between two of them, but for pauses of a quarter second or more between animations
// (the window figures read it; a still screen presents none).
class FramePace {
 public:
  explicit FramePace(uint64_t ticksPerSecond) : m_ticks(static_cast<double>(ticksPerSecond)) {}
  void Presented(uint64_t now) {
    const double gap = static_cast<double>(now - m_last) / m_ticks * 1000;
    if (m_last != 0 && gap < 250) m_longest = std::max(m_longest, gap);
    m_last = now;
    ++m_shown;
  }
  void Tick(uint64_t now) {
    if (m_start == 0) m_start = now;
    if (static_cast<double>(now - m_start) / m_ticks < 5) return;
    std::cerr << "frames: " << m_shown << " presented in 5 s, longest gap " << std::lround(m_longest) << " ms\n";
    m_start = now;
    m_shown = 0;
    m_longest = 0;
  }

 private:
  double m_ticks;
  uint64_t m_start = 0, m_last = 0;
  int m_shown = 0;
  double m_longest = 0;
};

std::unique_ptr<engine::Settings> OpenSettings(const AppOptions& options) {
  const std::string path = options.settings.empty() ? engine::FileSettingsStore::DefaultPath() : options.settings;
  return std::make_unique<engine::Settings>(std::make_unique<engine::FileSettingsStore>(path));
}

}  // namespace

int RunWindow(const AppOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  // Pictures and screens are images of megabytes that come and go with the screens shown: each is
  // mapped on its own, so that its memory goes back when it goes (by default the allocator would
  // keep such blocks for later after the first ones were freed).
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // The window's pixels are drawn by our painter; SDL must not put a renderer behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SdlSession session;
  X11WindowWatch watch;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "no display for the window: " << SDL_GetError() << "\n";
    return 1;
  }
  if (std::getenv("SANSU4_RENDERER"))
    engine::LogInfo("SANSU4_RENDERER is no longer read: the window is always drawn by the app's own painter");
  Window win;
  win.window = SDL_CreateWindow("さんすう 4年", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width > 0 ? options.width : kDefaultWidth,
                                options.height > 0 ? options.height : kDefaultHeight, SDL_WINDOW_RESIZABLE);
  if (!win.window) {
    std::cerr << "no window: " << SDL_GetError() << "\n";
    return 1;
  }
  std::string error;
  std::unique_ptr<engine::CairoPainter> painter = engine::CairoPainter::Create(error);
  if (!painter) {
    std::cerr << error << "\n";
    return 1;
  }
  engine::SdlWindowSurface pixels(win.window);

  engine::Engine::Options eo;
  eo.settings = OpenSettings(options);
  eo.seed = options.seed ? *options.seed : std::random_device{}();
  engine::Engine world(std::move(eo));
  RegisterSystem(world);
  world.SetAudio(engine::SdlMixerAudioBackend::Open(world.Clips()));
  engine::InstallAdvertInput(world);
  world.App().SetUrlHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  watch.SaveWith([&world] { world.Settings().Flush(); });
  EventPump events(win.window, pixels, world);
  events.FollowWindowSize();
  if (!world.HasScene(kFirstScene)) {
    std::cerr << "the app has no scene " << kFirstScene << "\n";
    return 1;
  }
  world.LoadScene(kFirstScene);

  const bool reportFirstFrame = std::getenv("SANSU4_FRAME_TIMING") != nullptr;  // and the frames' pace
  const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
  uint64_t last = SDL_GetPerformanceCounter();
  uint64_t loadsShown = world.SceneLoads();
  FramePace pace(ticksPerSecond);
  int unchanged = 0;  // frames in a row that changed nothing drawn
  bool redraw = true, first = true, still = false;
  while (events.Pump(redraw) && !X11WindowLost() && QuitSignal() == 0) {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
    last = now;
    const int fps = world.App().TargetFrameRate() > 0 ? world.App().TargetFrameRate() : 30;
    // After a still sleep the frames it spanned run back to back, each a frame long, up to the
    // first that changes what is drawn; the rest are dropped (they would show nothing new).
    const int frames = still ? std::clamp(static_cast<int>(std::lround(elapsed * fps)), 1, kStillFrames) : 1;
    const double delta = frames > 1 ? 1.0 / fps : std::min(elapsed, engine::Clock::kMaxDelta);
    for (int i = 0; i < frames && !world.App().QuitRequested(); ++i) {
      const uint64_t revision = world.DrawRevision();
      world.Step(delta);
      if (world.DrawRevision() != revision) break;
    }
    if (world.App().QuitRequested() || X11WindowLost()) break;
    bool fresh = false;
    still = false;
    if (cairo_surface_t* target = pixels.Target(events.Viewport(), fresh)) {
      const bool whole = redraw || fresh || world.SceneLoads() != loadsShown;
      // A frame where nothing drawn changed costs no draw list, no comparison and no upload.
      static const std::vector<engine::PixelRect> kNothing;
      const bool upToDate = !whole && painter->UpToDate(world);
      still = upToDate && Sleepy(world);
      // Half a second without a change: what the painter keeps for animations can go.
      unchanged = upToDate ? unchanged + 1 : 0;
      if (unchanged == kRestFrames) painter->Rest();
      const std::vector<engine::PixelRect>& drawn = upToDate ? kNothing : painter->Draw(world, target, whole);
      if (pixels.Present(drawn)) {
        redraw = false;
        loadsShown = world.SceneLoads();
        if (reportFirstFrame && !drawn.empty()) pace.Presented(SDL_GetPerformanceCounter());
      }
      if (reportFirstFrame) pace.Tick(SDL_GetPerformanceCounter());
      if (first && reportFirstFrame) {
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const auto wall =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::cerr << "first frame presented at " << wall << " ns (" << ms << " ms after the window app began)\n";
      }
      first = false;
    }
    // Sleep out the rest of the frame; input waits for the next one (waking for it would ask the
    // display again and run frames faster than the rate while the pointer moves). While the
    // screen is still, sleep out a few frames instead, woken early by input: each wake costs.
    const double used = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    events.Sleep(static_cast<int>(((still ? kStillFrames : 1) * (1.0 / fps) - used) * 1000), still);
  }
  world.Settings().Flush();
  watch.SaveWith(nullptr);
  return 0;
}

}  // namespace app
