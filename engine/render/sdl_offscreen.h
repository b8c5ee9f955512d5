#pragma once
// The frame drawn without a display, into memory, and written as a PNG (screenshots of the
// harness and the script runner).
//
//   engine::SdlOffscreen offscreen;
//   std::string error;
//   if (!offscreen.SavePng(world, "shot.png", error)) ...
//
// It draws with SDL's software renderer on a surface of the engine's screen size, so it needs no
// video driver (tests run with SDL_VIDEODRIVER=dummy). The surface, renderer and caches are kept
// between shots and made again when the screen size changes. Failures (no font, a file that
// cannot be written) come back as false with a reason.
#include <memory>
#include <string>

#include "engine/render/sdl_renderer.h"

namespace engine {

class SdlOffscreen {
 public:
  SdlOffscreen() = default;
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;

  bool SavePng(Engine& world, const std::string& file, std::string& error);
  // Draws the frame and keeps it; Surface() holds the pixels (null when drawing failed).
  bool Render(Engine& world, std::string& error);
  SDL_Surface* Surface() const { return m_surface; }

 private:
  void Release();

  SDL_Surface* m_surface = nullptr;    // owned
  SDL_Renderer* m_renderer = nullptr;  // owned
  std::unique_ptr<SdlRenderer> m_painter;
};

}  // namespace engine
