#pragma once
// Which pixels differ between two frames, from what each drawn item shows and where.
//
//   engine::DamageTracker damage;
//   std::vector<engine::Damage> redraw = damage.Compare(items);   // items in drawing order
//
// An item is known across frames by its key (its drawable's serial) and compared by its look (a
// fingerprint of everything that decides its pixels, its place included) and its bounds (the
// pixels it may touch). The rects to redraw are the bounds of every item added or removed, both
// the old and the new bounds of every item whose look or bounds changed, and those of items that
// moved in the drawing order (any item outside the longest run of matched items kept in order: a
// swap of two overlapping items redraws their overlap). Nothing changed: no rects. With no last
// frame (the first Compare, and the first after Forget()) it returns every item's bounds; callers
// draw the whole frame then.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
// The smallest rect holding both; an empty one adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

struct DamageItem {
  uint64_t key;
  uint64_t look;
  PixelRect bounds;
};

// A rect to redraw and the item it comes from (its place in this frame's order), or kRemoved
// for an item no longer drawn.
struct Damage {
  static constexpr size_t kRemoved = SIZE_MAX;
  PixelRect rect;
  size_t item;
};

class DamageTracker {
 public:
  std::vector<Damage> Compare(std::vector<DamageItem> items);
  // Whether the last Compare had the same items in the same order as the frame before it.
  bool SameOrder() const { return m_sameOrder; }
  void Forget();

 private:
  std::vector<DamageItem> m_last;
  std::unordered_map<uint64_t, size_t> m_lastIndex;  // key to index in m_last
  bool m_hasLast = false;
  bool m_sameOrder = false;
};

}  // namespace engine
