#pragma once
// The long divisions of units 4_2 and 4_3 (a one-digit divisor) and 8_2 and 8_3 (a two-digit
// divisor): the dividend's digits stand in columns beside the divisor, the child types the
// quotient's digits and the remainder's into answer cells, one digit a cell, under a moving frame,
// and the third wrong answer reveals the worked division with the answer filled in. The word
// problems ask the same division as a sentence and keep the division hidden until the hint.
//
//   using CMenu4_3ContentsSceneNomalMode = drills::LevelMode<drills::LongDivisionMode, kNomalLevel>;
//   using CMenu8_3ContentsSceneDifficult4Mode = drills::LevelMode<drills::LongDivisionMode, kDifficult4Level>;
//
// The levels differ only in their LongDivisionLevel row: how a question is drawn, the cells and the
// colour each takes at the hint, how the frame moves and whether a new question keeps the
// selection, the notes' colours and, for a word problem, its templates.
//
// Panel by child index, for k quotient digits: 0/0 the question sentence (word problems); 1/0 the
// division (0 dividend, 1 divisor), hidden until the hint in word problems; 1/1 the worked
// solution, hidden until the hint: 1/1/0 the first product and its note, 1/1/i (i = 1..k-1) the
// difference before step i, step i's product, the subtraction note and the product note, 1/1/k
// the last difference (none in an exact one-step division), then the quotient over the dividend
// (word problems); 2 the answer cells with the frame after them and, where the word problem names
// its units, the unit word after the frame (with a remainder: in the second and third children
// after it, once for the quotient and once for the remainder); 3 the answering controls; 4 the
// next button.
//
// The hint writes the division in the colours of the notes (the dividend in the minuend's, the
// divisor in the divisor's, where they name one), each cell's answer in its colour, and a word
// problem's quotient digit by digit in the colours of their steps' multipliers.
//
// Draws. From candidates (4_2, 4_3): the divisor never repeats the one before (kept while the
// scene lasts); a quotient candidate is drawn again until the level keeps it, without end or,
// where the level bounds it, for at most 10,001 tested candidates (drill_draws.h); the remainder
// is 1 to d - 1. From the level's question table (8_2, 8_3): a row, then the level's draw from it.
// A word problem's template is drawn after the whole question (never the one before, where the
// level says so), or after the divisor where the level says so; one template may fix the divisor
// (a week's 7 days).
//
// The table and the template lists are built at each start and dropped on the way back to the
// level menu, and what the hint and the check read stays with the question. A question made while
// they are dropped has an empty sentence; a table level makes none without its table (logged),
// and keeps the last.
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

enum class DivisionCell {
  Quotient,
  QuotientHundreds,
  QuotientTens,
  QuotientOnes,
  Remainder,
  RemainderTens,
  RemainderOnes
};

struct DivisionCellSpec {
  DivisionCell cell;
  std::string_view hintColour = {};  // empty: the answer is written plain
};

struct LongDivisionQuestion {
  int divisor, quotient, remainder;
};

// Units 4_2 and 4_3: a divisor that never repeats the last, quotient candidates until one is kept,
// then the remainder.
struct CandidateDraw {
  int divisorMin, divisorMax;
  int quotientDrawMin, quotientDrawMax;
  int (*quotientOf)(int drawn);                      // the candidate made of a draw; null: the draw itself
  bool (*keepsQuotient)(int divisor, int quotient);  // false: the candidate is drawn again
  bool boundedDraw;                                  // at most 10,001 tested candidates
  bool hasRemainder;
};

struct LongDivisionWords {
  std::span<const WordProblem> templates;  // the first token the dividend, the second the divisor
  TemplateTokens tokens;
  bool avoidsPreviousTemplate;  // the template is drawn again while it repeats
  bool unitWords = false;       // the row names each template's unit after the answers
  bool drawnAfterDivisor = false;
  int weekTemplate = -1;  // the template whose divisor is always 7
};

struct LongDivisionLevel {
  int dividendDigits;  // the division's columns
  int divisorDigits;
  int quotientDigits;  // the worked solution's steps
  // Where `draw` is set, a row of `table` and the draw from it; otherwise the candidates.
  QuestionTableSpec table = {};
  LongDivisionQuestion (*draw)(const QuestionRow& row, DrillRandom& random) = nullptr;
  CandidateDraw candidates = {};
  std::span<const DivisionCellSpec> cells = {};
  const NoteStyle* notes = &kPlainNotes;
  FrameMove frame = FrameMove::WorldXY;
  SelectionAtNewQuestion selection = SelectionAtNewQuestion::BackToFirst;
  const LongDivisionWords* words = nullptr;  // null: no sentence, the division shows throughout
  bool keysHideWithHint = false;             // the scene's keys hide with the hint; else they type under it
};

// How many of the level's cells take the remainder (0 in an exact level).
int RemainderCells(const LongDivisionLevel& level);

class LongDivisionMode : public DrillMode {
 public:
  explicit LongDivisionMode(const LongDivisionLevel& level) : m_level(&level) {}

  const LongDivisionLevel& Level() const { return *m_level; }
  int CellCount() const { return static_cast<int>(m_level->cells.size()); }
  int SelectNumber() const { return Cells().SelectNumber(); }
  const QuestionTable* Table() const { return m_MondaiList ? &*m_MondaiList : nullptr; }

  void OnStart() override;
  void DestoryObject() override;
  void CrateQuestion() override;
  // True empties the cells; false writes the answer into them and colours the division.
  void SetAnswerData(bool bInit);
  void SetSelectNumber(int nNumber) override;
  void SetAnswerText(const std::string& strNumber) override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override { SetAnswerData(true); }

  int m_nWarusuuNumber = 0;    // divisor; also the previous one for the next draw
  int m_nWarerusuuNumber = 0;  // dividend
  int m_nAnswerNumber = 0;     // quotient
  int m_nAmariNumber = 0;      // remainder (0 without one)
  int m_nMondaiType = 0;       // word problems: the template; also the previous one for the next draw

 protected:
  void BuildLists() override;
  bool QuestionMade() const override { return m_bQuestionMade; }
  void WriteQuestion() override;
  // The worked solution, and in word problems the division.
  void SetHintShown(bool shown) override;
  void StartEntry() override { Cells().StartQuestion(); }
  void ShowAnswer() override { SetAnswerData(false); }

 private:
  // Made on first use, once the panel's children exist.
  AnswerCells& Cells() const;
  std::optional<LongDivisionQuestion> FromTable();
  LongDivisionQuestion FromCandidates();
  int DrawQuotient(int divisor);
  void DrawTemplate();
  void WriteProblem();
  void WriteWorkedSolution();
  int AnswerOf(DivisionCell cell) const;

  const LongDivisionLevel* m_level;  // not owned: each level's row is static
  std::optional<QuestionTable> m_MondaiList;
  WordProblemLists m_lists;  // m_strQuestionList and m_strTaniList
  mutable std::unique_ptr<AnswerCells> m_cells;
  bool m_bQuestionMade = false;
};

}  // namespace drills
