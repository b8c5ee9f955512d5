#pragma once
// A list of candidate number tuples built in ascending order and picked by a drawn index: for
// questions whose numbers must fit together (a product that is a multiple of 10, a divisor that
// divides), a whole tuple is chosen at once instead of each number being drawn again.
//
//   drills::CandidateList<2> products({{{10, 30}, {2, 9}}}, [](const auto& c) { return c[0] * c[1] % 10 == 0; });
//   auto [x, y] = products.Pick(random);   // the entry at a draw from 0..Size()-1
//
// Order: by the first component, then the second, and so on (the first range is the outermost
// loop); each component runs from lo to hi in steps of `step`. An empty list is a slip in a level's
// rules: picking from it logs an error and gives the ranges' lower ends, never a crash.
#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

#include "drills/common/drill_random.h"

namespace drills {

struct CandidateRange {
  int lo, hi;
  int step = 1;
};

// Logs the slip; the caller falls back to the lower ends.
void LogEmptyCandidateList();

template <std::size_t N>
class CandidateList {
 public:
  using Entry = std::array<int, N>;

  template <class Keep>
  CandidateList(const std::array<CandidateRange, N>& ranges, Keep keep) : m_ranges(ranges) {
    Entry entry{};
    Fill<0>(entry, keep);
  }

  std::size_t Size() const { return m_entries.size(); }
  const std::vector<Entry>& Entries() const { return m_entries; }

  Entry Pick(DrillRandom& random) const {
    if (m_entries.empty()) {
      LogEmptyCandidateList();
      Entry lower{};
      for (std::size_t i = 0; i < N; ++i) lower[i] = m_ranges[i].lo;
      return lower;
    }
    return m_entries[static_cast<std::size_t>(random.Inclusive(0, static_cast<int>(m_entries.size()) - 1))];
  }

 private:
  template <std::size_t I, class Keep>
  void Fill(Entry& entry, Keep& keep) {
    if constexpr (I == N) {
      if (keep(static_cast<const Entry&>(entry))) m_entries.push_back(entry);
    } else {
      const CandidateRange& r = m_ranges[I];
      assert(r.step > 0 && "a candidate range must step upwards");
      for (int v = r.lo; v <= r.hi; v += r.step) {
        entry[I] = v;
        Fill<I + 1>(entry, keep);
      }
    }
  }

  std::array<CandidateRange, N> m_ranges;
  std::vector<Entry> m_entries;
};

}  // namespace drills
