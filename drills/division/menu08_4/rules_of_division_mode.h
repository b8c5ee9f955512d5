#pragma once
// Unit 8_4, the rule that scaling dividend and divisor alike keeps the quotient: level 1
// "かんたん1" a base fact scaled by a common factor, level 2 "かんたん2" hundreds by hundreds,
// level 3 "ふつう" a long division ending in two zeros each, level 4 "文章問題" how many times one
// price is another. One cell (cap 5) with eraser and backspace; the hint writes the plain answer.
//
//   using CMenu8_4ContentsSceneEasyMode = drills::LevelMode<drills::RulesOfDivisionMode, drills::menu08_4::kEasyLevel>;
//
// Each StartMode builds the level's question table anew (m_MondaiList), DestoryObject drops it; a
// row is drawn with no repeat rule. Level 1's factor and level 4's template differ from the
// question before, also across restarts. Panel: levels 1 and 2 write the question at 1/0 and the
// hint group at 1/1 (texts 0, 1, 2, 5, 6, 7; level 1 also 10/0 and 11/0); level 3 the question
// group at 1/0 and the reduced long division at 1/1; level 4 the question at 0/0 and the hint
// group, as level 1's, at 1/0. A question made while the table is dropped (a press completing after
// the child left) keeps the numbers of the one before.
#include <array>
#include <optional>
#include <span>

#include "drills/common/keypad_mode.h"
#include "drills/common/question_table.h"
#include "drills/common/word_problems.h"

namespace drills {

enum class RuleQuestion { ScaledFact, Hundreds, LongDivision, Prices };

struct RulesOfDivisionLevel {
  RuleQuestion kind;
  QuestionTableSpec table;
};

class RulesOfDivisionMode : public KeypadMode {
 public:
  explicit RulesOfDivisionMode(const RulesOfDivisionLevel& level) : KeypadMode({1, {5}, false}), m_level(&level) {}

  void DestoryObject() override;

  int m_nWarusuuNumber = 0;    // divisor (level 3: reduced; level 4: the cheaper price before scaling)
  int m_nWarerusuuNumber = 0;  // dividend (likewise)
  int m_nAnswerNumber = 0;
  int m_nKyoutuuSuu = 0;  // level 1's common factor
  int m_nMondaiType = 0;  // level 4's template
  std::optional<QuestionTable> m_MondaiList;
  WordProblemLists m_strMondaiList;
  std::vector<int> m_nBairitu;  // level 4's price multiplier per template

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  // The hint group of levels 1, 2 and 4: the scaled division over the reduced one.
  void WriteReduction(std::initializer_list<int> group, int dividend, int divisor, int factor, const std::string& by);

  const RulesOfDivisionLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills
