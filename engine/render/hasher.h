#pragma once
// FNV-1a over the bytes of what is added: the painter's fingerprints of what an item shows.
//
//   engine::Hasher h;
//   h.Add(colour);
//   h.Add(std::string_view(sprite));
//   uint64_t look = h.Value();
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/scene/math.h"

namespace engine {

class Hasher {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Add(std::string_view s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
  void Add(Color c) { Add(std::array<float, 4>{c.r, c.g, c.b, c.a}); }
  uint64_t Value() const { return m_hash; }

 private:
  uint64_t m_hash = 1469598103934665603ull;
};

}  // namespace engine
