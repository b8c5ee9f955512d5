/*
 * Makes the questions of the three keypad levels, writes them into the panel and supplies the
 * answer text. A mode overrides steps of KeypadMode: CrateQuestion draws the numbers and keeps
 * them in members, and WriteQuestion and AnswerText read those members, so a question has to be
 * drawn before it is written. Levels 1 and 2 fall back on constant tables when their lists have
 * been cleared. In level 3 the sides must fit the relations built into the outlines of
 * area_figures.cpp.
 */
#include "drills/geometry/menu10_1/area_modes.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "engine/ui/image.h"

namespace drills::menu10_1 {
namespace {

// Four digits cover the answers of all three levels; the largest is 375, from level 3's figure 5
// with k = 5.
KeypadShape FourDigits() { return {.cells = 1, .cap = {4}, .redAnswer = true}; }

// The hint lines of each figure, "L0" to "L5" standing for its sides.
constexpr const char* kHintLines[6][3] = {
    {"式1:(L0×L5) + (L2×L3)", "式2:(L0×L1) - (L3×L4)", nullptr},
    {"式1:(L1×L2) + ((L1 - L4)×L5) + (L1×L3)", "式2:(L0×(L1 - L4)) + (L2×L4) + (L3×L4)", "式3:(L0×L1) - (L4×L5)"},
    {"式1:(L0×L1) + ((L0 - (L2+L5)) ×L3) + (L0×L4)", "式2:(L0×(L1+L3+L4)) - (L2×L3) - (L5×L3)", nullptr},
    {"式1:(L0×L1) + ((L3×L2) - (L4×L5))", "式2:(L3×(L2-L5)) + (L5×(L3-L4)) + (L0×L1)", nullptr},
    {"式1:(L4×L5)+((L3+L5+L0)×L2) + (L1×L5)", "式2:((L3+L5+L0)×(L4+L2+L1)) - (L2×L3+L4×L0+L1×L3+L1×L0)", nullptr},
    {"式1:(L4×L5) + (L2×L1)", "式2:(L0×L1) - (L3×L4)", nullptr},
};

}  // namespace

// The index is the question type. Types 0 and 1 ask for an area, 2 and 3 for a length, and the
// tests for "<= 1" below depend on that order. Number 3 is the area in each text that uses it.
const std::array<const char*, 4> kAreaTemplates = {
    "たてが1Num1cm、横が2Num2の長方形の面積は、 何cm²ですか。", "一辺が1Num1cmの正方形の面積は、 何cm²ですか。",
    "面積が3Num3㎝²の長方形をかこうと思います。横の長さを1Num1㎝にすると、たての長さを何㎝にすればよいでしょうか。",
    "面積が3Num3cm²の正方形があります。この正方形の1辺の長さは、 何㎝ですか。"};

std::string CompositeHint(int t, const Sides& sides) {
  std::string hint;
  for (const char* line : kHintLines[t]) {
    // A null entry ends the list of a figure with fewer than three ways.
    if (!line) break;
    // The break goes between lines, so the text neither starts nor ends with one.
    if (!hint.empty()) hint += "\r\n";
    hint += FillTokens(line, {{"L0", Plain(sides[0])},
                              {"L1", Plain(sides[1])},
                              {"L2", Plain(sides[2])},
                              {"L3", Plain(sides[3])},
                              {"L4", Plain(sides[4])},
                              {"L5", Plain(sides[5])}});
  }
  return hint;
}

}  // namespace drills::menu10_1

using drills::menu10_1::kSquareCounts;

CMenu10_1ContentsSceneEasyMode::CMenu10_1ContentsSceneEasyMode() : KeypadMode(drills::menu10_1::FourDigits()) {}

void CMenu10_1ContentsSceneEasyMode::BuildLists() {
  m_sprList.clear();
  for (int i = 0; i < 15; ++i) m_sprList.push_back(drills::menu10_1::MensekiPicture(i));
  m_nAnswerList.assign(std::begin(kSquareCounts), std::end(kSquareCounts));
}

void CMenu10_1ContentsSceneEasyMode::DestoryObject() {
  m_sprList.clear();
  m_nAnswerList.clear();
}

void CMenu10_1ContentsSceneEasyMode::CrateQuestion() {
  // Passes the last index along so that it is not drawn again. The answer comes from the constant
  // table, not from m_nAnswerList, so it doesn't depend on the list being filled.
  m_nQuestionNumber = drills::DrawAvoiding(QuestionRandom(), 0, 14, m_nQuestionNumber);
  m_nAnswer = kSquareCounts[m_nQuestionNumber];
}

void CMenu10_1ContentsSceneEasyMode::WriteQuestion() {
  // After DestoryObject the list is empty, so the index fails the size test and the name is built
  // directly. Without that test the lookup would run past the end.
  if (engine::SceneObject* picture = Object().GetChildAt({1, 0, 0}))
    if (auto* image = picture->GetComponent<engine::Image>())
      image->SetSprite(m_nQuestionNumber < static_cast<int>(m_sprList.size())
                           ? m_sprList[m_nQuestionNumber]
                           : drills::menu10_1::MensekiPicture(m_nQuestionNumber));
}

std::string CMenu10_1ContentsSceneEasyMode::AnswerText(int) const { return drills::Plain(m_nAnswer); }

CMenu10_1ContentsSceneNomalMode::CMenu10_1ContentsSceneNomalMode() : KeypadMode(drills::menu10_1::FourDigits()) {}

void CMenu10_1ContentsSceneNomalMode::StartMode() {
  // No template has the number -1, so the first draw rules none out. The reset comes before the
  // base class starts, ahead of any question made there.
  m_nQuestionType = -1;
  KeypadMode::StartMode();
}

void CMenu10_1ContentsSceneNomalMode::BuildLists() {
  m_strQuestionList.assign(drills::menu10_1::kAreaTemplates.begin(), drills::menu10_1::kAreaTemplates.end());
}

void CMenu10_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, 3, m_nQuestionType);
  // The ranges 6 to 9 and 2 to 5 don't meet, so a rectangle never turns out to be a square. The
  // area is multiplied from the sides, so a question that asks for a side has a whole answer: 8
  // and 3 give 24, and 24 with 8 asks for 3.
  if (m_nQuestionType == 0 || m_nQuestionType == 2) {
    m_nNumber1 = drills::DrawAvoiding(random, 6, 9, m_nNumber1);
    m_nNumber2 = drills::DrawAvoiding(random, 2, 5, m_nNumber2);
    m_nNumber3 = m_nNumber1 * m_nNumber2;
  } else {
    m_nNumber1 = drills::DrawAvoiding(random, 3, 9, m_nNumber1);
    // Number 2 follows number 1 so that all three numbers describe the same square.
    m_nNumber2 = m_nNumber1;
    m_nNumber3 = m_nNumber1 * m_nNumber1;
  }
}

void CMenu10_1ContentsSceneNomalMode::WriteQuestion() {
  const std::string text = m_nQuestionType < static_cast<int>(m_strQuestionList.size())
                               ? m_strQuestionList[m_nQuestionType]
                               : drills::menu10_1::kAreaTemplates[m_nQuestionType];
  drills::SetTextAt(Object(), {0, 0}, drills::Fill(text, drills::kNumTokens, m_nNumber1, m_nNumber2, m_nNumber3));
  SetMondai();
}

void CMenu10_1ContentsSceneNomalMode::SetMondai() {
  engine::SceneObject* figures = Object().GetChildAt({1, 0});
  if (!figures) return;
  // The four figures share one place in the panel, so the others are hidden before this one is
  // filled in.
  drills::ShowOnlyChild(*figures, m_nQuestionType, 4);
  engine::SceneObject* figure = figures->Child(m_nQuestionType);
  if (!figure) return;
  const auto label = [&](int child, int number) {
    drills::SetTextAt(*figure, {child}, "<size=48>" + drills::Plain(number) + "</size>cm");
  };
  const bool rectangle = m_nQuestionType == 0 || m_nQuestionType == 2;
  switch (m_nQuestionType) {
    // The child numbers follow the order in which MakeRectangleFigure adds its labels for the same
    // type.
    case 0: label(0, m_nNumber1), label(1, m_nNumber2); break;
    case 1: label(0, m_nNumber1); break;
    case 2: label(1, m_nNumber1), label(2, m_nNumber3); break;
    default: label(1, m_nNumber3); break;
  }
  drills::SetTextAt(Object(), {1, 1, 0}, rectangle ? "長方形の面積=たて×横 または 横×たて" : "正方形の面積=1辺×1辺");
  drills::SetTextAt(Object(), {2, 1}, m_nQuestionType <= 1 ? "cm²" : "cm");
}

std::string CMenu10_1ContentsSceneNomalMode::AnswerText(int) const {
  // Type 2 gives the area and number 1, which leaves number 2; type 3 gives the area of a square,
  // which leaves its side.
  return drills::Plain(m_nQuestionType <= 1 ? m_nNumber3 : m_nQuestionType == 2 ? m_nNumber2 : m_nNumber1);
}

CMenu10_1ContentsSceneDifficultMode::CMenu10_1ContentsSceneDifficultMode()
    : KeypadMode(drills::menu10_1::FourDigits()) {}

void CMenu10_1ContentsSceneDifficultMode::StartMode() {
  m_nQuestionType = -1;
  KeypadMode::StartMode();
}

void CMenu10_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nNumberList.clear();
  // In cases 1 to 5 the sides are drawnWith of the same figure times one factor, so the fixed
  // picture stays in proportion. Figure 0 draws b and c separately, so its proportions can differ
  // from the picture.
  m_nQuestionType = drills::DrawAvoiding(random, 0, 5, m_nQuestionType);
  drills::menu10_1::Sides L{};
  switch (m_nQuestionType) {
    case 0: {
      const int b = random.Inclusive(2, 4), c = random.Inclusive(5, 7);
      // b = 3 and c = 5 give the sides {8, 8, 3, 5, 5, 3} and the area 8 × 3 + 5 × 3 = 39, the
      // same as 8 × 8 - 5 × 5.
      L = {b + c, b + c, b, c, c, b};
      m_nAnswerNumber = L[0] * L[5] + L[3] * L[2];
      break;
    }
    case 1: {
      const int k = random.Inclusive(3, 5);
      L = {4 * k, 4 * k, k, k, 3 * k, 2 * k};
      // The notch is taken off the full square: k = 3 gives 12 × 12 - 9 × 6 = 90.
      m_nAnswerNumber = L[0] * L[1] - L[4] * L[5];
      break;
    }
    case 2: {
      const int k = random.Inclusive(3, 5);
      L = {4 * k, k, k, k, 2 * k, k};
      // The middle band is shortened at both ends: k = 3 gives 36 + 3 × (12 - 3 - 3) + 72 = 126.
      m_nAnswerNumber = L[0] * L[1] + L[3] * (L[0] - L[2] - L[5]) + L[4] * L[0];
      break;
    }
    case 3: {
      const int k = random.Inclusive(3, 5);
      L = {4 * k, 2 * k, 2 * k, 3 * k, k, k};
      m_nAnswerNumber = L[0] * L[1] + L[3] * L[2] - L[4] * L[5];
      break;
    }
    case 4: {
      const int m = random.Inclusive(2, 5);
      L = {2 * m, 2 * m, m, m, m, m};
      // Column above the bar, the whole bar, column below it: m = 2 gives 4 + 16 + 8 = 28.
      m_nAnswerNumber = L[4] * L[5] + (L[3] + L[5] + L[0]) * L[2] + L[5] * L[1];
      break;
    }
    default: {
      const int k = random.Inclusive(3, 5);
      L = {4 * k, 4 * k, 3 * k, k, k, 3 * k};
      m_nAnswerNumber = L[4] * L[5] + L[1] * L[2];
      break;
    }
  }
  m_nNumberList.assign(L.begin(), L.end());
}

void CMenu10_1ContentsSceneDifficultMode::WriteQuestion() { SetMondai(); }

void CMenu10_1ContentsSceneDifficultMode::SetMondai() {
  engine::SceneObject* figures = Object().GetChildAt({1, 0});
  // DestoryObject empties the list, and then the panel keeps its last texts instead of reading
  // past the end.
  if (!figures || m_nNumberList.size() != 6) return;
  drills::ShowOnlyChild(*figures, m_nQuestionType, 6);
  engine::SceneObject* figure = figures->Child(m_nQuestionType);
  drills::menu10_1::Sides sides{};
  for (int i = 0; i < 6; ++i) {
    sides[i] = m_nNumberList[i];
    // Child 0 is the outline, so the labels start at 1. The side is stored even when the figure or
    // label is absent, as the hint below needs all six.
    if (figure && i + 1 < figure->ChildCount()) drills::SetTextAt(*figure, {i + 1}, drills::Plain(sides[i]) + "cm");
  }
  drills::SetTextAt(Object(), {1, 1, 0}, drills::menu10_1::CompositeHint(m_nQuestionType, sides));
}

void CMenu10_1ContentsSceneDifficultMode::SetHintShown(bool shown) {
  // Scaling to 0 hides the whole group and leaves the hint text of the current question in place.
  drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

std::string CMenu10_1ContentsSceneDifficultMode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }
