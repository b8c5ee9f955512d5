/*
 * Builds one reading question at a time from a line graph: ten temperatures are drawn around a
 * fixed daily curve, then a question type, and both go to the panel. BuildLists must run first,
 * since CrateQuestion derives the temperatures from its lists and stores the type, hour index and
 * answer that WriteQuestion shows. The peak keeps one fixed index, so neither question about the
 * highest temperature has to search for it.
 */
#include "drills/numbers/menu02_1/temperature_graph_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/list_at.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"
#include "drills/numbers/menu02_1/graph_points.h"

namespace {

using drills::menu02_1::kHours;
// The peak, 30, leads the next highest value, 28, by 2. With 0 or 1 added at the peak and at most
// 1 elsewhere, the closest case is 30 against 29, so the highest hour stays unique.
constexpr int kBaseTemperatures[kHours] = {16, 18, 20, 22, 26, 30, 28, 26, 24, 22};
// Indexed by m_nType; only the first text holds a token to fill.
constexpr const char* kQuestionTexts[] = {"1Number1時の気温は、何度でしょうか。",
                                          "気温が一番高いときの気温は、何度でしょうか。",
                                          "気温が一番高いときの時刻は、何時でしょうか。"};
// 1 in the afternoon: where the highest temperature always is.
constexpr int kHighest = 5;
constexpr int kTemperatureOfHour = 0, kHighestTime = 2;

// Drawn so that the base temperature rises by 0 or 1 at 8 o'clock and at 1 o'clock and moves by
// at most 1 elsewhere: nothing reaches 30 but 1 o'clock, nothing falls below 16.
int Offset(drills::DrillRandom& random, int k) {
  return k == 0 || k == kHighest ? random.Inclusive(0, 1) : random.Inclusive(-1, 1);
}

}  // namespace

// One entry of up to two digits; the input panel is child 4 and the next button child 5, the
// input panel coming back in 0.2 s; the hint erases the drawing.
CMenu2_1ContentsSceneEasyMode::CMenu2_1ContentsSceneEasyMode()
    : KeypadMode({.cells = 1,
                  .cap = {2},
                  .redAnswer = true,
                  .swap = {.controlsBack = 0.2f, .controls = 4, .next = 5},
                  .eraseDrawingAtHint = true,
                  .answerGroup = 3}) {}

void CMenu2_1ContentsSceneEasyMode::BuildLists() {
  if (engine::SceneObject* container = Object().GetChildAt({1, 0, 0}))
    drills::menu02_1::ShowLine(*container, kHours, true);
  m_nTimeList.assign(std::begin(drills::menu02_1::kHourNames), std::end(drills::menu02_1::kHourNames));
  m_nBaseTempList.assign(std::begin(kBaseTemperatures), std::end(kBaseTemperatures));
  m_nTempList.clear();
  m_strQuestionTextList.assign(std::begin(kQuestionTexts), std::end(kQuestionTexts));
}

void CMenu2_1ContentsSceneEasyMode::DestoryObject() {
  m_nBaseTempList.clear();
  m_nTempList.clear();
  m_nTimeList.clear();
  if (engine::SceneObject* container = Object().GetChildAt({1, 0, 0}))
    drills::menu02_1::ShowLine(*container, kHours, false);
}

// Takes hours of the 12-hour clock, with 12 as noon. Numbers off the graph, such as 0, 6, 7 or 13,
// give an empty word.
std::string CMenu2_1ContentsSceneEasyMode::GetGozeGogo(int nNumber) const {
  if (nNumber >= 1 && nNumber <= 5) return "午後";
  if (nNumber >= 8 && nNumber <= 11) return "午前";
  if (nNumber == 12) return "午後";
  return "";
}

void CMenu2_1ContentsSceneEasyMode::SetGozenGogo(int nNumber) {
  drills::SetTextAt(Object(), {3, 1}, GetGozeGogo(nNumber));
}

// Type 0 takes its answer at a drawn hour. Type 1 reads the drawn temperature at the peak, 30 or
// 31, and type 2 the hour there, 1.
void CMenu2_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nTempList.clear();
  for (int k = 0; k < static_cast<int>(m_nBaseTempList.size()); ++k)
    m_nTempList.push_back(m_nBaseTempList[k] + Offset(random, k));
  m_nType = drills::DrawAvoiding(random, 0, 2, m_nType);
  if (m_nType == kTemperatureOfHour) {
    m_nQuestionNumber = random.Inclusive(0, kHours - 1);
    m_nAnswerNumber = drills::ListAt(m_nTempList, m_nQuestionNumber, 0);
  } else {
    m_nQuestionNumber = kHighest;
    m_nAnswerNumber =
        m_nType == kHighestTime ? drills::ListAt(m_nTimeList, kHighest, 1) : drills::ListAt(m_nTempList, kHighest, 0);
  }
}

void CMenu2_1ContentsSceneEasyMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const std::string question = drills::ListAt<std::string>(m_strQuestionTextList, m_nType, "");
  if (m_nType == kTemperatureOfHour) {
    // Hour index 3 is 11, so the question opens with 午前11時.
    const int hour = drills::ListAt(m_nTimeList, m_nQuestionNumber, 0);
    drills::SetTextAt(panel, {2, 0},
                      GetGozeGogo(hour) + drills::FillTokens(question, {{"1Number1", drills::Plain(hour)}}));
  } else {
    drills::SetTextAt(panel, {2, 0}, question);
  }
  // Clears the word that a typed hour or the hint left from the question before.
  drills::SetTextAt(panel, {3, 1}, "");
  drills::SetTextAt(panel, {3, 2}, m_nType == kHighestTime ? "時" : "度");
  SetGraph();
}

void CMenu2_1ContentsSceneEasyMode::SetGraph() {
  engine::SceneObject* container = Object().GetChildAt({1, 0, 0});
  if (!container) return;
  for (int k = 0; k < kHours && k < static_cast<int>(m_nTempList.size()); ++k)
    drills::menu02_1::PlacePoint(*container, kHours, k, drills::menu02_1::DayY(m_nTempList[k]));
}

void CMenu2_1ContentsSceneEasyMode::SetAnswerText(const std::string& strNumber) {
  // The base call comes first because the word follows the entry as it stands after the key:
  // typing 1 gives 午後, and a following 0 makes it 10 and 午前.
  KeypadMode::SetAnswerText(strNumber);
  if (m_nType == kHighestTime) SetGozenGogo(drills::ParseNumber(drills::TextAt(Object(), {3, 0, 0})).value_or(0));
}

void CMenu2_1ContentsSceneEasyMode::SetHintShown(bool shown) {
  // The hour asked for is always 1, hence the fixed argument.
  if (shown && m_nType == kHighestTime) SetGozenGogo(1);
}

std::string CMenu2_1ContentsSceneEasyMode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }
