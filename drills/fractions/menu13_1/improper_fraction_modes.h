#pragma once
// Unit 13_1 levels 4 to 6, "表し方4" to "表し方6": an improper fraction that is a whole number
// is written as that whole number (level 4), an improper fraction as a mixed number (level 5), a
// mixed number as an improper fraction (level 6). The hint shows the answer in the cells and a
// scale of whole units, each labelled with the fraction it holds.
//
//   using CMenu13_1ContentsSceneDifficult1Mode = drills::LevelMode<drills::ImproperFractionMode, kDifficult1Level>;
//
// Panel by child index: 1/0 the hint figure (tick_scale.h), hidden while the child answers: its
// bar (levels 5 and 6 set it; level 4's spans the whole scale), at 1/0/1/0/0 the "0" under the
// left end and at 1/0/1/3/0 the number at the right end, the unit-label template at 1/0/1/4 and
// the whole-unit ticks, each with its mark at child 0; 1/1 the question (level 6: its whole part at
// 1/1/0); 2 the cells, with the frame after them in levels 5 and 6; 3 the confirm button with the
// keys (and, in level 4, the eraser); 4 the next button. The whole number and the denominator
// never repeat the previous question's, also across a restart of the level.
//
// The bar of levels 5 and 6 is as long as the fraction on the drawn scale, step x m_nKabunsi /
// m_nBunmo: a part width truncated on its own would end it short of its place (44/9 at 528 where
// the scale puts 567).
#include "drills/common/keypad_mode.h"

namespace drills {

enum class ImproperTask { WholeNumber, ToMixedNumber, ToImproperFraction };

struct ImproperFractionLevel {
  ImproperTask task;
};

class ImproperFractionMode : public KeypadMode {
 public:
  explicit ImproperFractionMode(const ImproperFractionLevel& level);

  // Level 4 drops the figure's copied ticks and unit labels.
  void DestoryObject() override;

  int m_nDa = 0;       // the whole number (part); also the previous one for the next draw
  int m_nBunmo = 0;    // the denominator; likewise
  int m_nBunsi = 0;    // level 4: the numerator shown; levels 5 and 6: the fraction part's numerator
  int m_nKabunsi = 0;  // levels 5 and 6: the improper fraction's numerator

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;

 private:
  void DrawFigure();

  const ImproperFractionLevel* m_level;  // not owned: each level's row is static
};

}  // namespace drills
