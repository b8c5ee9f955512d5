/*
 * Keeps one image and one painter between frames so that a render can repaint only what changed.
 * Render creates both on demand, replaces an image that has failed or has the wrong size, and
 * leaves the painted rects in m_drawn. SavePng is a whole Render followed by the file write.
 */
#include "engine/render/cairo_offscreen.h"

#include <cairo.h>

#include "engine/scene/engine.h"

namespace engine {

CairoOffscreen::~CairoOffscreen() {
  if (m_surface) cairo_surface_destroy(m_surface);
}

bool CairoOffscreen::Render(Engine& world, bool whole, std::string& error) {
  const int w = world.App().ScreenWidth(), h = world.App().ScreenHeight();
  if (!m_painter) m_painter = CairoPainter::Create(error);
  if (!m_painter) return false;
  // A drawing that failed inside cairo leaves the image in error for good: make a new one.
  if (m_surface && (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS ||
                    cairo_image_surface_get_width(m_surface) != w || cairo_image_surface_get_height(m_surface) != h)) {
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
  }
  if (!m_surface) {
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    // cairo reports failure through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
      error = std::string("no offscreen image of ") + std::to_string(w) + " x " + std::to_string(h) + ": " +
              cairo_status_to_string(cairo_surface_status(m_surface));
      cairo_surface_destroy(m_surface);
      m_surface = nullptr;
      return false;
    }
    // A new image holds nothing of the last frame, so a partial draw would leave gaps.
    whole = true;
  }
  if (!whole && m_painter->UpToDate(world)) {
    // The pixels are still right, but the rects of the previous render must not be reported again.
    m_drawn.clear();
    return true;
  }
  m_drawn = m_painter->Draw(world, m_surface, whole);
  return true;
}

bool CairoOffscreen::SavePng(Engine& world, const std::string& file, std::string& error) {
  if (!Render(world, true, error)) return false;
  const cairo_status_t status = cairo_surface_write_to_png(m_surface, file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace engine
