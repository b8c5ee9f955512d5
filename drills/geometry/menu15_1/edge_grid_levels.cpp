/*
 * Runs levels 5 and 6 of unit 15_1: picking a cuboid's edges, and giving a marker's place on a
 * grid. The modes draw a question, write it to the panel and judge or supply the answer; the
 * button tables turn button names into edge or field numbers; the builders lay out the panels.
 * Position ties them together: modes reach nodes by child index, so a builder's order of creation
 * matters, and a button's entry in its table gives the number the mode works with. Each mode keeps
 * its last draw, which the next draw avoids.
 */
#include "drills/geometry/menu15_1/edge_grid_levels.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/number_forms.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"

namespace drills::menu15_1 {

// The index is m_nMondaiNumber, which picks both the text and the answer. Each answer must stay
// ascending, since CheckAnswer compares it element by element with a list gathered in ascending
// order.
const std::array<EdgeQuestion, 4> kEdgeQuestions = {{
    {"辺HGに<color=#0000ff>垂直</color>な辺はどこですか。", {5, 6, 8, 10}},
    {"辺HGに<color=#ff0000>平行</color>な辺はどこですか。", {1, 3, 11}},
    {"面「あ」に<color=#0000ff>垂直</color>な辺はどこですか。", {0, 2, 8, 10}},
    {"面「あ」に<color=#ff0000>平行</color>な辺はどこですか。", {1, 5, 6, 9}},
}};

}  // namespace drills::menu15_1

using drills::menu15_1::kEdgeQuestions;

// Clearing first keeps the list at four entries if it is built again. WriteQuestion and
// CheckAnswer read the table itself, not this list.
void CMenu15_1ContentsSceneDifficult2Mode::BuildLists() {
  m_strMondaiList.clear();
  for (const auto& q : kEdgeQuestions) m_strMondaiList.push_back(q.text);
}

// The bounds 0 and 3 are the first and last index of kEdgeQuestions, so a question added to the
// table needs a higher bound here. The last question is passed in as the one to avoid.
void CMenu15_1ContentsSceneDifficult2Mode::CrateQuestion() {
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 3, m_nMondaiNumber);
}

void CMenu15_1ContentsSceneDifficult2Mode::WriteQuestion() {
  drills::SetTextAt(Object(), {0, 0}, kEdgeQuestions[m_nMondaiNumber].text);
}

// Resets colour and selection together; clearing only one would leave an edge looking selected
// while CheckAnswer ignores it, or the reverse.
void CMenu15_1ContentsSceneDifficult2Mode::StartEntry() {
  for (int i = 0; i < 12; ++i) {
    Colour(i, false);
    m_nSelectLIst[i] = 0;
  }
}

void CMenu15_1ContentsSceneDifficult2Mode::ShowControls(bool answering) {
  drills::SetTextAt(Object(), {3, 0}, answering ? "かくにん" : "つぎへ");
}

