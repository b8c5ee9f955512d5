/*
 * Draws a template, a divisor and a share, and multiplies the last two into the dividend, so the
 * sharing leaves no remainder. The same numbers then fill the sentence and the hint's formula. The
 * lists have to be built before a question is drawn, since their count bounds the template draw.
 */
#include "drills/division/menu04_1/share_word_problem_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"

namespace {

// "1Number1" is replaced by the dividend and "2Number2" by the divisor; the second text is the
// unit shown beside the answer cell.
constexpr drills::WordProblem kTemplates[] = {
    {"1Number1まいのカードを2Number2人で同じ数ずつ分けます。1人分は何まいになりますか。", "まい"},
    {"1Number1まいの色紙を2Number2人で同じ数ずつ分けます。1人分は何まいになりますか。", "まい"},
    {"アメを1Number1こもらいました。これを2Number2人で同じ数ずつ分けます。1人分は何こになりますか。", "こ"},
    {"1Number1このビー玉を2Number2人で同じ数ずつ分けます。1人分は何こになりますか。", "こ"},
    {"1Number1cmのロープを2Number2人で同じ長さで分けます。1人分は何cmになりますか。", "cm"},
    {"1Number1Lの水を小さい水そう2Number2こに同じ量で分けます。小さい水そう1こは何Lになりますか。", "L"},
};

}  // namespace

void CMenu4_1ContentsSceneDifficultMode::BuildLists() { m_lists.Build(kTemplates); }

void CMenu4_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, m_lists.Count() - 1, m_nQuestionType);
  m_nRightNumber = drills::DrawAvoiding(random, 3, 8, m_nRightNumber);
  // Compares tens with tens: after a share of 50, the 5 is avoided. The initial 0 lies outside 3
  // to 7 and excludes nothing.
  const int tens = drills::DrawAvoiding(random, 3, 7, m_nAnswerNumber / 10);
  m_nAnswerNumber = 10 * tens;
  // Dividends run from 90 (3 x 30) to 560 (8 x 70).
  m_nLeftNumber = m_nRightNumber * m_nAnswerNumber;
}

void CMenu4_1ContentsSceneDifficultMode::WriteQuestion() {
  using drills::Plain;
  const engine::SceneObject& panel = Object();
  drills::SetTextAt(
      panel, {0, 0},
      drills::Fill(m_lists.Question(m_nQuestionType), drills::kNumberTokens, m_nLeftNumber, m_nRightNumber));
  drills::SetTextAt(panel, {2, 1}, m_lists.Unit(m_nQuestionType));
  drills::SetTextAt(panel, {1, 0, 0},
                    Plain(m_nLeftNumber) + " ÷ " + Plain(m_nRightNumber) + " = " +
                        drills::Coloured("#ff0000", Plain(m_nAnswerNumber)));
}

void CMenu4_1ContentsSceneDifficultMode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
}
