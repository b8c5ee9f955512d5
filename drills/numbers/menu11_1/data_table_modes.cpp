/*
 * Draws a two-way table of counts, shows it to the child as scattered shapes or survey sentences,
 * and judges the typed cells against it. In both levels CrateQuestion fills the answer rows
 * together with their totals, WriteQuestion puts the data on the panel, and Answer maps a cell
 * index in reading order back to a row and column. DataTableMode turns that number into text and
 * colours the entries by it, so the rows that CrateQuestion stored must stay as they are while a
 * question is being checked.
 */
#include "drills/numbers/menu11_1/data_table_modes.h"

#include <utility>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drills::menu11_1 {
namespace {

const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

// Cells from the table's child 1 on, each itself a text; the frame glides in 0.1 s keeping its
// size; a key stays in the selected cell; the selection stays across questions.
KeypadShape TableShape(int cells) {
  // Two digits hold every answer: the largest totals are 6 × 8 = 48 in level 1 and 4 × 19 = 76 in
  // level 2. MarkCells does the colouring, so the red answer is switched off here.
  return {.cells = cells,
          .cap = {2},
          .redAnswer = false,
          .frame = FrameMove::LocalXY,
          .selection = SelectionAtNewQuestion::Kept,
          .layout = {
              .firstChild = 1, .textOnCell = true, .frameSeconds = 0.1f, .frameResizes = false, .keyMovesOn = false}};
}

}  // namespace

DataTableMode::DataTableMode(int cells) : KeypadMode(TableShape(cells)), m_cells(cells) {}

std::string DataTableMode::AnswerText(int cell) const { return Plain(Answer(cell)); }

// Each entry is compared as a whole number with AnswerText of the same cell, and only its colour
// changes. Cells without a text component are skipped.
void DataTableMode::MarkCells() {
  for (int i = 0; i < m_cells; ++i)
    if (engine::Text* text = Cells().TextOf(i))
      text->SetColor(EntryMatches(AnswerCheck::WholeNumber, text->GetText(), AnswerText(i)) ? kBlack : kRed);
}

void DataTableMode::SetHintShown(bool shown) {
  if (shown) {
    MarkCells();
    return;
  }
  // Red left by the last check must go, since the same text objects serve the next question.
  for (int i = 0; i < m_cells; ++i)
    if (engine::Text* text = Cells().TextOf(i)) text->SetColor(kBlack);
}

}  // namespace drills::menu11_1

namespace {

// In the order of the table's columns, since WriteQuestion picks a picture by code % 3.
constexpr const char* kShapePictures[] = {"Object/shape_tranangle", "Object/shape_rect", "Object/shape_circle"};
constexpr int kShapeKinds = 3, kColours = 2;

}  // namespace

// Three rows of zeros and 50 empty places: CrateQuestion and WriteQuestion return early unless the
// lists have these sizes.
void CMenu11_1ContentsSceneEasyMode::BuildLists() {
  m_sprList.assign(std::begin(kShapePictures), std::end(kShapePictures));
  m_nAnswerList.assign(3, {});
  m_nMondaiList.assign(kPlaces, -1);
}

// The answers of the question last shown stay until the next start rebuilds them, so a check
// pending over the return is judged against what the child saw.
void CMenu11_1ContentsSceneEasyMode::DestoryObject() {
  m_sprList.clear();
  m_nMondaiList.clear();
}

// Only the six inner counts are drawn, the totals follow from them. Red 4, 5, 6 gives 15 and blue
// 8, 7, 4 gives 19, so the last row becomes 12, 12, 10, 34.
void CMenu11_1ContentsSceneEasyMode::CrateQuestion() {
  if (m_nAnswerList.size() != 3 || m_nMondaiList.size() != kPlaces) return;  // left behind by DestoryObject
  drills::DrillRandom& random = QuestionRandom();
  // The totals row is built by adding, so it must start from zero or the last question's sums
  // would stay in it.
  m_nAnswerList[2] = {};
  for (int row = 0; row < kColours; ++row) {
    m_nAnswerList[row][3] = 0;
    for (int column = 0; column < kShapeKinds; ++column) {
      m_nAnswerList[row][column] = random.Inclusive(4, 8);
      m_nAnswerList[row][3] += m_nAnswerList[row][column];
    }
    // Runs over column 3 too, after the row's own total is complete, which yields the grand total.
    for (int column = 0; column < 4; ++column) m_nAnswerList[2][column] += m_nAnswerList[row][column];
  }
  m_nMondaiList.assign(kPlaces, -1);
  // At most 6 × 8 = 48 shapes are laid, so place stays within the 50 and at least two places
  // remain −1.
  int place = 0;
  for (int code = 0; code < kColours * kShapeKinds; ++code)
    for (int n = 0; n < m_nAnswerList[code / 3][code % 3]; ++n) m_nMondaiList[place++] = code;
  // Shuffles from the end, swapping each place with one at or before it; the empty places are
  // mixed in as well.
  for (int i = kPlaces - 1; i >= 1; --i) std::swap(m_nMondaiList[i], m_nMondaiList[random.Inclusive(0, i)]);
}

void CMenu11_1ContentsSceneEasyMode::WriteQuestion() {
  engine::SceneObject* places = Object().GetChildAt({1});
  if (!places || m_nMondaiList.size() != kPlaces || m_sprList.size() != kShapeKinds) return;
  for (int i = 0; i < kPlaces; ++i) {
    engine::SceneObject* place = places->Child(i);
    if (!place) return;
    const int code = m_nMondaiList[i];
    // An empty place is hidden by zero scale; the scale is set back to 1 for a filled one because
    // it may have been empty in the previous question.
    place->SetLocalScale(code < 0 ? engine::Vec3{0, 0, 0} : engine::Vec3{1, 1, 1});
    if (code < 0) continue;
    if (auto* image = place->GetComponent<engine::Image>()) {
      image->SetSprite(m_sprList[code % 3]);
      // Codes 0..2 are the red row and 3..5 the blue one: code 4 is a blue rectangle.
      image->SetColor(code < 3 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1});
    }
  }
}

// Cell 7 is row 1, column 3, the blue total. A row past the list gives 0.
int CMenu11_1ContentsSceneEasyMode::Answer(int cell) const {
  const int row = cell / 4, column = cell % 4;
  return row >= 0 && row < static_cast<int>(m_nAnswerList.size()) ? m_nAnswerList[row][column] : 0;
}

// "理解" and "とろろ" stand as the children have always read them.
CMenu11_1ContentsSceneNomalMode::CMenu11_1ContentsSceneNomalMode()
    : DataTableMode(9),
      m_strBaseMondai1("クラスで、1Str1と2Str2が好き、きらいを調べたとろろ、次の結果となりました。"),
      m_strBaseMondai2(
          "・1Str1と2Str2が両方とも好きな人：1Num1人\r\n・1Str1が好きで2Str2がきらいな人：2Num2人\r\n・1Str1がきらいで2"
          "Str2が"
          "好きな人：3Num3人\r\n・1Str1と2Str2が両方ともきらいな人：4Num4人\r\n"),
      m_strMondaiList{{{"算数", "理解"}, {"体育", "音楽"}, {"漢字", "社会"}, {"パン", "コメ"}}} {}

void CMenu11_1ContentsSceneNomalMode::OnStart() {
  DataTableMode::OnStart();
  // −1 lies outside the pair indices 0..3, so no pair counts as the previous one after a start.
  m_nMondaiType = -1;
}

// Row 0 likes the first subject and row 1 does not; column 0 likes the second and column 1 does
// not. With 12, 15 and 11, 18 the rows are 12, 15, 27, then 11, 18, 29, then 23, 33, 56.
void CMenu11_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // Rows are appended, so without this Answer would go on reading the old first three.
  m_nMondaiNumberList.clear();
  m_nMondaiType = drills::DrawAvoiding(random, 0, static_cast<int>(m_strMondaiList.size()) - 1, m_nMondaiType);
  const int a = random.Inclusive(10, 19), b = random.Inclusive(10, 19);
  const int c = random.Inclusive(10, 19), d = random.Inclusive(10, 19);
  m_nMondaiNumberList.push_back({a, b, a + b});
  m_nMondaiNumberList.push_back({c, d, c + d});
  m_nMondaiNumberList.push_back({a + c, b + d, a + b + c + d});
  m_nTotalObjectCount = a + b + c + d;
}

// Reads rows 0 and 1 by index, so CrateQuestion must have filled the list first.
void CMenu11_1ContentsSceneNomalMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const auto& pair = m_strMondaiList[m_nMondaiType >= 0 && m_nMondaiType < 4 ? m_nMondaiType : 0];
  drills::SetTextAt(panel, {0, 0}, drills::FillTokens(m_strBaseMondai1, {{"1Str1", pair[0]}, {"2Str2", pair[1]}}));
  const auto& row = m_nMondaiNumberList;
  drills::SetTextAt(panel, {1, 0},
                    drills::FillTokens(m_strBaseMondai2, {{"1Str1", pair[0]},
                                                          {"2Str2", pair[1]},
                                                          {"1Num1", drills::Plain(row[0][0])},
                                                          {"2Num2", drills::Plain(row[0][1])},
                                                          {"3Num3", drills::Plain(row[1][0])},
                                                          {"4Num4", drills::Plain(row[1][1])}}));
  drills::SetTextAt(panel, {2, 0, 0}, pair[0]);
  drills::SetTextAt(panel, {2, 0, 1}, pair[1]);
}

// Cell 5 is row 1, column 2: everyone who dislikes the first subject.
int CMenu11_1ContentsSceneNomalMode::Answer(int cell) const {
  const int row = cell / 3, column = cell % 3;
  return row >= 0 && row < static_cast<int>(m_nMondaiNumberList.size()) ? m_nMondaiNumberList[row][column] : 0;
}
