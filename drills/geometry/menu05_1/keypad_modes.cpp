/*
 * Draws and writes the questions of two keypad levels, one about parallel lines and one about
 * parallelograms and rhombi. CrateQuestion stores the drawn kind, row and answer in members, and
 * WriteQuestion and AnswerText read them afterwards without drawing again. The answers come from
 * tables that have to agree with the figures drawn in line_figures.cpp, since nothing here
 * computes them from the shapes.
 */
#include "drills/geometry/menu05_1/keypad_modes.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "drills/geometry/menu05_1/line_figures.h"

namespace {

// One answer cell of at most five digits, the same for both levels.
drills::KeypadShape FiveDigits() { return {.cells = 1, .cap = {5}, .redAnswer = true}; }

}  // namespace

namespace drills::menu05_1 {

// The templates of kinds 1 and 2 end in a space, as the children have always seen them.
const std::array<const char*, 3> kParallelTemplates = {
    "上の「あ」と「い」の直線は、平行です。この２本のはばが、1Num1㎝の時長方形「か」のたての長さは、何㎝ですか。",
    "「カ、キ、ク」の直線は、みな平行です。1Num1の角度は何度ですか。 ",
    "「カ」と「キ」の直線、「ク」と「ケ」の直線は、それぞれ平行です。1Num1の角度は、何度ですか。 "};

#define HEIKOU "下の平行四辺形(へいこうしへんけい)の"
#define HISHI "下のひし形の"
// Rows come in fours, one group for each entry of Parallelograms() in the same order. The asked
// side or angle follows from what the figure shows: figure 0 is labelled 3cm, 6cm and 80° at あ, so
// row 3 asks for え, which is 180 - 80 = 100. Changing a figure's sides or angle means changing its
// four answers too.
const std::array<ParallelogramQuestion, 28> kParallelogramQuestions = {{
    {HEIKOU "辺「いう」の長さは何cmですか。", 6},      {HEIKOU "辺「うえ」の長さは何cmですか。", 3},
    {HEIKOU "角「う」の角の大きさは何度ですか。", 80}, {HEIKOU "角「え」の角の大きさは何度ですか。", 100},
    {HEIKOU "辺「うえ」の長さは何cmですか。", 4},      {HEIKOU "辺「えあ」の長さは何cmですか。", 7},
    {HEIKOU "角「う」の角の大きさは何度ですか。", 70}, {HEIKOU "角「え」の角の大きさは何度ですか。", 110},
    {HEIKOU "辺「あい」の長さは何cmですか。", 5},      {HEIKOU "辺「いう」の長さは何cmですか。", 8},
    {HEIKOU "角「あ」の角の大きさは何度ですか。", 60}, {HEIKOU "角「い」の角の大きさは何度ですか。", 120},
    {HEIKOU "辺「あい」の長さは何cmですか。", 3},      {HEIKOU "辺「えあ」の長さは何cmですか。", 5},
    {HEIKOU "角「あ」の角の大きさは何度ですか。", 50}, {HEIKOU "角「え」の角の大きさは何度ですか。", 130},
    {HISHI "辺「いう」の長さは何cmですか。", 5},       {HISHI "辺「うえ」の長さは何cmですか。", 5},
    {HISHI "角「う」の角の大きさは何度ですか。", 80},  {HISHI "角「え」の角の大きさは何度ですか。", 100},
    {HISHI "辺「あい」の長さは何cmですか。", 7},       {HISHI "辺「えあ」の長さは何cmですか。", 7},
    {HISHI "角「い」の角の大きさは何度ですか。", 70},  {HISHI "角「う」の角の大きさは何度ですか。", 110},
    {HISHI "辺「あい」の長さは何cmですか。", 3},       {HISHI "辺「うえ」の長さは何cmですか。", 3},
    {HISHI "角「あ」の角の大きさは何度ですか。", 120}, {HISHI "角「え」の角の大きさは何度ですか。", 60},
}};
#undef HEIKOU
#undef HISHI

}  // namespace drills::menu05_1

CMenu5_1ContentsSceneNomalMode::CMenu5_1ContentsSceneNomalMode() : KeypadMode(FiveDigits()) {}

void CMenu5_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, 2, m_nQuestionType);
  if (m_nQuestionType == 0) {
    // The width is both the number in the sentence and the answer, because the rectangle's height
    // spans the gap between the parallels. The picture stays the same for every width from 3 to 7.
    m_nAnswerNumber = random.Inclusive(3, 7);
    return;
  }
  // One index picks both the angle's name and its size. For kind 1, index 2 asks about 「う」 and
  // expects 120.
  m_nSeconeQuestionType = random.Inclusive(0, 3);
  m_nAnswerNumber = (m_nQuestionType == 1 ? drills::menu05_1::kType2AnswerNumberList
                                          : drills::menu05_1::kType3AnswerNumberList)[m_nSeconeQuestionType];
}

void CMenu5_1ContentsSceneNomalMode::WriteQuestion() {
  if (engine::SceneObject* figures = Object().GetChildAt({1})) drills::ShowOnlyChild(*figures, m_nQuestionType, 3);
  // The same token takes a width for kind 0 and an angle's name otherwise. Kind 0 does not read
  // m_nSeconeQuestionType, which may still hold the value of an earlier question.
  const std::string number =
      m_nQuestionType == 0 ? drills::Plain(m_nAnswerNumber) : drills::menu05_1::kAiueo[m_nSeconeQuestionType];
  drills::SetTextAt(Object(), {0, 0},
                    drills::FillTokens(drills::menu05_1::kParallelTemplates[m_nQuestionType], {{"1Num1", number}}));
  drills::SetTextAt(Object(), {2, 2}, m_nQuestionType == 0 ? "cm" : "度");
}

std::string CMenu5_1ContentsSceneNomalMode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }

CMenu5_1ContentsSceneDifficult1Mode::CMenu5_1ContentsSceneDifficult1Mode() : KeypadMode(FiveDigits()) {}

void CMenu5_1ContentsSceneDifficult1Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_bIsHeikousihenkei = random.Inclusive(0, 1) == 1;
  // The ranges do not overlap, so a change between parallelogram and rhombus cannot repeat the
  // previous figure.
  m_nQuestionType = m_bIsHeikousihenkei ? drills::DrawAvoiding(random, 0, 3, m_nQuestionType)
                                        : drills::DrawAvoiding(random, 4, 6, m_nQuestionType);
  const int q = random.Inclusive(0, 3);
  // Figure 5 with q = 3 gives row 23, the angle う of a rhombus, answer 110.
  m_nSecondQuestionType = 4 * m_nQuestionType + q;
  m_nAnswerNumber = drills::menu05_1::kParallelogramQuestions[m_nSecondQuestionType].answer;
}

void CMenu5_1ContentsSceneDifficult1Mode::WriteQuestion() {
  if (engine::SceneObject* figures = Object().GetChildAt({1})) drills::ShowOnlyChild(*figures, m_nQuestionType, 7);
  drills::SetTextAt(Object(), {0, 0}, drills::menu05_1::kParallelogramQuestions[m_nSecondQuestionType].text);
  // The remainder recovers q: 0 and 1 ask for a length, 2 and 3 for an angle. A row placed out of
  // this pattern would get the wrong unit.
  drills::SetTextAt(Object(), {2, 2}, m_nSecondQuestionType % 4 >= 2 ? "度" : "cm");
}

std::string CMenu5_1ContentsSceneDifficult1Mode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }
