/*
 * Keeps a drawing for each registered path, and beside it the burst's description when the drawing
 * is a burst's.
 */
#include "engine/render/picture_registry.h"

namespace engine {

void PictureRegistry::Register(std::string path, DrawFunction draw) {
  // A burst left from an earlier registration goes, or FindBurst() would still answer for a path
  // whose drawing is now another.
  if (auto it = m_bursts.find(path); it != m_bursts.end()) m_bursts.erase(it);
  m_pictures[std::move(path)] = std::move(draw);
}

void PictureRegistry::Register(std::string path, RayBurst burst) {
  m_pictures[path] = [burst](PictureCanvas& c) { burst.Draw(c); };
  m_bursts[std::move(path)] = burst;
}

const PictureRegistry::DrawFunction* PictureRegistry::Find(std::string_view path) const {
  auto it = m_pictures.find(path);
  return it == m_pictures.end() ? nullptr : &it->second;
}

const RayBurst* PictureRegistry::FindBurst(std::string_view path) const {
  auto it = m_bursts.find(path);
  return it == m_bursts.end() ? nullptr : &it->second;
}

PictureRegistry& Pictures() {
  static PictureRegistry registry;
  return registry;
}

}  // namespace engine
