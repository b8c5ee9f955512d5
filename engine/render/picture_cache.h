#pragma once
// The registered pictures (picture_registry.h) drawn once per pixel size and kept, ready to paint
// with a tint.
//
//   engine::PictureCache cache;
//   engine::PictureCache::Entry* e = cache.Get("Object/star", 96, 96, 0.75f);   // null: unknown
//   cairo_surface_t* image = cache.Tinted(*e, tint);   // unless e->mask: see below
//
// A tint multiplies the picture's colours. Pictures drawn in white only (button and panel shapes,
// symbols) are kept as a mask and painted in the tint; others are painted as they are when the
// tint is white, or from a tinted copy kept with the entry until the tint changes.
// Each entry knows how far from its centre it has ink, so a turned picture (a round light) is
// drawn and redrawn only within that circle.
// The kept images stay within a budget of bytes (kMaxBytes by default): beyond it, the ones unused
// for longest go first, but never one used in the current frame (a frame that needs more than the
// budget keeps it all, until a later one adds a picture). Sizes are clamped to 1..kMaxSide pixels.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/picture_canvas.h"
#include "engine/scene/math.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class PictureCache {
 public:
  // A route through the start scene, the menus, a level and its dialog keeps 6.8 MiB of pictures at
  // 1440 x 2560, at most 2.7 MiB of them in one frame.
  static constexpr size_t kMaxBytes = 8u << 20;
  static constexpr int kMaxSide = 2048;

  struct Entry {
    cairo_surface_t* surface = nullptr;  // owned: premultiplied ARGB32, or A8 for a white picture
    bool mask = false;                   // white only: the surface is its coverage
    cairo_surface_t* tinted = nullptr;   // owned: the last tinted copy
    uint32_t tint = 0;                   // of `tinted`, as 0xRRGGBB
    uint64_t lastUsed = 0;
    int width = 0, height = 0;
    float reach = -1;  // how far from the centre its farthest inked pixel lies (see Reach())
  };

  explicit PictureCache(size_t maxBytes = kMaxBytes) : m_maxBytes(maxBytes) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  void BeginFrame();
  // The bytes of the images kept.
  size_t Bytes() const { return m_bytes; }
  // A picture side in pixels as the cache keeps it.
  static int Side(int pixels);
  Entry* Get(const std::string& path, int width, int height, float pixelsPerUnit);
  // How far from the entry's centre its farthest inked pixel lies, found when first asked (only
  // turned pictures need it).
  static float Reach(Entry& entry);
  // The surface to paint for a tint's colour (its alpha is left to the caller): the picture
  // itself, or its tinted copy. Not for mask entries, which are painted in the tint.
  cairo_surface_t* Tinted(Entry& entry, Color tint);

 private:
  using Key = std::tuple<std::string, int, int>;
  // Looked up without copying the path: a lookup happens every frame, an entry is made once.
  using Lookup = std::tuple<std::string_view, int, int>;
  // Keys and lookups in one order, both compared as lookups (a tuple of strings against one of
  // string views is not ordered by every standard library).
  struct Order {
    using is_transparent = void;
    bool operator()(const Lookup& a, const Lookup& b) const { return a < b; }
  };
  // The kept entry for `lookup`, marked used this frame; null when there is none.
  Entry* Find(const Lookup& lookup);
  // Keeps what `canvas` drew under `lookup`.
  Entry* Add(const Lookup& lookup, const PictureCanvas& canvas);
  void Evict();
  void Release(Entry& e);
  static size_t BytesOf(cairo_surface_t* surface);

  std::map<Key, Entry, Order> m_entries;
  uint64_t m_frame = 0;
  size_t m_maxBytes;
  size_t m_bytes = 0;
};

}  // namespace engine
