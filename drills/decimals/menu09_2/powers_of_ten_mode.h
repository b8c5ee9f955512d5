#pragma once
// Unit 9_2 level 4, "しくみ4": a number from 11.1 to 99.9 without a zero digit, times 1000, 100,
// 10, 0.1, 0.01 or 0.001 (never the same multiplier twice in a row, and not 1000 first); judged by
// value, so 3.450 counts for 3.45.
//
// Panel: 0/0 the number ("34.5の"), 0/1 the captions, one per multiplier; 1/0 the hint table,
// one row per multiplier with the product at its child 1. The multipliers are a fixed table.
#include <array>
#include <string>

#include "drills/common/decimal.h"
#include "drills/common/keypad_mode.h"

class CMenu9_2ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  static const std::array<drills::Decimal, 6> m_fMondaiTypeList;  // 1000, 100, 10, 0.1, 0.01, 0.001

  CMenu9_2ContentsSceneDifficult1Mode();

  int m_nMondaiTypeNumber = 0;  // the multiplier's index; the next one differs
  drills::Decimal m_fMondaiNumber;

  void CrateQuestion() override;
  // The product by multiplier i as the table writes it: whole for 1000, 100 and 10, else with all
  // its places (3.45, 0.345, 0.0345).
  std::string Product(int i) const;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return Product(m_nMondaiTypeNumber); }
};
