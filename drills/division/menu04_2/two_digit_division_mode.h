#pragma once
// The long division of a two-digit number by a one-digit number (unit 4_2, levels 1 to 4): the
// dividend's digits stand in two columns beside the divisor, the child types the quotient's tens
// and ones digits (and, from level 2, the remainder) into answer cells under a moving frame, and
// the third wrong answer reveals the worked division with the answer filled in.
//
//   using CMenu4_2ContentsSceneNomalMode = drills::TwoDigitDivisionLevelMode<kNomalLevel>;
//
// The four levels differ only in their TwoDigitDivisionLevel, one class each. Panel by child index: 1/0 the
// division (0 dividend, 1 divisor); 1/1 the worked solution (0: first product, its note; 1: first
// difference, second product, subtraction note, second note; 2: the last difference); 2 the
// answer cells (tens, ones, remainder) and the frame after them; 3 the confirm button; 4 the next
// button. The previous divisor is kept while the scene lasts, so the next question's differs.
#include <memory>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"

namespace drills {

struct TwoDigitDivisionLevel {
  const char* className;
  int level;  // the number given to the progress store
  int divisorMin, divisorMax;
  int quotientDrawMin, quotientDrawMax, quotientStep;  // the quotient is step x (a draw in min..max)
  bool (*keepsQuotient)(int divisor, int quotient);    // false: the quotient is drawn again
  bool hasRemainder;
  bool coloured;  // the notes and the hint mark divisor, dividend and remainder
};

class TwoDigitDivisionMode : public DrillMode {
 public:
  explicit TwoDigitDivisionMode(const TwoDigitDivisionLevel& level) : m_level(&level) {}

  const TwoDigitDivisionLevel& Level() const { return *m_level; }
  int CellCount() const { return m_level->hasRemainder ? 3 : 2; }
  int SelectNumber() const { return Cells().SelectNumber(); }

  void StartMode() override;
  void DestoryObject() override {}
  void SetQuestion() override;
  void CrateQuestion();
  void SetAnswerData(bool bInit);
  void SetSelectNumber(int nNumber) override;
  void SetAnswerText(const std::string& strNumber) override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override { SetAnswerData(true); }
  void ShowHint() override;

  int m_nWarusuuNumber = 0;    // divisor; also the previous one for the next draw
  int m_nWarerusuuNumber = 0;  // dividend
  int m_nAnswerNumber = 0;     // quotient
  int m_nAmariNumber = 0;      // remainder (0 in level 1)

  void OnStart() override;
  std::string_view TypeName() const override { return m_level->className; }

 private:
  // Made on first use, once the panel's children exist.
  AnswerCells& Cells() const;
  void WriteWorkedSolution();

  const TwoDigitDivisionLevel* m_level;  // not owned: each level's table is static
  mutable std::unique_ptr<AnswerCells> m_cells;
};

// The mode class of one level, named by the unit after it.
template <const TwoDigitDivisionLevel& kLevel>
class TwoDigitDivisionLevelMode final : public TwoDigitDivisionMode {
 public:
  TwoDigitDivisionLevelMode() : TwoDigitDivisionMode(kLevel) {}
};

}  // namespace drills
