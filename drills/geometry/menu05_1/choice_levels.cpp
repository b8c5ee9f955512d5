/*
 * Runs and lays out two five-choice levels: finding the line perpendicular to a named one, and
 * naming the quadrilateral that fits a definition. Each CrateQuestion sets m_nAnswerNumber and
 * writes the question straight into the panel by child path. The builders at the end must
 * therefore create nodes in exactly the order those paths expect, with empty "Free" nodes filling
 * the gaps. The selector tables tie each button's name to its choice number, 0 to 4.
 */
#include "drills/geometry/menu05_1/choice_levels.h"

#include <algorithm>
#include <string>

#include "drills/common/answer_mark.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu05_1/line_figures.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace {

const engine::Color kGrey = engine::Color::Bytes(50, 50, 50);
const engine::Color kRed = engine::Color::Bytes(255, 0, 0);
const engine::Color kBlue = engine::Color::Bytes(0, 0, 255);

// Group 0 holds the five candidates and group 1 the four named lines; the last 0 is the bar inside
// the line's node. Null when the path or the image is missing, which callers skip.
engine::Image* LineAt(const engine::SceneObject& panel, int group, int i) {
  engine::SceneObject* o = panel.GetChildAt({1, group, i, 0});
  return o ? o->GetComponent<engine::Image>() : nullptr;
}

// Fisher-Yates: the last open place swaps with a random one up to and including itself, then the
// range shrinks by one. A count below 2 changes nothing.
void Shuffle(drills::DrillRandom& random, int* list, int count) {
  for (int n = count; n >= 2; --n) std::swap(list[random.Inclusive(0, n - 1)], list[n - 1]);
}

// The mark is child 6 of the choices: five buttons, the frame, then the mark, as EndChoices leaves
// them.
void PlayMark(const engine::SceneObject& panel, bool bMaru) {
  if (engine::SceneObject* mark = panel.GetChildAt({2, 6})) drills::MaruBatuAnimationStart(*mark, bMaru);
}

}  // namespace

CMenu5_1ContentsSceneEasyMode::CMenu5_1ContentsSceneEasyMode()
    : ChoiceMode({.choices = 5, .firstChoice = -1, .nextCaption = "つきへ"}) {}

// The lists hold tilts in degrees, and the sign marks the answer: -d is put once into each list.
// Candidate bars are upright and named bars level before tilting, so equal tilts make a right
// angle; with d = 10 both lie at -10° and are perpendicular. The other tilts are not negative, so
// just one candidate fits the asked line.
void CMenu5_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  const auto& base = drills::menu05_1::kBaseList;
  std::copy(base.begin(), base.end(), m_nTateList.begin());
  const int d = base[random.Inclusive(1, 3)];
  m_nTateList[4] = -d;
  m_nYokolist[0] = -d;
  Shuffle(random, m_nTateList.data(), 5);
  // Place 0 already holds -d, so the positive tilts fill the list from 1. A tilt of 0 is passed
  // over and gets no partner among the named lines.
  int next = 1;
  for (int i = 0; i < 5; ++i) {
    if (m_nTateList[i] < 0)
      m_nAnswerNumber = i;
    else if (m_nTateList[i] > 0)
      m_nYokolist[next++] = m_nTateList[i];
  }
  Shuffle(random, m_nYokolist.data(), 4);
  // The asked line's index is known only after this second shuffle.
  for (int i = 0; i < 4; ++i)
    if (m_nYokolist[i] < 0) m_nQuestionNumber = i;

  drills::SetTextAt(Object(), {0, 0},
                    std::string("「") + drills::menu05_1::kKakikuke[m_nQuestionNumber] +
                        "」の直線にすいちょくな直線は、どれですか。");
  for (int i = 0; i < 5; ++i)
    if (engine::Image* line = LineAt(Object(), 0, i)) {
      // Size and colour are reset as well as the tilt, because the last question may have left a
      // chosen bar wide and red.
      line->Object().SetSizeDelta({5, 460});
      line->Object().SetLocalEulerAngles({0, 0, static_cast<float>(m_nTateList[i])});
      line->SetColor(kGrey);
    }
  for (int i = 0; i < 4; ++i)
    if (engine::Image* line = LineAt(Object(), 1, i)) {
      line->Object().SetLocalEulerAngles({0, 0, static_cast<float>(m_nYokolist[i])});
      line->SetColor(kGrey);
    }
  // Has to follow the loop above, which paints every named line grey.
  if (engine::Image* asked = LineAt(Object(), 1, m_nQuestionNumber)) {
    asked->Object().SetSizeDelta({520, 7});
    asked->SetColor(kBlue);
  }
}

