#pragma once
// The window's own pixels (SDL_GetWindowSurface) as the painter's target, and the upload of what
// was drawn (SDL_UpdateWindowSurfaceRects): no renderer and no GL context.
//
//   engine::SdlWindowSurface pixels(window);
//   bool fresh = false;
//   cairo_surface_t* target = pixels.Target(viewport, fresh);   // null: no surface this frame
//   const auto& drawn = painter.Draw(world, items, target, fresh || ...);
//   pixels.Present(drawn);
//
// The target covers the viewport (the app's screen inside the window; the bands around it are
// black). `fresh` says the target is new (first use, a resize, a surface fetched again): the
// caller draws it whole. A window surface in a 32-bit RGB format is drawn into directly; any
// other is drawn into a copy and converted at upload. A surface that cannot be had or uploaded
// is logged once, fetched again at the next Target() and then drawn whole.
#include <SDL.h>

#include <vector>

#include "engine/render/damage.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class SdlWindowSurface {
 public:
  explicit SdlWindowSurface(SDL_Window* window) : m_window(window) {}
  ~SdlWindowSurface() { Release(); }
  SdlWindowSurface(const SdlWindowSurface&) = delete;
  SdlWindowSurface& operator=(const SdlWindowSurface&) = delete;

  // The window surface's size in pixels (0 x 0 when it has none).
  void PixelSize(int& width, int& height);
  cairo_surface_t* Target(const SDL_Rect& viewport, bool& fresh);
  // Uploads the rects (target pixels); false when the surface was lost (fetched again next frame).
  bool Present(const std::vector<PixelRect>& rects);
  // After a resize: the surface is fetched again.
  void Invalidate() { Release(); }

 private:
  void Release();
  bool Fetch();

  SDL_Window* m_window;                 // not owned
  SDL_Surface* m_surface = nullptr;     // not owned: the window's
  SDL_Surface* m_copy = nullptr;        // owned: over m_target's pixels when the window's format differs
  cairo_surface_t* m_target = nullptr;  // owned
  SDL_Rect m_requested{};               // the viewport asked for
  SDL_Rect m_viewport{};                // the part of it inside the surface
  bool m_uploadWhole = false;           // a new target: the whole window goes up once
  std::vector<SDL_Rect> m_rects;        // scratch
  bool m_loggedFailure = false;
};

}  // namespace engine
