#pragma once
// Unit 12_3, "小数の倍": how many times a base amount a whole amount is, when the answer is a
// decimal (14 kg is 3.5 times 4 kg). The three levels are one design over MultipleLevel rows that
// differ only in names, unit words, level number and message; all draw from the 57-row table.
//
//   using CMenu12_3ContentsSceneEasyMode = drills::LevelMode<drills::MultipleMode, drills::menu12_3::kEasyLevel>;
//
// A row is drawn again while its base is the previous question's (kept in m_mRightNumber while the
// scene lasts, also across restarts of the level). The amount is base x multiple and keeps the
// multiple's one place (14.0). The third wrong answer opens the long division of the amount by the
// base carried to tenths, and writes the multiple in red.
//
// Panel: 0/0 the question; 1/0 hint part A (0 the base, 1 the amount, then its bar and bracket);
// 1/1 hint part B (0 the first product, 2 the difference, 3 the second product, 6 the quotient;
// 1 and 4 rules, 5 the final zero); 2/0/0 the entry. The table is taken by StartMode and dropped
// by DestoryObject; a question asked while it is dropped (a press that completes after the child
// left) keeps the question shown, and the next StartMode makes a new one.
#include <span>

#include "drills/common/chapter12_keypad.h"
#include "drills/common/question_table.h"

namespace drills {

struct MultipleLevel {
  const char* amountUnit;  // "kgは "
  const char* baseUnit;    // "kgのなん倍でしょう"
};

class MultipleMode : public DecimalRowMode<MultipleLevel> {
 public:
  explicit MultipleMode(const MultipleLevel& level) : DecimalRowMode(level) {}

  void DestoryObject() override { m_nMondaiList = {}; }

  std::span<const QuestionRow> m_nMondaiList;  // base, ten times the multiple

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
};

}  // namespace drills
