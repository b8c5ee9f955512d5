#pragma once
// The frame drawn without a display, into memory, and written as a PNG (screenshots of the
// harness and the script runner): the same painter as the window's, so a shot is what the
// window shows.
//
//   engine::CairoOffscreen offscreen;
//   std::string error;
//   if (!offscreen.SavePng(world, "shot.png", error)) ...
//   offscreen.Render(world, /*whole=*/false, error);   // only what changed; see Drawn()
//
// The image (opaque RGB) is of the engine's screen size; it and the painter's caches are kept
// between frames, the image made again when the size changes. Failures (no font, a file that
// cannot be written) come back as false with a reason.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/cairo_painter.h"

namespace engine {

class CairoOffscreen {
 public:
  CairoOffscreen() = default;
  ~CairoOffscreen();
  CairoOffscreen(const CairoOffscreen&) = delete;
  CairoOffscreen& operator=(const CairoOffscreen&) = delete;

  // Draws the frame, whole or only what changed since the last Render.
  bool Render(Engine& world, bool whole, std::string& error);
  bool SavePng(Engine& world, const std::string& file, std::string& error);
  // The rects the last Render drew.
  const std::vector<PixelRect>& Drawn() const { return m_drawn; }
  // The pixels (null before the first Render): cairo RGB24, 0x00RRGGBB per pixel.
  cairo_surface_t* Surface() const { return m_surface; }

 private:
  cairo_surface_t* m_surface = nullptr;  // owned
  std::unique_ptr<CairoPainter> m_painter;
  std::vector<PixelRect> m_drawn;
};

}  // namespace engine