void CMenu5_1ContentsSceneEasyMode::SetSelectNumber(int nNumber) {
  ChoiceMode::SetSelectNumber(nNumber);
  // A negative number stands for no choice and leaves the bars as they are; CrateQuestion is what
  // turns them grey again.
  if (nNumber >= 0) SetSelectBar(nNumber);
}

// Goes over all five bars, so the one chosen before returns to 5 wide and grey.
void CMenu5_1ContentsSceneEasyMode::SetSelectBar(int nNumber) {
  for (int i = 0; i < 5; ++i)
    if (engine::Image* line = LineAt(Object(), 0, i)) {
      const bool chosen = i == nNumber;
      line->Object().SetSizeDelta({chosen ? 7.0f : 5.0f, 460});
      line->SetColor(chosen ? kRed : kGrey);
    }
}

void CMenu5_1ContentsSceneEasyMode::MaruBatuAnimationStart(bool bMaru) { PlayMark(Object(), bMaru); }

namespace drills::menu05_1 {

// The index is the answer number, so the order must match the quadrilaterals and the labels in
// BuildDifficultModePanel: square, rectangle, rhombus, parallelogram, trapezoid.
const std::array<const char*, 5> kDefinitions = {
    "全ての角が直角で、全ての辺の長さが等しい四角形", "向かい合う辺は長さが等しく、平行である。4つの角が直角な四角形",
    "4つの辺の長さが全て等しい四角形", "2組の対辺がそれぞれ平行な四角形", "向かい合った1組の辺が平行な四角形"};

}  // namespace drills::menu05_1

CMenu5_1ContentsSceneDifficultMode::CMenu5_1ContentsSceneDifficultMode() : ChoiceMode({.choices = 5}) {}

void CMenu5_1ContentsSceneDifficultMode::CrateQuestion() {
  m_nAnswerNumber = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nAnswerNumber);
  drills::SetTextAt(Object(), {1, 0}, drills::menu05_1::kDefinitions[m_nAnswerNumber]);
  // Shapes are children 1 to 5, after the definition at 0, and are shown by scale. For answer 2,
  // child 3 gets scale 1 and the others 0.
  for (int k = 0; k < 5; ++k) drills::SetScaleAt(Object(), {1, k + 1}, k == m_nAnswerNumber ? 1 : 0);
  // The hint's name is copied from the right choice's own label, so the two cannot differ.
  // SetHintShown governs whether it is seen.
  drills::SetTextAt(Object(), {1, 7}, drills::TextAt(Object(), {2, m_nAnswerNumber, 1}));
}

void CMenu5_1ContentsSceneDifficultMode::SetHintShown(bool shown) { drills::SetScaleAt(Object(), {1, 7}, shown ? 1 : 0); }

void CMenu5_1ContentsSceneDifficultMode::MaruBatuAnimationStart(bool bMaru) { PlayMark(Object(), bMaru); }

namespace drills::menu05_1 {
namespace {

constexpr CellSelector kCandidates[] = {
    {"AButton", 0}, {"IButton", 1}, {"UButton", 2}, {"EButton", 3}, {"OButton", 4}};
constexpr CellSelector kNames[] = {
    {"1Answer", 0}, {"2Answer", 1}, {"3Answer", 2}, {"4Answer", 3}, {"5Answer", 4}};
constexpr ChoiceCheck kMarkedCheck = {.checks = true, .hintAtWrong = 3};
constexpr float kChoicesY = -150, kLatticeY = 170;
const engine::Color kChoiceColour = engine::Color::Bytes(232, 241, 255);

// The choices' row (child 2) ends with the frame and the mark.
void EndChoices(engine::Engine& world, engine::SceneObject& choices, engine::Vec2 firstAt, engine::Vec2 size) {
  MakeFrame(world, choices, firstAt, size);
  // Starts with alpha 0, so it is invisible until PlayMark animates it.
  engine::SceneObject& mark = ui::MakePicture(world, choices, "Mark", {180, 180}, {1, 1, 1, 0}, kMaruPicture);
  ui::Place(mark, {0, 100});
}

}  // namespace

const DrillButtonSpec kEasyButtons =
    LevelButtons({5, 1, 1}, {.selectors = kCandidates,
                             .choice = {.checks = true, .hintAtWrong = 3, .warningShake = 0.1f}});
const DrillButtonSpec kDifficultButtons = LevelButtons({5, 1, 3}, {.selectors = kNames, .choice = kMarkedCheck});

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& panel = *parts.panel;
  // No question text is passed, since CrateQuestion writes it with the asked line's name.
  geometry::MakeQuestionHead(world, panel, 34, 90, 460);

