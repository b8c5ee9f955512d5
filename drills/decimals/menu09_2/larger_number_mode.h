#pragma once
// Unit 9_2 level 3, "しくみ3": four pairs of decimals around a base number B (1.3 to 5.7), and the
// child taps the larger number of each pair; "KakuninButton" checks all four at once. The third
// wrong answer marks each pair ○ or × and turns the button into "つぎへ". The choices stay open
// under the hint; the marks keep what they showed. The free drawing is erased only by a new
// question.
//
// Panel: 1/i (i = 0..3) pair i + 1: 0 the left number "Question<i+1>LeftText", 1 the right number
// "Question<i+1>RightText" (both pressable), 2 the sign, 3 the marker over the chosen number, 4 the
// mark; 2 the button "KakuninButton", its label at child 0. Numbers are held in thousandths and
// written in their shortest form; the marks are "Object/circle" and "Object/cross".
#include <array>

#include "drills/common/drill_mode.h"

class CMenu9_2ContentsSceneDifficultMode final : public drills::DrillMode {
 public:
  static constexpr const char* m_spriteMaru = "Object/circle";
  static constexpr const char* m_spriteBatu = "Object/cross";

  int m_fBaseNumber = 0;              // B, in thousandths
  std::array<int, 8> m_fNumber = {};  // m_fNumber1 .. m_fNumber8: pair k's left and right, in thousandths
  std::array<bool, 4> m_bLeftSelect = {true, true, true, true};  // m_bLeftSelect1 .. 4

  void DestoryObject() override {}
  void CrateQuestion() override;
  // Choice 2k chooses pair k's left number, 2k + 1 its right number.
  void SetSelectNumber(int nNumber) override;
  bool IsEntryComplete() const override { return true; }
  bool CheckAnswer() const override;
  // A wrong answer changes no choice.
  void ResetEntry() override {}
  // The level has no keys to type with.
  void SetAnswerText(const std::string&) override {}

 protected:
  void WriteQuestion() override;
  // The marks: hidden, or each pair's ○ or × growing in.
  void SetHintShown(bool shown) override;
  // Every pair's left number chosen.
  void StartEntry() override;
  // The button's caption: "かくにん" while answering, "つぎへ" at the hint.
  void ShowControls(bool answering) override;

 private:
  bool PairIsRight(int pair) const;
  void Choose(int pair, bool left);
};
