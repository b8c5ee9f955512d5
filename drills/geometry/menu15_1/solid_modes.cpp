/*
 * Holds the question tables of the first four solids levels and the mode classes that ask them. In
 * a choice level CrateQuestion draws a question number, sets the answer index and updates the
 * panel at once. In a keypad level it only draws the state; WriteQuestion then shows it and
 * AnswerText works out the expected digits from the same members, so neither may run before the
 * draw. The box and net figures are already in the panel and are found by child path.
 */
#include "drills/geometry/menu15_1/solid_modes.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "shell/ui_kit.h"

namespace drills::menu15_1 {

// The first number indexes kNamingChoices, the second picks the box's scale. The first two rows
// share answer 0, since a box with two square faces is still a 直方体; the part questions use the
// cube.
const std::array<NamingQuestion, 7> kNamingQuestions = {{
    {"下の図形のように長方形だけで囲まれた形をなんというのかえらびましょう。", 0, 0},
    {"下の図形のように長方形と正方形で囲まれた形をなんというのかえらびましょう。", 0, 1},
    {"下の図形のように正方形だけで囲まれた形をなんというのかえらびましょう。", 1, 2},
    {"下の図形のように青い数字の部分をなんというのかえらびましょう。", 2, 2},
    {"下の図形のように黒い点の部分をなんというのかえらびましょう。", 3, 2},
    {"下の図形のように赤い線の部分をなんというのかえらびましょう。", 4, 2},
    {"直方体や立方体は、まわりが平らな面で囲まれています。平らな面のことをなんというのかえらびましょう。", 5, 2},
}};
const std::array<const char*, 6> kNamingChoices = {"直方体", "立方体", "面", "頂点", "辺", "平面"};

// The order is tied to FeatureAnswer: 0 to 2 ask for counts, 3 and 4 for groups of equal faces or
// edges. "1Num1" is the token that WriteQuestion replaces with the shape's name.
const std::array<const char*, 5> kFeatureTemplates = {
    "1Num1の面（めん）の数はいくつでしょう？", "1Num1の辺（へん）の数はいくつでしょう？",
    "1Num1の頂点（ちょうてん）の数はいくつでしょう？", "1Num1は形も大きさも同じ面は何組ありますか。",
    "1Num1は長さの等しい辺は何組ありますか。"};

// The answers follow from the point numbers in CuboidNet. Points ④ and ⑥ both lie 1.5 cm from ⑤,
// on edges that close together, so ④ meets ⑥. In an edge question the answer is the missing end:
// ⑥⑦ falls on ③④, so 4 is typed.
const std::array<FoldingQuestion, 7> kFoldingQuestions = {{
    {"直方体の展開図を組み立てます。点④と重なる点はどれですか。", 6},
    {"直方体の展開図を組み立てます。点⑪と重なる点はどれですか。", 9},
    {"直方体の展開図を組み立てます。点⑦と重なる点は点①とあとどれですか。", 3},
    {"直方体の展開図を組み立てます。点⑧と重なる点は点⑫とあとどれですか。", 14},
    {"直方体の展開図を組み立てます。辺⑥⑦と重なる辺は辺③とあとどれですか。", 4},
    {"直方体の展開図を組み立てます。辺⑧⑨と重なる辺は辺⑪とあとどれですか。", 12},
    {"直方体の展開図を組み立てます。辺⑦⑧と重なる辺は辺①とあとどれですか。", 14},
}};

int FeatureAnswer(int n, bool cube) {
  // Faces, edges and vertices number the same in both shapes, so only the groups depend on the
  // shape: a cube has one group, a cuboid of three different sides has three. This test must come
  // before the table is read.
  if (n >= 3) return cube ? 1 : 3;
  return kFeatureAnswers[n];
}

namespace {

// Levels 2 and 4: two digits, and the answering keys and the next button trade places together.
KeypadShape TwoDigits() {
  // Two digits are enough: the largest answers are 12 at level 2 and 14 at level 4.
  return {.cells = 1,
          .cap = {2},
          .redAnswer = true,
          .swap = {.controlsBack = 0.1f, .controlsHideDelay = 0, .nextShowDelay = 0, .nextHide = 0.1f}};
}

}  // namespace
}  // namespace drills::menu15_1

using namespace drills::menu15_1;

// Nothing chosen is -1 because 0 is a real answer here.
CMenu15_1ContentsSceneEasyMode::CMenu15_1ContentsSceneEasyMode()
    : ChoiceMode({.choices = 6, .firstChoice = -1, .noChoice = drills::NoChoiceFrame::Hidden}) {}

void CMenu15_1ContentsSceneEasyMode::BuildLists() {
  m_strMondaiList.clear();
  for (const NamingQuestion& q : kNamingQuestions) m_strMondaiList.push_back(q.text);
}

void CMenu15_1ContentsSceneEasyMode::DestoryObject() {
  m_strMondaiList.clear();
  // SpinBox's turn has no end of its own, so leaving the level has to stop it. StopBox accepts the
  // null of an absent box.
  StopBox(Object().GetChildAt({1, 0}));
}

void CMenu15_1ContentsSceneEasyMode::CrateQuestion() {
  // 6 is the last index of kNamingQuestions and must follow its length. The number shown last is
  // passed in so that it is not drawn again.
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 6, m_nMondaiNumber);
  const NamingQuestion& q = kNamingQuestions[m_nMondaiNumber];
  m_nAnswerNumber = q.answer;
  m_nMondaiType = q.shape;
  drills::SetTextAt(Object(), {0, 0}, q.text);
  if (engine::SceneObject* box = Object().GetChildAt({1, 0}))
    SpinBox(*box, q.shape == 0 ? kCuboidScale : q.shape == 1 ? kTwoSquareScale : kCubeScale);
}

CMenu15_1ContentsSceneNomalMode::CMenu15_1ContentsSceneNomalMode() : KeypadMode(TwoDigits()) {}

void CMenu15_1ContentsSceneNomalMode::BuildLists() {
  m_strMondaiList.assign(kFeatureTemplates.begin(), kFeatureTemplates.end());
  m_nAnswerList.assign(kFeatureAnswers.begin(), kFeatureAnswers.end());
}

void CMenu15_1ContentsSceneNomalMode::DestoryObject() {
  m_strMondaiList.clear();
  m_nAnswerList.clear();
  StopBox(Object().GetChildAt({1, 0}));
}

void CMenu15_1ContentsSceneNomalMode::CrateQuestion() {
  // The shape flips before the question is written, so the first one, starting from false, is
  // about the cube.
  m_bShapeType = !m_bShapeType;
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nMondaiNumber);
}

void CMenu15_1ContentsSceneNomalMode::WriteQuestion() {
  const char* shape = m_bShapeType ? "<color=#ff0000>立方体</color>" : "<color=#ff0000>直方体</color>";
  drills::SetTextAt(Object(), {0, 0}, drills::FillTokens(kFeatureTemplates[m_nMondaiNumber], {{"1Num1", shape}}));
  // The scale with two square faces is left out on purpose of the answers: such a box has only two
  // groups of equal faces, while FeatureAnswer gives 3 for a cuboid.
  if (engine::SceneObject* box = Object().GetChildAt({1, 0})) SpinBox(*box, m_bShapeType ? kCubeScale : kCuboidScale);
}

std::string CMenu15_1ContentsSceneNomalMode::AnswerText(int) const {
  return drills::Plain(FeatureAnswer(m_nMondaiNumber, m_bShapeType));
}

CMenu15_1ContentsSceneDifficultMode::CMenu15_1ContentsSceneDifficultMode()
    : ChoiceMode({.choices = 2,
                  .frame = drills::FrameMove::WorldXY,
                  .firstChoice = -1,
                  .noChoice = drills::NoChoiceFrame::Hidden}) {}

void CMenu15_1ContentsSceneDifficultMode::BuildLists() { m_nAnswerList.assign(kNetAnswers.begin(), kNetAnswers.end()); }

void CMenu15_1ContentsSceneDifficultMode::CrateQuestion() {
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nMondaiNumber);
  m_nAnswerNumber = kNetAnswers[m_nMondaiNumber];
  // The children of the nets node must stand in the order of CubeNets, as the number drawn picks
  // both the net and its answer; 5 is the count of nets.
  if (engine::SceneObject* nets = Object().GetChildAt({1, 0})) drills::ShowOnlyChild(*nets, m_nMondaiNumber, 5);
}

CMenu15_1ContentsSceneDifficult1Mode::CMenu15_1ContentsSceneDifficult1Mode() : KeypadMode(TwoDigits()) {}

void CMenu15_1ContentsSceneDifficult1Mode::BuildLists() {
  m_strMondaiList.clear();
  m_nAnswerList.clear();
  for (const FoldingQuestion& q : kFoldingQuestions) {
    m_strMondaiList.push_back(q.text);
    m_nAnswerList.push_back(q.answer);
  }
}

void CMenu15_1ContentsSceneDifficult1Mode::DestoryObject() {
  m_strMondaiList.clear();
  m_nAnswerList.clear();
}

void CMenu15_1ContentsSceneDifficult1Mode::CrateQuestion() {
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 6, m_nMondaiNumber);
}

void CMenu15_1ContentsSceneDifficult1Mode::WriteQuestion() {
  drills::SetTextAt(Object(), {0, 0}, kFoldingQuestions[m_nMondaiNumber].text);
}

std::string CMenu15_1ContentsSceneDifficult1Mode::AnswerText(int) const {
  // The answer is compared as plain digits, "6" and not "⑥".
  return drills::Plain(kFoldingQuestions[m_nMondaiNumber].answer);
}
