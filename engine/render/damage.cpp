#include "engine/render/damage.h"

#include <algorithm>

namespace engine {
namespace {

// Positions (in `order`) of a longest strictly increasing subsequence of `order`.
std::vector<bool> LongestIncreasing(const std::vector<size_t>& order) {
  std::vector<size_t> tails;  // index into order of the smallest tail per length
  std::vector<size_t> previous(order.size(), SIZE_MAX);
  for (size_t i = 0; i < order.size(); ++i) {
    auto it = std::lower_bound(tails.begin(), tails.end(), order[i],
                               [&](size_t at, size_t value) { return order[at] < value; });
    if (it != tails.begin()) previous[i] = *(it - 1);
    if (it == tails.end())
      tails.push_back(i);
    else
      *it = i;
  }
  std::vector<bool> kept(order.size(), false);
  for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i]) kept[i] = true;
  return kept;
}

}  // namespace

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void DamageTracker::Forget() {
  m_last.clear();
  m_lastIndex.clear();
  m_hasLast = false;
  m_sameOrder = false;
}

std::vector<Damage> DamageTracker::Compare(std::vector<DamageItem> items) {
  std::vector<Damage> out;
  auto add = [&out](const PixelRect& r, size_t item) {
    if (!r.Empty()) out.push_back({r, item});
  };
  // Most frames keep the same items in the same order: compared in place, with no lookups.
  const bool sameItems = m_hasLast && items.size() == m_last.size() &&
                         std::equal(items.begin(), items.end(), m_last.begin(),
                                    [](const DamageItem& a, const DamageItem& b) { return a.key == b.key; });
  if (!m_hasLast) {
    for (size_t i = 0; i < items.size(); ++i) add(items[i].bounds, i);
  } else if (sameItems) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].look == m_last[i].look && items[i].bounds == m_last[i].bounds) continue;
      add(m_last[i].bounds, i);
      add(items[i].bounds, i);
    }
  } else {
    if (m_lastIndex.empty())
      for (size_t i = 0; i < m_last.size(); ++i) m_lastIndex.emplace(m_last[i].key, i);
    std::vector<bool> seen(m_last.size(), false);
    std::vector<size_t> matchedOld, matchedNew;  // old index per matched new item, in new order
    for (size_t n = 0; n < items.size(); ++n) {
      const DamageItem& now = items[n];
      auto it = m_lastIndex.find(now.key);
      if (it == m_lastIndex.end() || seen[it->second]) {
        add(now.bounds, n);
        continue;
      }
      const DamageItem& was = m_last[it->second];
      seen[it->second] = true;
      if (was.look != now.look || was.bounds != now.bounds) {
        add(was.bounds, n);
        add(now.bounds, n);
        continue;
      }
      matchedOld.push_back(it->second);
      matchedNew.push_back(n);
    }
    for (size_t o = 0; o < m_last.size(); ++o)
      if (!seen[o]) add(m_last[o].bounds, Damage::kRemoved);
    const std::vector<bool> inOrder = LongestIncreasing(matchedOld);
    for (size_t i = 0; i < matchedOld.size(); ++i)
      if (!inOrder[i]) add(items[matchedNew[i]].bounds, matchedNew[i]);  // unchanged: old and new bounds agree
  }
  // The index of the kept frame is made only when a later frame needs it.
  if (!sameItems) m_lastIndex.clear();
  m_sameOrder = sameItems;
  m_last = std::move(items);
  m_hasLast = true;
  return out;
}

}  // namespace engine