// Paints only and leaves m_nSelectLIst alone, which lets ShowAnswer colour edges without selecting
// them. On is a green button with white text, off a white one with black text. A missing button,
// image or label is skipped.
void CMenu15_1ContentsSceneDifficult2Mode::Colour(int button, bool on) {
  engine::SceneObject* edge = Object().GetChildAt({2, button});
  if (!edge) return;
  if (auto* image = edge->GetComponent<engine::Image>())
    image->SetColor(on ? engine::Color::Bytes(0, 104, 53) : engine::Color{1, 1, 1, 1});
  if (engine::SceneObject* label = edge->Child(0))
    if (auto* text = label->GetComponent<engine::Text>()) text->SetColor(on ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

// Flips one edge, so pressing edge 4 twice takes its entry from 0 to 1 and back to 0. The range
// check comes before the array is indexed, and other numbers change nothing.
void CMenu15_1ContentsSceneDifficult2Mode::ChangeButtonColor(int nButtonNumber) {
  if (nButtonNumber < 0 || nButtonNumber >= 12) return;
  const bool on = m_nSelectLIst[nButtonNumber] != 1;
  m_nSelectLIst[nButtonNumber] = on ? 1 : 0;
  Colour(nButtonNumber, on);
}

// Gathering by index makes the order of presses irrelevant: 11, 1, 3 becomes {1, 3, 11} and
// matches question 1. An extra or a missing edge makes the lists differ, and with nothing selected
// the list is empty, which matches no question.
bool CMenu15_1ContentsSceneDifficult2Mode::CheckAnswer() const {
  std::vector<int> selected;
  for (int i = 0; i < 12; ++i)
    if (m_nSelectLIst[i] == 1) selected.push_back(i);
  return selected == kEdgeQuestions[m_nMondaiNumber].answer;
}

// StartEntry first wipes the child's selection, wrong edges included; the answer's edges are then
// only painted, so m_nSelectLIst stays all zero.
void CMenu15_1ContentsSceneDifficult2Mode::ShowAnswer() {
  StartEntry();
  for (int i : kEdgeQuestions[m_nMondaiNumber].answer) Colour(i, true);
}

namespace {

// 横 (0) and たて (1): a digit replaces the field's one and selects the other field.
constexpr drills::CellEntry kFields[] = {{{0}, 1}, {{0}, 0}};

}  // namespace

// The two cells are the fields of kFields, 横 first. From 横, typing 3 and then 2 gives 横 3 and たて 2
// and returns to 横. With the selection kept, a child who stopped after one digit begins the next
// question on たて.
CMenu15_1ContentsSceneDifficult3Mode::CMenu15_1ContentsSceneDifficult3Mode()
    : KeypadMode({.cells = 2,
                  .cap = {0},
                  .redAnswer = true,
                  .swap = {.controlsBack = 0.1f, .controlsHideDelay = 0, .nextShowDelay = 0, .nextHide = 0.1f},
                  .frame = drills::FrameMove::LocalXY,
                  .entry = {0, kFields},
                  .selection = drills::SelectionAtNewQuestion::Kept}) {}

// Each coordinate avoids its own last value, so a new marker differs from the old one in both. The
// members start at 0, outside both ranges, so the first draw has nothing to avoid.
void CMenu15_1ContentsSceneDifficult3Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nYokoPosition = drills::DrawAvoiding(random, 1, 5, m_nYokoPosition);
  m_nTatePosition = drills::DrawAvoiding(random, 1, 4, m_nTatePosition);
}

// Grid steps are 70 apart and value 0 lies at -175 on both axes. 横 3 and たて 2 put the marker at
// (35, -35); the largest values, 5 and 4, put it at (175, 105).
void CMenu15_1ContentsSceneDifficult3Mode::WriteQuestion() {
  if (engine::SceneObject* marker = Object().GetChildAt({1, 0, 12}))
    marker->SetLocalPosition({70.0f * m_nYokoPosition - 175, 70.0f * m_nTatePosition - 175, 1});
}

// Cell numbers follow kFields: 0 is 横, and any other number gives たて.
std::string CMenu15_1ContentsSceneDifficult3Mode::AnswerText(int cell) const {
  return drills::Plain(cell == 0 ? m_nYokoPosition : m_nTatePosition);
}

namespace drills::menu15_1 {
namespace {

// The number beside a name is one lower than the name's own: "AnswerText1" is edge 0. It indexes
// m_nSelectLIst, the children of Edges and the answers in kEdgeQuestions alike.
constexpr CellSelector kEdges[] = {{"AnswerText1", 0}, {"AnswerText2", 1},   {"AnswerText3", 2},
                                   {"AnswerText4", 3}, {"AnswerText5", 4},   {"AnswerText6", 5},
                                   {"AnswerText7", 6}, {"AnswerText8", 7},   {"AnswerText9", 8},
                                   {"AnswerText10", 9}, {"AnswerText11", 10}, {"AnswerText12", 11}};
constexpr CellSelector kFieldSelectors[] = {{"YokoText", 0}, {"TateText", 1}};

}  // namespace

// The third wrong check brings the hint, which is when the answer's edges are coloured.
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({15, 1, 5}, {.selectors = kEdges, .choice = {.checks = true, .hintAtWrong = 3}});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({15, 1, 6}, {.selectors = kFieldSelectors, .confirmRestsUnderHint = true});

// Head, Figure, Edges and check button are made in this order to become children 0 to 3, the paths
// used by WriteQuestion, Colour and ShowControls. There is no frame, as each edge shows its own
// state by colour.
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult2Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 34, 80, 450);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(MakeCuboidPicture(world, figure), {0, 270});
  engine::SceneObject& edges = ui::MakeNode(world, *parts.panel, "Edges");
  ui::Place(edges, {0, -90});
  for (int i = 0; i < 12; ++i) {
    // Four columns and three rows, filled from the top left: edge 0 is at (-225, 100), edge 5 at
    // (-75, 0) and edge 11 at (225, -100). i / 4 is an integer division and gives the row.
    const engine::Vec2 at{(i % 4 - 1.5f) * 150, 100.0f - (i / 4) * 100};
    parts.buttons.push_back(&MakeChoice(world, edges, kEdges[i].name, "辺" + kEdgeButtons[i], 36, at, {136, 84}));
  }
  BuildCheckButton(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu15_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

// Figure must be child 1 with the grid as its child 0, because WriteQuestion looks for the marker
// at 1/0/12.
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult3Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 32, 90, 450, "●の位置を、\n横とたての数で表しましょう。");
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(MakePositionGrid(world, figure), {0, 235});
  engine::SceneObject& fields = ui::MakeNode(world, *parts.panel, "Answers");
  const engine::Vec2 yoko{-110, -120}, tate{190, -120};
  engine::SceneObject& yokoField = MakeAnswerCell(world, fields, "YokoText", yoko, {110, 104});
  engine::SceneObject& tateField = MakeAnswerCell(world, fields, "TateText", tate, {110, 104});
  parts.buttons.push_back(&yokoField);
  parts.buttons.push_back(&tateField);
  // Made after the two fields and before the labels, so it is child 2 of Answers; it starts on 横.
  MakeFrame(world, fields, yoko, {110, 104});
  MakeFigureText(world, fields, "YokoLabel", 36, {80, 60}, {yoko.x - 100, yoko.y})
      .GetComponent<engine::Text>()
      ->SetText("横");
  MakeFigureText(world, fields, "TateLabel", 36, {90, 60}, {tate.x - 105, tate.y})
      .GetComponent<engine::Text>()
      ->SetText("たて");
  BuildControls(world, parts, kDifficult3Buttons, {.keysHideWithHint = true});
  EquipPanel<CMenu15_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}

}  // namespace drills::menu15_1
