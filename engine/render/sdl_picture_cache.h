#pragma once
// Textures of the registered pictures (picture_registry.h), drawn once per pixel size and kept.
//
//   engine::SdlPictureCache cache(renderer);
//   SDL_Texture* t = cache.Get("Object/star", 96, 96, 0.75f);   // null: no such picture
//
// At most kMaxEntries textures are kept; beyond that, the ones unused for longest go first (never
// one used in the current frame). Sizes are clamped to 1..2048 pixels.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class SdlPictureCache {
 public:
  static constexpr size_t kMaxEntries = 160;

  explicit SdlPictureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~SdlPictureCache();
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  void BeginFrame() { ++m_frame; }
  SDL_Texture* Get(const std::string& path, int width, int height, float pixelsPerUnit);

 private:
  struct Entry {
    SDL_Texture* texture;  // owned
    uint64_t lastUsed;
  };
  void Evict();

  SDL_Renderer* m_renderer;  // not owned
  std::map<std::tuple<std::string, int, int>, Entry> m_entries;
  uint64_t m_frame = 0;
};

}  // namespace engine
