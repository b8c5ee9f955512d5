#pragma once
// A level of fixed questions on a keypad: a table of questions, one drawn at a time (never the one
// before), each with its own hint picture; the hint shows that picture and the plain answer.
//
//   const FixedQuestionLevel kEasyLevel = {{2}, kTensQuestions};
//   using CMenu4_1ContentsSceneEasyMode = drills::LevelMode<drills::FixedQuestionMode, kEasyLevel>;
//
// Panel: 1/0 the question text; 1/1 the hint group, its child i the picture of question i; 2/0 the
// answer cell. The previous index starts at 0 and lives as long as the scene, so the first question
// is never question 0 and no question follows itself, also across a restart of the level. The
// lists are built by StartMode and dropped by DestoryObject. The shown question keeps its answer, so
// a press that completes after the drop is still judged (and earns its star); a question made
// while the lists are dropped is empty, and the next StartMode replaces it.
#include <span>
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"

namespace drills {

struct FixedQuestion {
  const char* text;  // "60 ÷ 3"
  int answer;
  int divisor;  // the groups of the hint picture
};

struct FixedQuestionLevel {
  EntryCap cap;
  std::span<const FixedQuestion> questions;
};

class FixedQuestionMode : public KeypadMode {
 public:
  explicit FixedQuestionMode(const FixedQuestionLevel& level) : KeypadMode({1, level.cap, false}), m_level(&level) {}

  void DestoryObject() override;

  int m_nQuestionType = 0;
  int m_nAnswerNumber = 0;  // the shown question's answer
  std::vector<int> m_nAnswerList;
  std::vector<std::string> m_strQuestionList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return Plain(m_nAnswerNumber); }

 private:
  const FixedQuestionLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills
