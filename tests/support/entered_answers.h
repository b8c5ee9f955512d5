#pragma once
// Answers entered into a running drill level's entry as its mode holds them: the right answer, or
// one that is wrong by a digit, for tests about what an answer leads to rather than which answer
// is right. The answer is read from the level itself (the cells its hint fills, its choice, its
// table) and typed through the mode's key operations; the test then presses the level's own
// check button.
//
//   tests::EnterTheAnswer(mode);                 // mode.CheckAnswer() now holds
//   tests::EnterAWrongAnswer(mode);              // levels answered in cells only
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "drills/common/choice_mode.h"
#include "drills/common/keypad_mode.h"
#include "drills/common/long_division_mode.h"
#include "drills/decimals/menu09_2/larger_number_mode.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "drills/numbers/menu02_1/monthly_means_mode.h"
#include "drills/numbers/menu14_1/change_table_mode.h"
#include "engine/ui/text.h"

namespace tests {
namespace detail {

// The text without the colour a hint gives its answer.
inline std::string Unmarked(const std::string& text) {
  const std::string open = "<color=", close = "</color>";
  if (text.rfind(open, 0) != 0) return text;
  const std::size_t from = text.find('>') + 1;
  return text.substr(from, text.size() - from - close.size());
}

// The answer wrong by its first cell's last digit (never a lone 0, which a keypad refuses).
inline void MakeWrong(std::vector<std::string>& answers) {
  for (std::string& cell : answers)
    if (!cell.empty() && std::isdigit(static_cast<unsigned char>(cell.back()))) {
      char& d = cell.back();
      d = cell.size() == 1 ? (d == '9' ? '1' : static_cast<char>(d + 1)) : static_cast<char>('0' + (d - '0' + 1) % 10);
      return;
    }
}

// Types the cells' texts key by key, selecting each cell before each key since a filled cell may
// hand the selection on.
inline void TypeCells(drills::DrillMode& mode, const std::vector<std::string>& cells) {
  for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell)
    for (char c : cells[cell]) {
      mode.SetSelectNumber(cell);
      if (c == '.')
        mode.PointClicked();
      else
        mode.SetAnswerText(std::string(1, c));
    }
}

// Enough for every keypad level: the cells past a level's own read as empty and type nothing.
inline constexpr int kMostKeypadCells = 16;

// The answers a cell family writes at the hint (`writeAnswers(false)`), read back from its cells,
// and typed (wrong where asked) into the emptied cells (`writeAnswers(true)`).
template <class Write, class Read>
void RetypeAnswers(drills::DrillMode& mode, bool wrong, int cells, Write writeAnswers, Read cellText) {
  writeAnswers(false);
  std::vector<std::string> answers;
  for (int i = 0; i < cells; ++i) answers.push_back(Unmarked(cellText(i)));
  writeAnswers(true);
  if (wrong) MakeWrong(answers);
  TypeCells(mode, answers);
}

// Cell `cell` of a long division's answer row (panel child 2).
inline std::string DivisionCell(const drills::DrillMode& mode, int cell) {
  return mode.Object().Child(2)->Child(cell)->Child(0)->GetComponent<engine::Text>()->GetText();
}

// Fills the cells of a level answered in cells; false for a level answered otherwise.
inline bool TypeCellAnswers(drills::DrillMode& mode, bool wrong) {
  if (auto* keypad = dynamic_cast<drills::KeypadMode*>(&mode)) {
    RetypeAnswers(
        mode, wrong, kMostKeypadCells, [&](bool empty) { keypad->SetAnswerData(empty); },
        [&](int i) { return keypad->CellText(i); });
    // The rule's operator is the level's own: tried until the answer holds (any will do for a wrong one).
    if (auto* table = dynamic_cast<drills::menu14_1::ChangeTableMode*>(&mode)) {
      table->SetSelectKigo(0);
      for (int sign = 1; sign < 4 && !wrong && !table->CheckAnswer(); ++sign) table->SetSelectKigo(sign);
    }
  } else if (auto* division = dynamic_cast<drills::LongDivisionMode*>(&mode)) {
    RetypeAnswers(
        mode, wrong, division->CellCount(), [&](bool empty) { division->SetAnswerData(empty); },
        [&](int i) { return DivisionCell(mode, i); });
  } else {
    return false;
  }
  return true;
}

}  // namespace detail

// Puts the running question's answer into the level's entry.
inline void EnterTheAnswer(drills::DrillMode& mode) {
  if (detail::TypeCellAnswers(mode, false)) {
  } else if (auto* choice = dynamic_cast<drills::ChoiceMode*>(&mode)) {
    choice->SetSelectNumber(choice->m_nAnswerNumber);
  } else if (auto* graph = dynamic_cast<drills::menu02_1::MonthlyMeansMode*>(&mode)) {
    for (int m = 0; m < 12; ++m) {
      graph->m_nTAnswerNumberList[m] = graph->m_nTokyotemp[graph->m_nType][m] - 5;
      if (!graph->m_nSAnswerNumberList.empty())
        graph->m_nSAnswerNumberList[m] = graph->m_nSydneytemp[graph->m_nType][m] - 5;
    }
  } else if (auto* angle = dynamic_cast<CMenu3_1ContentsSceneDifficultMode*>(&mode)) {
    while (angle->m_nSelecterKakudo < angle->m_nKakudo) angle->SetSelecterKakudo(true);
  } else if (auto* pairs = dynamic_cast<CMenu9_2ContentsSceneDifficultMode*>(&mode)) {
    for (int k = 0; k < 4; ++k)
      pairs->SetSelectNumber(pairs->m_fNumber[2 * k] > pairs->m_fNumber[2 * k + 1] ? 2 * k : 2 * k + 1);
  } else if (auto* edges = dynamic_cast<CMenu15_1ContentsSceneDifficult2Mode*>(&mode)) {
    for (int edge : drills::menu15_1::kEdgeQuestions[edges->m_nMondaiNumber].answer) edges->SetSelectNumber(edge);
  }
  ASSERT_TRUE(mode.CheckAnswer()) << "no right answer entered";
}

// Puts an answer wrong by one digit into the cells of a level answered in cells.
inline void EnterAWrongAnswer(drills::DrillMode& mode) {
  ASSERT_TRUE(detail::TypeCellAnswers(mode, true)) << "the level has no answer cells";
  ASSERT_TRUE(mode.IsEntryComplete());
  ASSERT_FALSE(mode.CheckAnswer()) << "the changed digit still gives the answer";
}

}  // namespace tests
