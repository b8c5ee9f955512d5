#pragma once
// The questions of unit 7_2: equations that the commutative, associative and distributive laws
// complete (the child types the number of the blank), and products near 100 worked by the
// distributive law.
//
//   drills::menu07_2::RuleNumbers n;                 // all 0 (false) when the scene loads
//   CrateCommutativeQuestion(random, n);             // 24 ＋ 51 ＝ 51 ＋ □, the answer 24
//   RuleTexts t = CommutativeTexts(n);
//
// A maker draws into the fields in place, so its rules see the previous question.
#include <string>

#include "drills/common/drill_draws.h"

namespace drills::menu07_2 {

struct RuleNumbers {
  bool m_bMondaiType = false;  // level 1: an addition (true) or a multiplication
  bool m_bType1 = false;       // level 3: the form L×(M＋R)＝□×M＋L×R (true) or L×M＋L×R＝□×(M＋R)
  int m_nLeftNumber = 0, m_nMidNumber = 0, m_nRightNumber = 0;  // levels 1 to 3; the answer is L
  int m_nQuestionType = 0;                                      // level 4: (100 + n) × m (0) or (100 - n) × m (1)
  int m_nNumber1 = 0, m_nNumber2 = 0, m_nNumber3 = 0, m_nAnswerNumber = 0;  // level 4: 100, n, m
};

struct RuleTexts {
  std::string before;  // the text before the blank; level 4: the question
  std::string after;   // the text after the blank (levels 2 and 3)
  std::string hint;    // level 4's two-line hint
};

void CrateCommutativeQuestion(DrillRandom& random, RuleNumbers& n);
RuleTexts CommutativeTexts(const RuleNumbers& n);
void CrateAssociativeQuestion(DrillRandom& random, RuleNumbers& n);
RuleTexts AssociativeTexts(const RuleNumbers& n);
// Also inverts m_bType1, so the forms alternate.
void CrateDistributiveQuestion(DrillRandom& random, RuleNumbers& n);
RuleTexts DistributiveTexts(const RuleNumbers& n);
void CrateNearHundredQuestion(DrillRandom& random, RuleNumbers& n);
RuleTexts NearHundredTexts(const RuleNumbers& n);

}  // namespace drills::menu07_2
