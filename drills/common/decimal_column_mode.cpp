/*
 * Runs decimal column sums and differences from a level's table. CrateQuestion draws the operands
 * and works out the answer, WriteQuestion puts them into the texts of the level's layout, and
 * SetHintShown scales the worked figure in or out. The level is kept by pointer, so it must
 * outlive the mode.
 */
#include "drills/common/decimal_column_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/word_problems.h"

namespace drills {

Decimal DrawnNumber(std::initializer_list<int> digits, int places) {
  std::int64_t n = 0;
  // {4, 2, 3} with 3 places builds 423 and gives 0.423. Ratio drops trailing zeros, so {3, 9, 0}
  // with 2 places gives 3.9.
  for (int d : digits) n = 10 * n + d;
  return Decimal::Ratio(n, places);
}

DecimalColumnMode::DecimalColumnMode(const DecimalColumnLevel& level)
    : KeypadMode(ChapterNineShape(AnswerCheck::Value, kColumnSwap)), m_level(&level) {}

void DecimalColumnMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  const int problems = static_cast<int>(m_level->problems.size());
  // The problem type is settled first because the level's draw receives it; without problems the
  // type stays as it was.
  if (problems > 0) m_nMondaiType = DrawAvoiding(random, 0, problems - 1, m_nMondaiType);
  const ColumnQuestion q = m_level->draw(random, m_nMondaiType);
  m_mKuriage1 = q.lent;
  m_mTopNumber = q.top;
  m_mBottomNumber = q.bottom;
  m_mAnswerNumber = m_level->subtraction ? q.top - q.bottom : q.top + q.bottom;
}

// A fixed count of places pads the shorter operand with zeros: 3.9 in two places is written as
// 3.90, in full-width digits.
std::string DecimalColumnMode::Form(Decimal value, int places) const {
  return FullWidth(places == kPlain ? value.Plain() : value.Fixed(places));
}

void DecimalColumnMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const std::string top = m_mTopNumber.Plain(), bottom = m_mBottomNumber.Plain();
  switch (m_level->layout) {
    case ColumnLayout::Columns:
      SetTextAt(panel, {1, 0, 0}, FullWidth(top));
      SetTextAt(panel, {1, 0, 1}, FullWidth(bottom));
      SetTextAt(panel, {1, 1}, FullWidth(m_mAnswerNumber.Plain()));
      if (m_level->lowersOnes) SetTextAt(panel, {1, 1, 0}, (m_mKuriage1 - Decimal(1)).Fixed(0));
      return;
    case ColumnLayout::Expression:
      SetTextAt(panel, {1, 0}, top + (m_level->subtraction ? " － " : " ＋ ") + bottom + " ＝");
      SetTextAt(panel, {1, 1, 0}, Form(m_mTopNumber, m_level->topPlaces));
      SetTextAt(panel, {1, 1, 1}, Form(m_mBottomNumber, m_level->bottomPlaces));
      SetTextAt(panel, {1, 1, 2}, Form(m_mAnswerNumber, kPlain));
      return;
    case ColumnLayout::WordProblem:
      // Uses the type chosen in CrateQuestion as an index, so that must have run before.
      SetTextAt(panel, {0, 0}, Fill(m_level->problems[m_nMondaiType], kNumTokens, top, bottom));
      SetTextAt(panel, {1, 0, 0}, Form(m_mTopNumber, m_level->topPlaces));
      SetTextAt(panel, {1, 0, 1}, Form(m_mBottomNumber, m_level->bottomPlaces));
      SetTextAt(panel, {1, 0, 2}, Form(m_mAnswerNumber, kPlain));
      return;
  }
}

void DecimalColumnMode::SetHintShown(bool shown) {
  // Word problems keep their question under child 0, so the figure is group 1/0 there and 1/1 in
  // the other layouts.
  const bool word = m_level->layout == ColumnLayout::WordProblem;
  SetScaleAt(Object(), {1, word ? 0 : 1}, shown ? 1 : 0);
}

}  // namespace drills
