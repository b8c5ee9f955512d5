#pragma once
// The decimal additions and subtractions of units 9_3 and 9_4: two decimals drawn digit by digit
// so that each level's carrying or borrowing happens in every question, answered on the chapter-9
// keypad and judged by value; the third wrong answer shows the answer row or the worked column.
//
//   const DecimalColumnLevel kEasyLevel = {false, ColumnLayout::Columns, kPlain, kPlain, false, &DrawEasy};
//   using CMenu9_3ContentsSceneEasyMode = drills::LevelMode<drills::DecimalColumnMode, kEasyLevel>;
//
// Panel by child index (the word problems of level 8 in brackets):
// - Columns (levels 1 to 4): 1/0 the question column (0 first, 1 second number), 1/1 the answer
//   row, hidden until the hint; in 9_4 levels 3 and 4 its child 0 is the lowered ones digit.
// - Expression (levels 5 to 7): 1/0 the expression "a ＋ b ＝"; 1/1 the worked column (0 first,
//   1 second number, 2 answer), hidden until the hint.
// - Word problem (level 8): 0/0 the problem; 1/0 the worked column, hidden until the hint.
// - 2/0/0 the entry, 3 the confirm button, 4 the next button.
// Columns and worked columns are full-width with the ASCII point; the rows of one column carry the
// same places, so right-aligned rows line up their points. The question's other texts (the
// expression, the problem, the red answer, the lowered digit) use ASCII digits. The word problem's
// index lives as long as the scene, so no problem follows itself, also across a restart.
#include <initializer_list>
#include <span>
#include <string>

#include "drills/common/decimal.h"
#include "drills/common/keypad_mode.h"

namespace drills {

enum class ColumnLayout { Columns, Expression, WordProblem };

struct ColumnQuestion {
  Decimal top, bottom;
  Decimal lent = Decimal();  // the first number's ones digit that lends ten tenths (9_4 levels 3, 4), else 0
};

// A level's draw; `problem` is the word problem's index (0 elsewhere).
using ColumnDraw = ColumnQuestion (*)(DrillRandom& random, int problem);

// The number of drawn digits, most significant first, over 10^places: ({1, 2, 3}, 2) is 1.23 and
// ({3, 8, 0}, 2) is 3.8, with the fewest exact places.
Decimal DrawnNumber(std::initializer_list<int> digits, int places);

inline constexpr int kPlain = -1;  // a worked-column row in plain form, not fixed

struct DecimalColumnLevel {
  bool subtraction;
  ColumnLayout layout;
  int topPlaces, bottomPlaces;  // the worked column's fixed forms (F2, F3) or kPlain
  bool lowersOnes;              // the answer row shows the lowered ones digit
  ColumnDraw draw;
  std::span<const char* const> problems = {};  // templates with "1Num1" and "2Num2"
};

class DecimalColumnMode : public KeypadMode {
 public:
  explicit DecimalColumnMode(const DecimalColumnLevel& level);

  const DecimalColumnLevel& Level() const { return *m_level; }

  int m_nMondaiType = 0;  // the word problem shown; the next one differs
  Decimal m_mKuriage1;
  Decimal m_mTopNumber;
  Decimal m_mBottomNumber;
  Decimal m_mAnswerNumber;

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return m_mAnswerNumber.Plain(); }

 private:
  std::string Form(Decimal value, int places) const;

  const DecimalColumnLevel* m_level;  // not owned: each level's row is static
};

}  // namespace drills
