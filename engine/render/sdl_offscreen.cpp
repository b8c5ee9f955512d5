/*
 * Keeps one in-memory drawing target alive from shot to shot: SavePng calls Render, which makes or
 * reuses the target, and then encodes the surface it leaves behind. Surface, renderer and painter
 * are made as a set and dropped as a set, so after Render a surface that exists has the other two
 * with it.
 */
#include "engine/render/sdl_offscreen.h"

#include <SDL_image.h>

#include "engine/scene/engine.h"

namespace engine {

SdlOffscreen::~SdlOffscreen() { Release(); }

void SdlOffscreen::Release() {
  m_painter.reset();  // its textures belong to the renderer
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  m_renderer = nullptr;
  m_surface = nullptr;
}

bool SdlOffscreen::Render(Engine& world, std::string& error) {
  const int w = world.App().ScreenWidth(), h = world.App().ScreenHeight();
  if (m_surface && (m_surface->w != w || m_surface->h != h)) Release();
  if (!m_surface) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (!m_renderer) {
      error = std::string("no offscreen renderer: ") + SDL_GetError();
      Release();
      return false;
    }
    m_painter = SdlRenderer::Create(m_renderer, error);
    if (!m_painter) {
      Release();
      return false;
    }
  }
  m_painter->Draw(world);
  // SDL queues draw commands; the flush carries them out on m_surface, which SavePng and Surface()
  // read directly without a present.
  SDL_RenderFlush(m_renderer);
  return true;
}

bool SdlOffscreen::SavePng(Engine& world, const std::string& file, std::string& error) {
  if (!Render(world, error)) return false;
  if (IMG_SavePNG(m_surface, file.c_str()) != 0) {
    error = "cannot write " + file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
