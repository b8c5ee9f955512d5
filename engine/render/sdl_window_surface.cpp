/*
 * Keeps a cairo surface aimed at part of an SDL window's pixels and sends the finished rectangles
 * to the screen. Target() hands back the held surface while the viewport stays the same and builds
 * a new one otherwise. Present() shifts the drawn rectangles into window coordinates, blits them
 * across first if a copy is in use, and uploads them. Release() clears the pointers both paths
 * depend on, so the next call that needs the window surface fetches it again.
 */
#include "engine/render/sdl_window_surface.h"

#include <cairo.h>

#include <string>

#include "engine/platform/log.h"

namespace engine {

void SdlWindowSurface::Release() {
  if (m_target) cairo_surface_destroy(m_target);
  if (m_copy) SDL_FreeSurface(m_copy);
  m_target = nullptr;
  m_copy = nullptr;
  m_surface = nullptr;
}

void SdlWindowSurface::PixelSize(int& width, int& height) {
  width = height = 0;
  if (!m_surface && !Fetch()) return;
  width = m_surface->w;
  height = m_surface->h;
}

bool SdlWindowSurface::Fetch() {
  m_surface = SDL_GetWindowSurface(m_window);
  if (m_surface) return true;
  // The flag is shared with Present() and not reset, so only the first of these failures in the
  // object's life is logged.
  if (!m_loggedFailure) LogError(std::string("the window has no surface to draw into: ") + SDL_GetError());
  m_loggedFailure = true;
  return false;
}

cairo_surface_t* SdlWindowSurface::Target(const SDL_Rect& viewport, bool& fresh) {
  // Compared with the viewport as asked for, not the clipped one: a viewport reaching past the
  // window would otherwise differ on every call and force a new target each frame.
  if (m_target && (viewport.x != m_requested.x || viewport.y != m_requested.y || viewport.w != m_requested.w ||
                   viewport.h != m_requested.h))
    Release();
  // A drawing that failed inside cairo leaves the surface in error for good: start afresh.
  if (m_target && cairo_surface_status(m_target) != CAIRO_STATUS_SUCCESS) {
    LogError(std::string("the window's drawing surface failed (") +
             cairo_status_to_string(cairo_surface_status(m_target)) + "); drawing it again");
    Release();
  }
  if (m_target) return m_target;
  if (!m_surface && !Fetch()) return nullptr;
  // Set here but never cleared, so the caller passes it in as false.
  fresh = true;
  SDL_Rect v = viewport;
  // A viewport at x -10 with width 100 becomes x 0 with width 90, which keeps the pixel address
  // computed below inside the surface.
  SDL_IntersectRect(&viewport, &m_surface->clip_rect, &v);
  if (v.w <= 0 || v.h <= 0) return nullptr;
  m_requested = viewport;
  SDL_FillRect(m_surface, nullptr, SDL_MapRGB(m_surface->format, 0, 0, 0));
  const Uint32 format = m_surface->format->format;
  // Cairo's RGB24 is a 32-bit pixel with an unused top byte, the layout of both these formats. A
  // surface that must be locked has no pixel pointer that can be held between calls, so it takes
  // the copy too.
  if ((format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) && SDL_MUSTLOCK(m_surface) == 0) {
    // Four bytes per pixel: with a pitch of 3200, a viewport at (10, 2) starts 6440 bytes in.
    auto* pixels = static_cast<unsigned char*>(m_surface->pixels) + v.y * m_surface->pitch + v.x * 4;
    m_target = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, v.w, v.h, m_surface->pitch);
  } else {
    m_target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, v.w, v.h);
    m_copy = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(m_target), v.w, v.h, 32,
                                                cairo_image_surface_get_stride(m_target), SDL_PIXELFORMAT_RGB888);
  }
  if (cairo_surface_status(m_target) != CAIRO_STATUS_SUCCESS || (!m_copy && m_surface->pixels == nullptr)) {
    LogError("the window surface cannot be drawn into");
    Release();
    return nullptr;
  }
  m_viewport = v;
  m_uploadWhole = true;  // the black bands go up once, with the first frame
  return m_target;
}

bool SdlWindowSurface::Present(const std::vector<PixelRect>& rects) {
  // An empty list returns before m_uploadWhole is cleared, so a whole upload still owed waits for
  // the next call that has something drawn.
  if (!m_target || rects.empty()) return true;
  m_rects.clear();
  // Corners become position and size: with the viewport at (100, 0), corners (10, 20) and (30, 50)
  // give x 110, y 20, 20 wide and 30 high.
  for (const PixelRect& r : rects)
    m_rects.push_back({r.x0 + m_viewport.x, r.y0 + m_viewport.y, r.x1 - r.x0, r.y1 - r.y0});
  if (m_copy) {
    for (size_t i = 0; i < rects.size(); ++i) {
      SDL_Rect from{rects[i].x0, rects[i].y0, m_rects[i].w, m_rects[i].h}, to = m_rects[i];
      SDL_BlitSurface(m_copy, &from, m_surface, &to);
    }
  }
  const int failed = m_uploadWhole
                         ? SDL_UpdateWindowSurface(m_window)
                         : SDL_UpdateWindowSurfaceRects(m_window, m_rects.data(), static_cast<int>(m_rects.size()));
  m_uploadWhole = false;
  if (failed == 0) return true;
  if (!m_loggedFailure) LogError(std::string("the window surface was lost: ") + SDL_GetError() + "; drawing it again");
  m_loggedFailure = true;
  Release();
  return false;
}

}  // namespace engine
