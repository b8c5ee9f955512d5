#pragma once
// Unit 12_2 levels 8 and 9, "むずかしい4" and "文章問題": a decimal of one place divided by a whole
// number and carried one place further, with a written-on zero, so that the quotient has
// hundredths. Both draw from the 981-row table and build the same three-step hint; level 8 shows
// the long division, level 9 a word problem whose long division shows only in the hint, at 80 %.
//
//   using CMenu12_2ContentsSceneDifficult5Mode = drills::LevelMode<drills::HundredthsMode, kDifficult5Level>;
//
// No two questions in a row share a divisor, nor, in level 9, a sentence (so the first is never
// sentence 0); both stay while the scene lasts. The table (and level 9's sentences) is taken by
// StartMode and dropped by DestoryObject; a question asked while they are dropped (a press that
// completes after the child left) keeps the question shown, and the next StartMode makes a new one.
//
// Panel: 1/0 the solution group (0 its long-division frame: 0 the divisor, 1 the dividend; 1 its
// hint, children 0, 2, 3, 5, 6 and 9 written); 2/0/0 the entry. Level 9: 0/0 the sentence, 2/0/1
// the unit word after the entry.
#include <span>

#include "drills/common/chapter12_keypad.h"
#include "drills/common/question_table.h"
#include "drills/common/word_problems.h"

namespace drills {

struct HundredthsLevel {
  std::span<const WordProblem> wordProblems;  // none in level 8
};

class HundredthsMode : public DecimalRowMode<HundredthsLevel> {
 public:
  explicit HundredthsMode(const HundredthsLevel& level) : DecimalRowMode(level) {}

  void DestoryObject() override;

  std::span<const QuestionRow> m_MondaiList;  // divisor, quotient in hundredths
  WordProblemLists m_lists;                   // level 9's sentences and unit words
  int m_nMondaiType = 0;                      // level 9's sentence

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;

 private:
  bool IsWordProblem() const { return !Row().wordProblems.empty(); }
};

}  // namespace drills
