/*
 * Keeps drawn pictures by path and pixel size within a byte budget. Get clamps the size and asks
 * Find; on a miss it draws on a temporary canvas and passes that to Add, which stores an alpha
 * mask or shares the canvas's surface, then evicts if the budget is exceeded. Tinted and Reach add
 * to a kept entry on demand. Eviction judges age by the frame counter, so BeginFrame has to run
 * before a frame's lookups.
 */
#include "engine/render/picture_cache.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/picture_registry.h"

namespace engine {
namespace {

uint32_t Rgb(Color c) {
  // Clamping first keeps an out-of-range channel from spilling into its neighbours' bits. A
  // channel of 0.5 gives 127.5, which rounds to 128 (0x80).
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// The coverage of a picture drawn in white only, or null when it has any other colour.
cairo_surface_t* WhiteMask(cairo_surface_t* argb) {
  const int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
  const int stride = cairo_image_surface_get_stride(argb);
  const unsigned char* data = cairo_image_surface_get_data(argb);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      // The subtraction below is unsigned, so a channel above its alpha wraps to a huge value and
      // is refused too. With alpha 128, channels of 128 and 127 pass and 126 does not. A fully
      // transparent picture passes and becomes an empty mask.
      const uint32_t p = row[x], a = p >> 24;
      // Premultiplied white has every channel equal to its alpha (one step of rounding allowed).
      for (int shift : {16, 8, 0})
        if (a - ((p >> shift) & 255) > 1) return nullptr;
    }
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  unsigned char* out = cairo_image_surface_get_data(mask);
  // The A8 surface has its own row stride, which may be wider than w because cairo pads rows, so
  // both images are stepped by their own strides.
  const int maskStride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) out[static_cast<size_t>(y) * maskStride + x] = static_cast<unsigned char>(row[x] >> 24);
  }
  // Cairo must be told that the pixels were written behind its back before it paints from this
  // surface.
  cairo_surface_mark_dirty(mask);
  return mask;
}

// The distance from the centre to the farthest pixel with any ink, plus one pixel.
float InkReach(cairo_surface_t* s) {
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const bool a8 = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8;
  const unsigned char* data = cairo_image_surface_get_data(s);
  float farthest = 0;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    // Distances run between pixel centres and the picture's centre, hence the half. In a 2 x 2
    // picture each pixel lies 0.5 away on both axes.
    const float dy = y + 0.5f - h / 2.0f;
    for (int x = 0; x < w; ++x) {
      const bool ink = a8 ? row[x] != 0 : reinterpret_cast<const uint32_t*>(row)[x] >> 24 != 0;
      if (!ink) continue;
      const float dx = x + 0.5f - w / 2.0f;
      farthest = std::max(farthest, dx * dx + dy * dy);
    }
  }
  // Squared distances are compared above, so one root is enough. The extra pixel covers the half
  // diagonal (about 0.71) from a pixel's centre to its corner; a picture without ink gives 1.
  return std::sqrt(farthest) + 1;
}

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [key, e] : m_entries) Release(e);
}

size_t PictureCache::BytesOf(cairo_surface_t* s) {
  // Counts whole rows with their padding: a 96 x 96 ARGB32 image takes 384 * 96 = 36864 bytes, its
  // A8 mask a quarter of that.
  return s ? static_cast<size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s) : 0;
}

void PictureCache::Release(Entry& e) {
  // The sizes are read from the surfaces, so the total has to be reduced before they are
  // destroyed.
  m_bytes -= BytesOf(e.surface) + BytesOf(e.tinted);
  if (e.surface) cairo_surface_destroy(e.surface);
  if (e.tinted) cairo_surface_destroy(e.tinted);
  e.surface = e.tinted = nullptr;
}

float PictureCache::Reach(Entry& e) {
  // A negative reach means not measured yet. InkReach returns at least 1, so the scan of all
  // pixels runs once per entry.
  if (e.reach < 0) e.reach = InkReach(e.surface);
  return e.reach;
}

int PictureCache::Side(int pixels) { return std::clamp(pixels, 1, kMaxSide); }

void PictureCache::BeginFrame() { ++m_frame; }