  engine::SceneObject& lattice = ui::MakeNode(world, panel, "Lattice");
  ui::Place(lattice, {0, kLatticeY});
  engine::SceneObject& candidates = ui::MakeNode(world, lattice, "Tate");
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& line = ui::MakeNode(world, candidates, "Line" + std::to_string(i));
    ui::Place(line, {-200.0f + 100 * i, 0});
    MakeRule(world, line, "Bar", {0, 0}, {5, 460}, kGrey);
  }
  engine::SceneObject& references = ui::MakeNode(world, lattice, "Yoko");
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& line = ui::MakeNode(world, references, "Line" + std::to_string(i));
    ui::Place(line, {0, 150.0f - 100 * i});
    // Only the bar is tilted, not its parent, so the name beside it stays upright and in place.
    MakeRule(world, line, "Bar", {0, 0}, {520, 7}, kGrey);
    MakeLabel(world, line, {"Name", 30, {44, 44}}, kKakikuke[i], {-288, 0});
  }

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  const char* captions[] = {"ア", "イ", "ウ", "エ", "オ"};
  // The buttons use the same x as the candidates, -200 to 200 in steps of 100, so each stands
  // under its own line.
  for (int i = 0; i < 5; ++i)
    parts.buttons.push_back(
        &MakeChoice(world, choices, kCandidates[i].name, captions[i], 44, {-200.0f + 100 * i, 0}, {90, 90}));
  EndChoices(world, choices, {-200, 0}, {90, 90});
  BuildCheckButton(world, parts, kEasyButtons);
  EquipPanel<CMenu5_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterLinePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  // Holds index 0, where the other level has its question head, so that the figure is child 1 and
  // the choices child 2.
  ui::MakeNode(world, panel, "Free");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, Sentence("Definition", 34, {620, 100}), "", {0, 440});
  // All five shapes share one spot; CrateQuestion leaves one of them visible.
  for (int k = 0; k < 5; ++k) ui::Place(MakeQuadrilateral(world, figure, k), {0, 230});
  // Holds index 6, which keeps the hint's name at 7.
  ui::MakeNode(world, figure, "Free");
  MakeLabel(world, figure, {"Name", 40, {400, 60}}, "", {0, 70}, engine::Color::Bytes(230, 60, 50));

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  const char* labels[] = {"正方形", "長方形", "ひし形", "平行四辺形", "台形"};
  const engine::Vec2 at[] = {{-200, 60}, {0, 60}, {200, 60}, {-100, -60}, {100, -60}};
  for (int k = 0; k < 5; ++k) {
    engine::SceneObject& choice =
        ui::MakeImage(world, choices, kNames[k].name, {190, 100}, kChoiceColour, "Object/rounded_rect");
    ui::Place(choice, at[k]);
    // Holds index 0 so that the label is child 1, where CrateQuestion reads the name.
    ui::MakeNode(world, choice, "Free");
    // The third label has five full-width characters: at size 40 they need 200, more than the
    // button's 190, while at 34 they take 170.
    ui::MakeLabel(world, choice, "Text", labels[k], k == 3 ? 34 : 40, ui::kTextColour);
    parts.buttons.push_back(&choice);
  }
  EndChoices(world, choices, at[0], {190, 100});
  BuildCheckButton(world, parts, kDifficultButtons);
  EquipPanel<CMenu5_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu05_1
