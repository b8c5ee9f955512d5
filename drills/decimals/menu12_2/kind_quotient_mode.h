#pragma once
// Unit 12_2 level 5, "むずかしい1": a decimal of two places divided by a whole number, with a
// quotient in hundredths of one of three kinds that take turns at random: a one-digit divisor and
// a three-digit quotient (kind 0), a two-digit divisor and a quotient below 1 (kind 1), a one-digit
// divisor and a quotient below 0.1 (kind 2).
//
//   world.FindObject("Difficult2Mode")->GetComponent<CMenu12_2ContentsSceneDifficult2Mode>();
//
// No two questions in a row share a kind; kinds 0 and 2 never repeat the last divisor, and kind 1
// never takes a tens digit equal to it (as the level states it). The kind and the divisor stay
// while the scene lasts, so the first question is of kind 1 or 2 and the rules hold across a
// restart. Dividends and quotients carry two places (5.00).
//
// Panel: 1/k the group of kind k (0 its long-division frame: 0 the divisor, 1 the dividend; 1 its
// hint: kind 0 writes children 0, 2, 3, 5, 6 and 9, kind 1 children 0, 2, 3 and 6, kind 2 children
// 0 and 3); 2/0/0 the entry.
#include "drills/common/chapter12_keypad.h"

class CMenu12_2ContentsSceneDifficult2Mode final : public drills::DecimalKeypadMode {
 public:
  int m_nMondaiType = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;

 private:
  // The divisor and the quotient in hundredths of each kind.
  void DrawThreeDigitQuotient(int& divisor, int& hundredths);
  void DrawTwoDigitDivisor(int& divisor, int& hundredths);
  void DrawHundredthsOnly(int& divisor, int& hundredths);
  void WriteThreeSteps(const engine::SceneObject& hint);
  void WriteTwoSteps(const engine::SceneObject& hint);
};
