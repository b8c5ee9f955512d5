/*
 * Asks for the size of an angle, either of a fixed picture or as the one missing from a straight
 * line or a full turn. Each question first draws a figure number different from the last one, then
 * its numbers; WriteQuestion shows that figure's child and, in the second mode, lays out its
 * sectors, rays and texts from the stored angles. The given angles and the answer always add up to
 * 180 or 360, so the answer text needs no further calculation. Missing scene children are skipped.
 */
#include "drills/geometry/menu03_1/angle_size_modes.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/figure_sketch.h"
#include "drills/common/number_forms.h"
#include "drills/geometry/menu03_1/angle_figures.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace {

// In the order of FixedAngles, since the same index picks the picture and the answer.
constexpr int kFixedAngleSizes[] = {90, 180, 360, 180, 60};

drills::KeypadShape AngleShape() {
  return {.cells = 1, .cap = {3}, .redAnswer = false, .swap = {.controlsBack = 0.2f}, .eraseDrawingAtHint = true};
}

std::string Degrees(int angle) { return drills::Plain(angle) + "°"; }

void SetFillAt(const engine::SceneObject& figure, int child, int angle) {
  // The fill is a share of the full circle, so 90 degrees gives 0.25.
  if (engine::SceneObject* o = figure.GetChildAt({child}))
    if (auto* image = o->GetComponent<engine::Image>()) image->SetFillAmount(angle / 360.0f);
}

void TurnAt(const engine::SceneObject& figure, int child, int degrees) {
  if (engine::SceneObject* o = figure.GetChildAt({child})) o->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
}

// A given angle's text, in the middle of its sector: as far out as the figure's other labels, or
// further where the sector is too narrow for its letters (a 20° on a line).
void WriteAngleAt(const engine::SceneObject& figure, int child, int angle, float from) {
  engine::SceneObject* o = figure.GetChildAt({child});
  if (!o) return;
  const std::string text = Degrees(angle);
  drills::SetTextAt(figure, {child}, text);
  const float fontSize = o->GetComponent<engine::Text>() ? o->GetComponent<engine::Text>()->FontSize() : 30;
  const float sweep = static_cast<float>(angle);
  // The radius only ever grows from the common one, so wide sectors keep their texts on one
  // circle.
  const float r = std::max(drills::menu03_1::kAngleLabelRadius,
                           drills::ClearOfArms(from, sweep, drills::LabelHalfSize(text, fontSize), 4));
  ui::Place(*o, drills::Polar({0, 0}, r, from + sweep / 2));
}

}  // namespace

CMenu3_1ContentsSceneDifficult1Mode::CMenu3_1ContentsSceneDifficult1Mode() : KeypadMode(AngleShape()) {}

void CMenu3_1ContentsSceneDifficult1Mode::BuildLists() {
  m_nAnswerList.assign(std::begin(kFixedAngleSizes), std::end(kFixedAngleSizes));
}

void CMenu3_1ContentsSceneDifficult1Mode::CrateQuestion() {
  m_nQuestionType = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nQuestionType);
  // DestoryObject empties the list, so an index beyond its end falls back to the constant table.
  m_nAnswer = m_nQuestionType < static_cast<int>(m_nAnswerList.size()) ? m_nAnswerList[m_nQuestionType]
                                                                       : kFixedAngleSizes[m_nQuestionType];
}

void CMenu3_1ContentsSceneDifficult1Mode::WriteQuestion() {
  if (engine::SceneObject* pictures = Object().GetChildAt({1})) drills::ShowOnlyChild(*pictures, m_nQuestionType, 5);
}

std::string CMenu3_1ContentsSceneDifficult1Mode::AnswerText(int) const { return drills::Plain(m_nAnswer); }

CMenu3_1ContentsSceneDifficult2Mode::CMenu3_1ContentsSceneDifficult2Mode() : KeypadMode(AngleShape()) {}

void CMenu3_1ContentsSceneDifficult2Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nQuestionType = drills::DrawAvoiding(random, 0, 2, m_nQuestionType);
  constexpr int kLow[] = {4, 6, 8}, kHigh[] = {13, 11, 15};
  // The answer is a multiple of 10: 40 to 130, 60 to 110 or 80 to 150, by figure. These bounds
  // keep the given angles below positive.
  const int x = 10 * random.Inclusive(kLow[m_nQuestionType], kHigh[m_nQuestionType]);
  m_nAnswerKakudo = x;
  switch (m_nQuestionType) {
    case 0:
      m_nFirst = 180 - x;
      m_nSecond = 0;
      break;
    case 1:
      // Near half of the rest, in steps of 5: x = 110 leaves 70, so the first angle is 20 to 45
      // and the second 50 to 25.
      m_nFirst = (180 - x) / 2 + 5 * random.Inclusive(-3, 2);
      m_nSecond = 180 - x - m_nFirst;
      break;
    default:
      // The offset of at most 20 keeps both given angles under 180: x = 80 gives 120 to 160 each.
      m_nFirst = (360 - x) / 2 + 10 * random.Inclusive(-2, 2);
      m_nSecond = 360 - x - m_nFirst;
      break;
  }
}

void CMenu3_1ContentsSceneDifficult2Mode::WriteQuestion() {
  engine::SceneObject* figures = Object().GetChildAt({1});
  if (!figures) return;
  drills::ShowOnlyChild(*figures, m_nQuestionType, 3);
  engine::SceneObject* f = figures->GetChildAt({m_nQuestionType});
  if (!f) return;
  const int x = m_nAnswerKakudo, a = m_nFirst, b = m_nSecond;
  switch (m_nQuestionType) {
    case 0:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, x);
      // A ray points up at rotation 0, hence the - 90: for x = 70 it turns by -20 to stand at 70
      // degrees, and the given 110 fills the rest up to 180.
      TurnAt(*f, 2, x - 90);
      WriteAngleAt(*f, 4, a, static_cast<float>(x));
      break;
    case 1:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, b);
      // Counter-clockwise from 0 come b, x and a. With a = 40, b = 60 and x = 80, the rays stand
      // at 60 and 140, and the text of a is centred at 160.
      SetFillAt(*f, 2, x);
      TurnAt(*f, 2, b);
      TurnAt(*f, 3, b + x - 90);
      TurnAt(*f, 4, b - 90);
      WriteAngleAt(*f, 6, a, static_cast<float>(180 - a));
      WriteAngleAt(*f, 7, b, 0);
      break;
    default:
      SetFillAt(*f, 0, a);
      SetFillAt(*f, 1, b);
      // a ends at 180 and b starts there, so x fills the gap on the right. With a = 130, b = 110
      // and x = 120, the rays stand at 50 and -70, and the sector of x starts at -70.
      SetFillAt(*f, 2, x);
      TurnAt(*f, 2, b - 180);
      TurnAt(*f, 3, 90 - a);
      TurnAt(*f, 4, b - 270);
      WriteAngleAt(*f, 6, a, static_cast<float>(180 - a));
      WriteAngleAt(*f, 7, b, 180);
      break;
  }
}

std::string CMenu3_1ContentsSceneDifficult2Mode::AnswerText(int) const { return drills::Plain(m_nAnswerKakudo); }
