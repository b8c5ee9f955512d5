/*
 * Works out what the question text and the place boxes show, by index arithmetic on places and
 * with no changing state. The unit words carry their own colour tags, so the text is joined by
 * plain appending. The two halves share no code: one reads a list of digits, the other lays two
 * digits along sixteen cells.
 */
#include "drills/numbers/menu01_1/place_value.h"

#include <cassert>

namespace drills::menu01_1 {
namespace {

const std::vector<std::string> kSmallUnits = {"<color=#468038>千</color>", "<color=#7E2DAE>百</color>",
                                              "<color=#437EC3>十</color>"};
const std::vector<std::string> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};

const std::string& At(const std::vector<std::string>& list, int index) {
  // Static because the function returns a reference to it.
  static const std::string kNothing;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : kNothing;
}

}  // namespace

LargeNumberWords TwelvePlaceWords() {
  return {kSmallUnits, {"<color=#AD2D2D>億</color>", "<color=#468038>万</color>"}, kNumerals, -1};
}

LargeNumberWords SixteenPlaceWords() {
  return {kSmallUnits,
          {"<color=#DE76B9>兆</color>", "<color=#897322>億</color>", "<color=#468038>万</color>"},
          kNumerals,
          1};
}

std::string LargeNumberText(const std::vector<int>& digits, const LargeNumberWords& words) {
  const int n = static_cast<int>(digits.size());
  // Rounds up, so a leading group of fewer than four places counts too.
  const int groups = (n + 3) / 4;
  std::string text;
  for (int k = 0; k < n; ++k) {
    text += At(words.m_strTextNumberList, digits[static_cast<std::size_t>(k)] - 1);
    const int place = n - 1 - k;
    if (place % 4 != 0) {
      text += At(words.m_strTaniList1, 3 - place % 4);
    } else if (place > 0) {
      // With twelve digits there are 3 groups: place 8 gives 3 - 1 - 2 = 0, the word 億, and place
      // 4 gives 1, the word 万. The result is at least 0, so a lineBreakAfter of -1 never matches.
      const int large = groups - 1 - place / 4;
      text += At(words.m_strTaniList2, large);
      if (large == words.lineBreakAfter) text += "\r\n";
    }
  }
  return text;
}

std::array<std::string, kPlaceCells> PlaceCells(int q, int first) {
  std::array<std::string, kPlaceCells> cells;
  for (int c = 0; c < kPlaceCells; ++c) {
    if (c < first) continue;
    cells[static_cast<std::size_t>(c)] = c == first       ? std::to_string(q / 10)
                                         : c == first + 1 ? std::to_string(q % 10)
                                                          : "0";
  }
  return cells;
}

int AnswerFirstCell(int type, int startPosition) {
  // The question starts from cell 4, so 2 is two cells further left (100 times) and 6 two further
  // right (a hundredth). Starts of -2..2 give cells 0 to 8, which leaves room for both digits.
  static constexpr int kShift[] = {2, 3, 5, 6};
  assert(type >= 0 && type < 4 && "four operations");
  return kShift[type] - startPosition;
}

}  // namespace drills::menu01_1
