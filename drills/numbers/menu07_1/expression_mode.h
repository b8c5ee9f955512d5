#pragma once
// The one level skeleton of unit 7_1: a whole number of up to five digits typed on the keypad,
// the worked hint shown and the answer written in red into the entry after the third wrong answer.
// The five levels differ in their question maker and texts, one class each.
//
//   using CMenu7_1ContentsSceneEasyMode = drills::LevelMode<drills::menu07_1::ExpressionMode, kEasyLevel>;
//
// Panel by child index: 0/0 the sentence (levels 1 and 2; a caption in levels 3 to 5); 1/0 the
// expression; 1/1 the hint group, its texts at 1/1/0 and (levels 1 and 2) 1/1/1; 2/0 the entry,
// its text at 2/0/0; 3 the confirm button with the keys; 4 the next button. The numbers live as
// long as the scene, so no-repeat rules see the last question also across a restart of the level.
#include <span>

#include "drills/common/keypad_mode.h"
#include "drills/common/word_problems.h"
#include "drills/numbers/menu07_1/expression_question.h"

namespace drills::menu07_1 {

struct ExpressionLevel {
  CrateExpression crate;
  WriteExpression write;
  std::span<const WordProblem> sentences;  // levels 1 and 2; made by StartMode, dropped on the way back
};

class ExpressionMode : public KeypadMode {
 public:
  explicit ExpressionMode(const ExpressionLevel& level);

  void DestoryObject() override { m_strMondaiBunList.Drop(); }

  ExpressionNumbers m_numbers;          // m_nAnswerNumber, m_nMondaiType, m_nNumber1 ...
  WordProblemLists m_strMondaiBunList;  // the sentences of levels 1 and 2

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  const ExpressionLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills::menu07_1
