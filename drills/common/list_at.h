#pragma once
// An entry of a list that a level builds when it starts and drops when the child leaves it.
//
//   const int price = drills::ListAt(m_nOkasiList, index, 0);
//
// A read of a dropped list or past its end (a press that completes after the child left the
// level) gives the fallback, never a crash.
#include <vector>

namespace drills {

template <class T>
T ListAt(const std::vector<T>& list, int index, T fallback) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : fallback;
}

}  // namespace drills
