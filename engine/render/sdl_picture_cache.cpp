/*
 * Turns a picture's draw function into a texture on first request and hands out the same texture
 * afterwards. Get stamps what it returns with the current frame number, and Evict uses those
 * stamps to pick what to destroy, so BeginFrame has to run once per frame before the Gets.
 */
#include "engine/render/sdl_picture_cache.h"

#include <algorithm>

#include "engine/render/picture_registry.h"

namespace engine {

SdlPictureCache::~SdlPictureCache() {
  for (auto& [key, e] : m_entries) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlPictureCache::Get(const std::string& path, int width, int height, float pixelsPerUnit) {
  width = std::clamp(width, 1, 2048);
  height = std::clamp(height, 1, 2048);
  auto key = std::make_tuple(path, width, height);
  if (auto it = m_entries.find(key); it != m_entries.end()) {
    it->second.lastUsed = m_frame;
    return it->second.texture;
  }
  const PictureRegistry::DrawFunction* draw = Pictures().Find(path);
  if (!draw) return nullptr;
  PictureCanvas canvas(width, height, pixelsPerUnit);
  (*draw)(canvas);
  SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  const std::vector<uint8_t> pixels = canvas.Pixels();
  SDL_UpdateTexture(t, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  m_entries.emplace(std::move(key), Entry{t, m_frame});
  if (m_entries.size() > kMaxEntries) Evict();
  return t;
}

void SdlPictureCache::Evict() {
  while (m_entries.size() > kMaxEntries) {
    auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    // If even the oldest was used this frame, the rest were too. With 170 textures in one frame
    // the map stays at 170 until a later insertion, and Get's new texture survives.
    if (oldest->second.lastUsed == m_frame) return;
    SDL_DestroyTexture(oldest->second.texture);
    m_entries.erase(oldest);
  }
}

}  // namespace engine
