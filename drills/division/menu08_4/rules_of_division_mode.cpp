/*
 * Draws a division from the level's table, writes it with its worked hint into the panel's labels,
 * and supplies the quotient as the answer. BuildLists has to run before CrateQuestion, which
 * leaves divisor, dividend and quotient in members that WriteQuestion and AnswerText read. Labels
 * are reached by child index, so the paths here and the order in which the panels create their
 * children must change together.
 */
#include "drills/division/menu08_4/rules_of_division_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

// 1Num1 takes the dividend and 2Num2 the divisor. The order matters: m_nBairitu holds the price
// factor for the same index.
constexpr WordProblem kPriceProblems[] = {
    {"１さつ2Num2円のマンガと1Num1円の図かんがあります。図かんのねだんはマンガのねだんの何倍ですか。"},
    {"１こ2Num2円のクッキーと1Num1円のケーキがあります。ケーキのねだんはクッキーのねだんの何倍ですか。"},
    {"１こ2Num2円のあめと1Num1円のポテトチップスが あります。ポテトチップスのねだんはあめのねだんの何倍ですか。"},
    {"１本2Num2円のえんぴつと1Num1円のボールペンが あります。ボールペンのねだんはえんぴつのねだんの何倍ですか。"},
};

}  // namespace

void RulesOfDivisionMode::BuildLists() {
  if (m_level->kind == RuleQuestion::Prices) {
    m_strMondaiList.Build(kPriceProblems);
    m_nBairitu = {100, 100, 10, 10};
  }
  m_MondaiList.emplace(m_level->table);
}

void RulesOfDivisionMode::DestoryObject() {
  m_MondaiList.reset();
  m_strMondaiList.Drop();
  m_nBairitu.clear();
}

void RulesOfDivisionMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  // Without lists, as after DestoryObject, row is null and the previous question's numbers stay as
  // they are.
  const QuestionRow* row = m_MondaiList ? m_MondaiList->Pick(random) : nullptr;
  if (!row) {
    engine::LogError(std::string(TypeName()) + ": a question made without its table");
    return;
  }
  const QuestionRow& r = *row;
  switch (m_level->kind) {
    case RuleQuestion::ScaledFact:
    case RuleQuestion::Prices:
      // Stored reduced, with the factor applied on writing: {3, 4} gives 12 ÷ 3 = 4.
      m_nWarusuuNumber = r[0];
      m_nAnswerNumber = r[1];
      m_nWarerusuuNumber = r[0] * r[1];
      break;
    case RuleQuestion::Hundreds:
      // Stored at full size, unlike the other kinds: {3, 4} gives 1200 ÷ 300 = 4.
      m_nWarusuuNumber = 100 * r[0];
      m_nAnswerNumber = r[1];
      m_nWarerusuuNumber = r[1] * 100 * r[0];
      break;
    case RuleQuestion::LongDivision:
      // Stored without the two zeros: {4, 3, 7} gives 148 ÷ 4 = 37, shown as 14800 ÷ 400.
      m_nWarusuuNumber = r[0];
      m_nAnswerNumber = 10 * r[1] + r[2];
      m_nWarerusuuNumber = r[0] * m_nAnswerNumber;
      break;
  }
  if (m_level->kind == RuleQuestion::ScaledFact) m_nKyoutuuSuu = DrawAvoiding(random, 4, 9, m_nKyoutuuSuu);
  if (m_level->kind == RuleQuestion::Prices) m_nMondaiType = DrawAvoiding(random, 0, 3, m_nMondaiType);
}

// Takes the reduced numbers and multiplies them by factor for the upper row; the quotient is the
// same in both rows. Children 3, 4, 8 and 9 are fixed signs and are skipped.
void RulesOfDivisionMode::WriteReduction(std::initializer_list<int> group, int dividend, int divisor, int factor,
                                         const std::string& by) {
  engine::SceneObject* hint = Object().GetChildAt(group);
  if (!hint) return;
  SetTextAt(*hint, {0}, Plain(dividend * factor));
  SetTextAt(*hint, {1}, Plain(divisor * factor));
  SetTextAt(*hint, {2}, Plain(m_nAnswerNumber));
  SetTextAt(*hint, {5}, Plain(dividend));
  SetTextAt(*hint, {6}, Plain(divisor));
  SetTextAt(*hint, {7}, Plain(m_nAnswerNumber));
  if (!by.empty()) {
    SetTextAt(*hint, {10, 0}, by);
    SetTextAt(*hint, {11, 0}, by);
  }
}

void RulesOfDivisionMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int D = m_nWarerusuuNumber, d = m_nWarusuuNumber;
  switch (m_level->kind) {
    case RuleQuestion::ScaledFact: {
      const int c = m_nKyoutuuSuu;
      SetTextAt(panel, {1, 0}, Plain(D * c) + " ÷ " + Plain(d * c) + " ＝");
      WriteReduction({1, 1}, D, d, c, "÷ " + Plain(c));
      break;
    }
    case RuleQuestion::Hundreds:
      SetTextAt(panel, {1, 0}, Plain(D) + " ÷ " + Plain(d) + " ＝");
      // The empty text leaves the arrows with the "÷ 100" that the panel was built with.
      WriteReduction({1, 1}, D / 100, d / 100, 100, "");
      break;
    case RuleQuestion::LongDivision: {
      // For 148 ÷ 4 = 37, product is 120, the tens step with its zero.
      const int tens = m_nAnswerNumber / 10, ones = m_nAnswerNumber % 10, product = d * tens * 10;
      SetTextAt(panel, {1, 0, 0}, Spaced(D) + " 0 0");
      SetTextAt(panel, {1, 0, 1}, Plain(d) + " 0 0");
      SetTextAt(panel, {1, 1, 0, 0}, Spaced(product));
      // D - P equals d x o; a one-digit value is written as its digit, in the ones column.
      SetTextAt(panel, {1, 1, 1, 0}, Spaced(D - product));
      // Equals the row above it, 28 in 148 ÷ 4, which is why the figure's last row is a fixed 0.
      SetTextAt(panel, {1, 1, 1, 1}, Spaced(d * ones));
      SetTextAt(panel, {1, 1, 3}, Spaced(m_nAnswerNumber));
      break;
    }
    case RuleQuestion::Prices: {
      const int t = m_nMondaiType;
      // A type beyond the list falls back to factor 1, leaving the prices unscaled.
      const int m = t < static_cast<int>(m_nBairitu.size()) ? m_nBairitu[t] : 1;
      SetTextAt(panel, {0, 0}, Fill(m_strMondaiList.Question(t), kNumTokens, D * m, d * m));
      WriteReduction({1, 0}, D, d, m, "÷" + Plain(m));
      break;
    }
  }
}

// Scales the hint node to 0 or 1, at the same path that WriteQuestion fills for the level.
void RulesOfDivisionMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  if (m_level->kind == RuleQuestion::Prices)
    SetScaleAt(Object(), {1, 0}, s);
  else
    SetScaleAt(Object(), {1, 1}, s);
}

// Ignores the cell index, as each panel has one answer cell.
std::string RulesOfDivisionMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

}  // namespace drills
