#pragma once
// The long division of a two- or three-digit number by a one-digit number (units 4_2 and 4_3):
// the dividend's digits stand in columns beside the divisor, the child types the quotient's digits
// (and the remainder, where there is one) into answer cells under a moving frame, and the third
// wrong answer reveals the worked division with the answer filled in. The word-problem levels ask
// the same division as a sentence and keep the figure hidden until the hint.
//
//   using CMenu4_3ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, kNomalLevel>;
//
// The levels differ only in their LongDivisionLevel row. Panel by child index, for k quotient
// digits: 0/0 the question sentence (word problems); 1/0 the division (0 dividend, 1 divisor),
// hidden until the hint in word problems; 1/1 the worked solution: 1/1/0 the first product and its
// note, 1/1/i (i = 1..k-1) the difference before step i, step i's product, the subtraction note and
// the product note, 1/1/k the last difference, 1/1/(k+1) the quotient (word problems); 2 the answer
// cells (quotient digits from the highest, then the remainder) with the frame after them and, in
// word problems, the unit word after the frame (with a remainder: in the second and third children
// after it, once for the quotient and once for the remainder); 3 the confirm button; 4 the next
// button.
//
// Draws: the divisor never repeats the one before (kept while the scene lasts); a quotient
// candidate is drawn again until the level keeps it, without end or, where the level bounds it,
// for at most 10,001 tested candidates (drill_draws.h); the remainder is 1 to d - 1. A word
// problem's template never repeats the one before; it is drawn after the whole question, or after
// the divisor where the level says so, and one template may fix the divisor (a week's 7 days).
// The template lists are built at each start and dropped on the way back to the level menu; a
// question made while they are dropped (a press completing after the child left) has an empty
// sentence, and the next start writes a new one.
#include <memory>
#include <span>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"
#include "drills/common/word_problems.h"

namespace drills {

struct LongDivisionLevel {
  int quotientDigits;  // 2: tens and ones; 3: hundreds, tens and ones
  int divisorMin, divisorMax;
  int quotientDrawMin, quotientDrawMax;
  int (*quotientOf)(int drawn);                      // the candidate made of a draw; null: the draw itself
  bool (*keepsQuotient)(int divisor, int quotient);  // false: the candidate is drawn again
  bool boundedDraw;                                  // at most 10,001 tested candidates
  bool hasRemainder;
  bool coloured;                               // the notes and the hint mark divisor, dividend and remainder
  std::span<const WordProblem> problems = {};  // empty: the division is asked as a figure
  bool problemBeforeQuotient = false;          // the template is drawn right after the divisor
  int weekProblem = -1;                        // the template whose divisor is always 7
};

class LongDivisionMode : public DrillMode {
 public:
  explicit LongDivisionMode(const LongDivisionLevel& level) : m_level(&level) {}

  const LongDivisionLevel& Level() const { return *m_level; }
  int CellCount() const { return m_level->quotientDigits + (m_level->hasRemainder ? 1 : 0); }
  int SelectNumber() const { return Cells().SelectNumber(); }
  bool IsWordProblem() const { return !m_level->problems.empty(); }

  void DestoryObject() override;
  void CrateQuestion() override;
  void SetAnswerData(bool bInit);
  void SetSelectNumber(int nNumber) override;
  void SetAnswerText(const std::string& strNumber) override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override { SetAnswerData(true); }

  int m_nQuestionType = 0;     // word problems: the template; also the previous one for the next draw
  int m_nWarusuuNumber = 0;    // divisor; also the previous one for the next draw
  int m_nWarerusuuNumber = 0;  // dividend
  int m_nAnswerNumber = 0;     // quotient
  int m_nAmariNumber = 0;      // remainder (0 without one)
  WordProblemLists m_lists;    // m_strQuestionList and m_strTaniList

  void OnStart() override;

 protected:
  void BuildLists() override;
  void WriteQuestion() override;
  // Scale of the parts that hide until the hint: the worked solution, and in word problems the figure.
  void SetHintShown(bool shown) override;
  void StartEntry() override;
  void ShowAnswer() override { SetAnswerData(false); }

 private:
  // Made on first use, once the panel's children exist.
  AnswerCells& Cells() const;
  int DrawQuotient(int divisor);
  void DrawProblem();
  void WriteWorkedSolution();
  void WriteProblem();

  const LongDivisionLevel* m_level;  // not owned: each level's table is static
  mutable std::unique_ptr<AnswerCells> m_cells;
};

}  // namespace drills
