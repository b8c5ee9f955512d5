#pragma once
// The place-value questions of unit 1_1 levels 1 to 3: a large number read in kanji numerals with
// coloured unit words, and a two-digit number shifted by tens and hundreds along sixteen places.
//
//   drills::menu01_1::LargeNumberText({5, 3, 2, ...}, words);   // "五<color=#468038>千</color>三..."
//   drills::menu01_1::PlaceCells(47, 3);   // "", "", "", "4", "7", "0", ... "0"
//
// Places are counted from the left: box k of n stands for 10^(n-1-k). A digit is followed by the
// small unit word of its place (千, 百, 十) or, on a ones place of a group of four, by the large
// unit word of that group (万, 億, 兆); the number's last digit is followed by nothing.
#include <array>
#include <string>
#include <vector>

namespace drills::menu01_1 {

// The lists of levels 1 and 2, made when the level starts and dropped when the child leaves it.
struct LargeNumberWords {
  std::vector<std::string> m_strTaniList1;       // 千, 百, 十
  std::vector<std::string> m_strTaniList2;       // the large unit words, highest first
  std::vector<std::string> m_strTextNumberList;  // 一 .. 九: entry d - 1 is the numeral of d
  int lineBreakAfter = -1;                       // the large unit word (index in list 2) followed by "\r\n", or none
};

// The words of level 1 (twelve places) and level 2 (sixteen).
LargeNumberWords TwelvePlaceWords();
LargeNumberWords SixteenPlaceWords();

// The question text of the digits, highest place first. A digit or word the lists lack (a press
// that completes after the lists were dropped) is left out, never read past the list.
std::string LargeNumberText(const std::vector<int>& digits, const LargeNumberWords& words);

inline constexpr int kPlaceCells = 16;

// Sixteen cells holding the two digits of `q` (11..99) from cell `first` on: empty before them,
// "0" after them.
std::array<std::string, kPlaceCells> PlaceCells(int q, int first);

// Level 3: the question's tens digit stands in cell 4 - s; the answer's, after the operation of
// `type` (0: 100 times, 1: 10 times, 2: a tenth, 3: a hundredth), in cell p = t - s.
inline int QuestionFirstCell(int startPosition) { return 4 - startPosition; }
int AnswerFirstCell(int type, int startPosition);

}  // namespace drills::menu01_1
