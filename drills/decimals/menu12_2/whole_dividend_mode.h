#pragma once
// Unit 12_2 level 7, "むずかしい3": a whole number divided on past the ones with written-on zeros,
// so that the quotient is a decimal; the questions come from three fixed tables, one per kind: a
// three-step division into hundredths (kind 0), a two-step one into tenths (kind 1), and a
// one-step one into hundredths (kind 2).
//
//   world.FindObject("Difficult4Mode")->GetComponent<CMenu12_2ContentsSceneDifficult4Mode>();
//
// No two questions in a row share a kind or a divisor (whatever the kinds); both stay while the
// scene lasts, so the first question is of kind 1 or 2. The dividend carries the quotient's places
// (5.00, 3.0); during the question they are white, so only the whole number shows, and the hint
// shows them.
//
// Panel: 1/k the group of kind k (0 its long-division frame: 0 the divisor, 1 the dividend; 1 its
// hint: kind 0 writes children 0, 2, 3, 5, 6 and 9, kind 1 children 0, 2, 3 and 6, kind 2 children
// 0 and 3); 2/0/0 the entry.
#include "drills/common/chapter12_keypad.h"

class CMenu12_2ContentsSceneDifficult4Mode final : public drills::DecimalKeypadMode {
 public:
  int m_nMondaiType = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;

 private:
  void WriteThreeSteps(const engine::SceneObject& hint);
};
