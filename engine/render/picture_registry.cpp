#include "engine/render/picture_registry.h"

namespace engine {

void PictureRegistry::Register(std::string path, DrawFunction draw) { m_pictures[std::move(path)] = std::move(draw); }

const PictureRegistry::DrawFunction* PictureRegistry::Find(std::string_view path) const {
  auto it = m_pictures.find(path);
  return it == m_pictures.end() ? nullptr : &it->second;
}

PictureRegistry& Pictures() {
  static PictureRegistry registry;
  return registry;
}

}  // namespace engine