PictureCache::Entry* PictureCache::Get(const std::string& path, int width, int height, float pixelsPerUnit) {
  // Clamped before the key is made, so requests for 3000 and 2048 pixels share one entry. The
  // canvas accepts these sizes unchanged.
  width = Side(width);
  height = Side(height);
  const Lookup key{path, width, height};
  if (Entry* e = Find(key)) return e;
  const PictureRegistry::DrawFunction* draw = Pictures().Find(path);
  if (!draw) return nullptr;
  PictureCanvas canvas(width, height, pixelsPerUnit);
  (*draw)(canvas);
  return Add(key, canvas);
}

PictureCache::Entry* PictureCache::Find(const Lookup& lookup) {
  auto it = m_entries.find(lookup);
  if (it == m_entries.end()) return nullptr;
  // Marking the entry here is what protects it from Evict for the rest of this frame.
  it->second.lastUsed = m_frame;
  return &it->second;
}

PictureCache::Entry* PictureCache::Add(const Lookup& lookup, const PictureCanvas& canvas) {
  Entry e;
  e.surface = WhiteMask(canvas.Surface());
  e.mask = e.surface != nullptr;
  // The canvas drops its own reference when it goes out of scope; this extra one keeps the surface
  // alive for the entry.
  if (!e.mask) e.surface = cairo_surface_reference(canvas.Surface());
  e.width = canvas.Width();
  e.height = canvas.Height();
  e.lastUsed = m_frame;
  m_bytes += BytesOf(e.surface);
  const auto& [path, width, height] = lookup;
  // The lookup only views the caller's path, so the key takes a copy of its own.
  auto [it, added] = m_entries.emplace(Key{std::string(path), width, height}, e);
  // The new entry carries the current frame number, so Evict can't remove it, and erasing other
  // map nodes leaves the returned pointer valid.
  if (m_bytes > m_maxBytes) Evict();
  return &it->second;
}

cairo_surface_t* PictureCache::Tinted(Entry& e, Color tint) {
  const uint32_t rgb = Rgb(tint);
  // White changes nothing, so no copy is made. An earlier tinted copy stays and can still serve
  // its own tint.
  if (rgb == 0xFFFFFF) return e.surface;
  if (e.tinted && e.tint == rgb) return e.tinted;
  if (!e.tinted) {
    e.tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
    // The copy counts towards the budget at once, but eviction waits for the next Add. Later tints
    // overwrite this same surface.
    m_bytes += BytesOf(e.tinted);
  }
  e.tint = rgb;
  // One table per channel: a premultiplied channel times the tint's, rounded.
  uint8_t table[3][256];
  for (int c = 0; c < 3; ++c) {
    const uint32_t t = (rgb >> (16 - 8 * c)) & 255;
    // Adding 127 rounds to nearest: v = 128 with t = 128 gives 16511 / 255 = 64. A result never
    // exceeds v, so the channels stay within their alpha and the pixel stays validly
    // premultiplied.
    for (uint32_t v = 0; v < 256; ++v) table[c][v] = static_cast<uint8_t>((v * t + 127) / 255);
  }
  cairo_surface_flush(e.tinted);
  const unsigned char* in = cairo_image_surface_get_data(e.surface);
  unsigned char* out = cairo_image_surface_get_data(e.tinted);
  const int inStride = cairo_image_surface_get_stride(e.surface), outStride = cairo_image_surface_get_stride(e.tinted);
  for (int y = 0; y < e.height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(y) * inStride);
    auto* dst = reinterpret_cast<uint32_t*>(out + static_cast<size_t>(y) * outStride);
    for (int x = 0; x < e.width; ++x) {
      const uint32_t p = src[x];
      if (p == 0) {
        dst[x] = 0;
        continue;
      }
      dst[x] = (p & 0xFF000000u) | static_cast<uint32_t>(table[0][(p >> 16) & 255]) << 16 |
               static_cast<uint32_t>(table[1][(p >> 8) & 255]) << 8 | table[2][p & 255];
    }
  }
  cairo_surface_mark_dirty(e.tinted);
  return e.tinted;
}

void PictureCache::Evict() {
  // The ones unused for longest first; whatever this frame used stays.
  std::vector<decltype(m_entries)::iterator> byAge;
  // Iterators are collected first because the map is ordered by key, not by age; erasing one map
  // element leaves the others' iterators valid.
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
    if (it->second.lastUsed != m_frame) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    if (m_bytes <= m_maxBytes) return;
    Release(it->second);
    m_entries.erase(it);
  }
}

}  // namespace engine
