#pragma once
// Unit 12_2 level 6, "むずかしい2": a decimal of one place divided by a whole number into a whole
// quotient and a decimal remainder, typed into two cells chosen by a sliding frame. The kinds
// alternate strictly, from kind 1 after the scene opens: a two-digit divisor with a one-digit
// quotient (kind 1), a one-digit divisor with a two-digit quotient (kind 0).
//
//   world.FindObject("Difficult3Mode")->GetComponent<CMenu12_2ContentsSceneDifficult3Mode>();
//
// The quotient cell takes at most 2 characters and no point, the remainder cell 4 and the point,
// each tested as exactly its cap; keys stay in the selected cell, and each new question selects
// the quotient cell. Both cells are judged by value.
//
// Panel: 1/k the group of kind k (0 its long-division frame: 0 the divisor, 1 the dividend; 1 its
// hint: kind 1 writes children 0, 2 and 3, kind 0 children 0, 2, 3, 5 and 6); 2 the entry area:
// 0 the quotient cell "ShouAnswerText", 1 the remainder cell "AmariAnswerText" (each its text at
// child 0), 4 the frame, which glides in local position and size.
#include "drills/common/chapter12_keypad.h"

namespace drills {

// Each cell keeps the selection after its keys.
inline constexpr CellEntry kQuotientAndRemainderEntry[] = {{{2}, 0}, {{4}, 1}};
inline constexpr KeypadShape kQuotientAndRemainderCells{.cells = 2,
                                                        .cap = {2},
                                                        .redAnswer = true,
                                                        .check = AnswerCheck::Value,
                                                        .frame = FrameMove::LocalXY,
                                                        .entry = {0, kQuotientAndRemainderEntry},
                                                        .frameChild = 4,
                                                        .pointCells = 0b10};

}  // namespace drills

class CMenu12_2ContentsSceneDifficult3Mode final : public drills::DecimalKeypadMode {
 public:
  CMenu12_2ContentsSceneDifficult3Mode() : DecimalKeypadMode(drills::kQuotientAndRemainderCells) {}

  drills::Decimal m_mAmariNumber;
  int m_nMondaiType = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;
};
