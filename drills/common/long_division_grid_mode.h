#pragma once
// The long division of a two- or three-digit number by a two-digit number in answer cells (units
// 8_2 and 8_3): the division box, a worked solution of one step (one-digit quotient) or two
// (two-digit quotient) hidden until the hint, and one digit per cell under a sliding frame.
//
//   using CMenu8_3ContentsSceneDifficult4Mode = drills::LevelMode<drills::LongDivisionGridMode, kDifficult4Level>;
//
// A level is data: its question table, the draw of a question from a row, its cells with the
// colour each takes at the hint, how its frame moves and whether a new question keeps the
// selection, the colour of the divisor at the hint, and for a word problem its templates.
//
// Panel by child index: 0/0 the sentence (word problems); 1/0 the division box (0 dividend,
// 1 divisor), hidden until the hint in word problems; 1/1 the worked solution, hidden until the
// hint: one step is 0 {product, note}, 1 the remainder (levels with one), 2 the quotient (word
// problems); two steps are 0 {first product, note}, 1 {difference, second product, subtraction
// note, second note}, 2 the remainder, 3 the quotient line (word problems); 2 the answer cells
// and the frame after them; 3 the answering controls; 4 the next button.
//
// The table is built by StartMode and dropped by DestoryObject; a press the child made just
// before going back completes after the drop, so a draw builds the table again when it is gone.
// The previous template of a word problem that avoids repeats lasts as long as the scene.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"
#include "drills/common/long_division_steps.h"
#include "drills/common/question_table.h"
#include "drills/common/word_problems.h"

namespace drills {

enum class GridCell { Quotient, QuotientTens, QuotientOnes, Remainder, RemainderTens, RemainderOnes };

inline bool IsRemainderCell(GridCell cell) {
  return cell == GridCell::Remainder || cell == GridCell::RemainderTens || cell == GridCell::RemainderOnes;
}

struct GridCellSpec {
  GridCell cell;
  std::string_view hintColour;  // empty: the answer is written plain
};

struct GridQuestion {
  int divisor, quotient, remainder;
};

struct GridWordProblems {
  std::span<const WordProblem> templates;  // "1Num1" the dividend, "2Num2" the divisor
  bool avoidsPreviousTemplate;             // the template is drawn again while it repeats
};

struct LongDivisionGridLevel {
  QuestionTableSpec table;
  GridQuestion (*draw)(const QuestionRow& row, DrillRandom& random);  // after the row's pick
  int dividendDigits;
  int quotientDigits;  // the worked solution's steps
  const NoteStyle* notes;
  std::span<const GridCellSpec> cells;
  FrameMove frame;
  SelectionAtNewQuestion selection;
  std::string_view hintDivisorColour;  // empty: the divisor stays plain
  const GridWordProblems* words;       // null: no sentence, the division box shows throughout
  bool keysHideWithHint;      // the scene's keys hide with the hint; else they type under it
};

// How many of the level's cells take the remainder (0 in an exact level).
int RemainderCells(const LongDivisionGridLevel& level);

class LongDivisionGridMode : public DrillMode {
 public:
  explicit LongDivisionGridMode(const LongDivisionGridLevel& level) : m_level(&level) {}

  const LongDivisionGridLevel& Level() const { return *m_level; }
  int CellCount() const { return static_cast<int>(m_level->cells.size()); }
  int SelectNumber() const { return Cells().SelectNumber(); }
  bool HasRemainder() const { return RemainderCells(*m_level) > 0; }
  const QuestionTable* Table() const { return m_MondaiList ? &*m_MondaiList : nullptr; }

  void DestoryObject() override;
  void CrateQuestion() override;
  void SetAnswerData(bool bInit);
  void SetSelectNumber(int nNumber) override;
  void SetAnswerText(const std::string& strNumber) override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override { SetAnswerData(true); }

  int m_nWarusuuNumber = 0;    // divisor
  int m_nWarerusuuNumber = 0;  // dividend
  int m_nAnswerNumber = 0;     // quotient
  int m_nAmariNumber = 0;      // remainder
  int m_nMondaiType = 0;       // the current template of a word problem

  void OnStart() override;

 protected:
  void BuildLists() override;
  // False when the table has no row (a slip in its predicate): the question stays.
  bool QuestionMade() const override { return m_bQuestionMade; }
  void WriteQuestion() override;
  // The worked solution, and in word problems the division box.
  void SetHintShown(bool shown) override;
  void StartEntry() override { Cells().StartQuestion(); }
  void ShowAnswer() override { SetAnswerData(false); }

 private:
  // Made on first use, once the panel's children exist.
  AnswerCells& Cells() const;
  void WriteWorkedSolution();
  int AnswerOf(GridCell cell) const;

  const LongDivisionGridLevel* m_level;  // not owned: each level's table is static
  std::optional<QuestionTable> m_MondaiList;
  WordProblemLists m_strMondaiList;
  mutable std::unique_ptr<AnswerCells> m_cells;
  bool m_bQuestionMade = false;
};

}  // namespace drills
