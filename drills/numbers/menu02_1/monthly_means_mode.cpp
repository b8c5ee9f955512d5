/*
 * Runs a round of plotting: a drawn year index picks one row of the temperature tables, the row is
 * written out as labels, and the child's key presses raise or lower one entry per month. The entry
 * lists are what gets checked; the points on the graph only mirror them, so whatever resets one
 * must reset the other. The tables and lists have to be built before a question is written or a
 * step taken. Holding a key works as a chain of short tweens, each one's end asking for the next
 * while the hold flag stands.
 */
#include "drills/numbers/menu02_1/monthly_means_mode.h"

#include <algorithm>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/numbers/menu02_1/graph_points.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace drills::menu02_1 {
namespace {

// Row i of both tables is the year 2010 + i, so index 3 is 2013. A new year needs a row in each
// table and a higher kYears.
constexpr int kYears = 7, kFirstYear = 2010;
// An entry counts degrees from 5 °C, the graph's lowest.
constexpr int kLowestDegree = 5;
// Entry 26 puts a point at 26 × 15 − 196 = 194, the graph's top rule.
constexpr int kHighestEntry = 26;  // 31 °C
constexpr float kStepSeconds = 0.1f, kFrameSeconds = 0.2f, kSelectorSeconds = 0.1f;
// The release ends the hold this much later.
constexpr float kReleaseSeconds = 0.15f;

// Columns run from January. Values must stay within 5 to 31, the range an entry can reach, or that
// month could not be answered.
constexpr std::array<std::array<int, kMonths>, kYears> kTokyo = {{
    {7, 7, 9, 12, 19, 24, 28, 30, 25, 19, 14, 10},
    {5, 7, 8, 15, 19, 23, 27, 28, 25, 20, 15, 8},
    {5, 5, 9, 15, 20, 21, 26, 29, 26, 19, 13, 7},
    {6, 6, 12, 15, 20, 23, 27, 29, 25, 20, 14, 8},
    {6, 6, 10, 15, 20, 23, 27, 28, 23, 19, 14, 7},
    {6, 6, 10, 15, 21, 22, 26, 27, 23, 18, 14, 9},
    {6, 7, 10, 15, 20, 22, 25, 27, 24, 19, 11, 9},
}};
constexpr std::array<std::array<int, kMonths>, kYears> kSydney = {{
    {24, 24, 23, 20, 16, 13, 13, 14, 16, 18, 20, 22},
    {24, 24, 22, 19, 15, 14, 13, 15, 17, 18, 22, 20},
    {23, 23, 21, 20, 16, 14, 13, 14, 17, 19, 21, 23},
    {24, 23, 23, 19, 16, 15, 15, 16, 20, 20, 21, 23},
    {24, 23, 23, 20, 18, 15, 14, 14, 17, 20, 22, 23},
    {24, 24, 23, 19, 17, 14, 13, 14, 16, 21, 22, 23},
    {24, 25, 23, 21, 18, 15, 14, 15, 17, 19, 22, 24},
}};

const engine::Color kTokyoSelected{1, 0, 0, 1};
const engine::Color kSydneySelected = engine::Color::Bytes(35, 127, 58);
const engine::Color kUnselected{1, 1, 1, 1};

void ColourSelector(const engine::SceneObject& panel, int child, engine::Color colour) {
  engine::SceneObject* selector = panel.GetChildAt({1, child});
  engine::Image* image = selector ? selector->GetComponent<engine::Image>() : nullptr;
  if (image) engine::Tween::ColorTo(*image, colour, kSelectorSeconds);
}

}  // namespace

engine::SceneObject* MonthlyMeansMode::Container(int line) const { return Object().GetChildAt({1, 0, line}); }

void MonthlyMeansMode::OnStart() {
  DrillMode::OnStart();
  m_bMouseDown = false;
  m_bSelectedTokyo = true;
}

// With one line the Sydney lists stay empty, so code that indexes them must first go by the
// level's line count.
void MonthlyMeansMode::BuildLists() {
  for (int line = 0; line < m_level->lines; ++line)
    if (engine::SceneObject* container = Container(line)) ShowLine(*container, kMonths, true);
  m_nTokyotemp.assign(kTokyo.begin(), kTokyo.end());
  m_nTAnswerNumberList.assign(kMonths, 0);
  if (m_level->lines > 1) {
    m_nSydneytemp.assign(kSydney.begin(), kSydney.end());
    m_nSAnswerNumberList.assign(kMonths, 0);
  }
  m_nSelectPostion = 0;
}

// The flag drops before the points stop, so a step that still completed would start no other.
void MonthlyMeansMode::StopHold() {
  m_bMouseDown = false;
  for (int line = 0; line < m_level->lines; ++line)
    if (engine::SceneObject* container = Container(line)) StopPoints(*container, kMonths);
}

void MonthlyMeansMode::DestoryObject() {
  StopHold();
  m_nTokyotemp.clear();
  m_nSydneytemp.clear();
  m_nTAnswerNumberList.clear();
  m_nSAnswerNumberList.clear();
  for (int line = 0; line < m_level->lines; ++line)
    if (engine::SceneObject* container = Container(line)) ShowLine(*container, kMonths, false);
}

void MonthlyMeansMode::CrateQuestion() { m_nType = DrawAvoiding(QuestionRandom(), 0, kYears - 1, m_nType); }

void MonthlyMeansMode::WriteQuestion() {
  SetTextAt(Object(), {0, 0}, Plain(kFirstYear + m_nType) + m_level->question);
  SetMonthData();
}

// Entries and points go back to 0 together, since SetGraph moves the points without touching the
// entries. Filling level 2's empty Sydney list does nothing.
void MonthlyMeansMode::StartEntry() {
  std::fill(m_nTAnswerNumberList.begin(), m_nTAnswerNumberList.end(), 0);
  std::fill(m_nSAnswerNumberList.begin(), m_nSAnswerNumberList.end(), 0);
  m_nSelectPostion = 0;
  MoveWaku();
  SetGraph(true);
  if (m_level->lines > 1) SetTosi(true);
}

void MonthlyMeansMode::ShowControls(bool answering) { SetTextAt(Object(), {4, 0}, answering ? "かくにん" : "つぎへ"); }

void MonthlyMeansMode::SetMonthData() {
  const engine::SceneObject& panel = Object();
  for (int line = 0; line < m_level->lines; ++line) {
    const YearTable& table = line == 0 ? m_nTokyotemp : m_nSydneytemp;
    if (m_nType < 0 || m_nType >= static_cast<int>(table.size())) continue;
    for (int m = 0; m < kMonths; ++m) {
      const std::string label = Plain(table[m_nType][m]) + m_level->degree;
      // Level 2's labels hang straight under the values node; level 3 has a row node for each city
      // between.
      if (m_level->lines == 1)
        SetTextAt(panel, {2, 0, m}, label);
      else
        SetTextAt(panel, {2, 0, line, m}, label);
    }
  }
}

// Movement ends first, or a running tween would carry its point away from the place set here. For
// the hint, Tokyo's 7 °C in January 2010 becomes entry 2 and y −166.
void MonthlyMeansMode::SetGraph(bool bInit) {
  StopHold();
  for (int line = 0; line < m_level->lines; ++line) {
    engine::SceneObject* container = Container(line);
    const YearTable& table = line == 0 ? m_nTokyotemp : m_nSydneytemp;
    if (!container) continue;
    for (int m = 0; m < kMonths; ++m) {
      const bool known = m_nType >= 0 && m_nType < static_cast<int>(table.size());
      const int entry = bInit || !known ? 0 : table[m_nType][m] - kLowestDegree;
      PlacePoint(*container, kMonths, m, YearY(entry + kLowestDegree));
    }
  }
}

bool MonthlyMeansMode::CheckAnswer() const {
  for (int line = 0; line < m_level->lines; ++line) {
    const YearTable& table = line == 0 ? m_nTokyotemp : m_nSydneytemp;
    const std::vector<int>& entries = line == 0 ? m_nTAnswerNumberList : m_nSAnswerNumberList;
    // A year out of range or a list already cleared counts as a wrong answer and is never indexed.
    if (m_nType < 0 || m_nType >= static_cast<int>(table.size()) || entries.size() != kMonths) return false;
    for (int m = 0; m < kMonths; ++m)
      if (entries[m] + kLowestDegree != table[m_nType][m]) return false;
  }
  return true;
}

void MonthlyMeansMode::SetTosi(bool bTokyo) {
  m_bSelectedTokyo = bTokyo;
  ColourSelector(Object(), 1, bTokyo ? kTokyoSelected : kUnselected);
  ColourSelector(Object(), 2, bTokyo ? kUnselected : kSydneySelected);
}

void MonthlyMeansMode::LevelKeyPressed(int action) {
  switch (action) {
    case kLeftKey: WakuButtonEvent(0); break;
    case kRightKey: WakuButtonEvent(1); break;
    case kUpKey:
    case kDownKey:
      // A second Up or Down during a hold is dropped, which keeps it to a single chain of steps.
      // The flag has to be set before the event, because Step refuses to move without it.
      if (m_bMouseDown) return;
      m_bMouseDown = true;
      WakuButtonEvent(action == kUpKey ? 2 : 3);
      break;
    case kTokyoKey: SetTosi(true); break;
    case kSydneyKey: SetTosi(false); break;
    default: break;
  }
}

// Steps go on chaining until the delay runs out: one ending 0.04 s after the release starts
// another, which ends at 0.14 s and starts a last one.
void MonthlyMeansMode::LevelKeyReleased(int, bool beforeItsAction) {
  // A tap let go before its action ran has had its one step: the hold ends with it.
  if (beforeItsAction) {
    m_bMouseDown = false;
    return;
  }
  // The engine's clock has no time scale, so this delay counts unscaled time.
  engine::Tween::DelayedCall(
      kReleaseSeconds, [this] { m_bMouseDown = false; }, *this);
}

void MonthlyMeansMode::WakuButtonEvent(int nEventNumber) {
  switch (nEventNumber) {
    // The frame stops at January and December instead of wrapping round.
    case 0: SetWakuPostion(std::max(m_nSelectPostion - 1, 0)); break;
    case 1: SetWakuPostion(std::min(m_nSelectPostion + 1, kMonths - 1)); break;
    case 2: Step(true); break;
    case 3: Step(false); break;
    default: break;
  }
}

void MonthlyMeansMode::SetWakuPostion(int nNumber) {
  m_nSelectPostion = std::clamp(nNumber, 0, kMonths - 1);
  MoveWaku();
}

// Tokyo's points serve for both lines, as the two containers share their columns. The earlier
// slide is killed so that quick presses don't leave two tweens pulling the frame.
void MonthlyMeansMode::MoveWaku() {
  engine::SceneObject* frame = Object().GetChildAt({3, 0});
  engine::SceneObject* container = Container(0);
  engine::SceneObject* point = container ? container->Child(m_nSelectPostion) : nullptr;
  if (!frame || !point) return;
  engine::Tween::KillTarget(*frame);
  engine::Tween::MoveX(*frame, point->Position().x, kFrameSeconds);
}

void MonthlyMeansMode::Step(bool up) {
  // The city selection counts only where there are two lines.
  const int line = m_level->lines > 1 && !m_bSelectedTokyo ? 1 : 0;
  std::vector<int>& entries = line == 0 ? m_nTAnswerNumberList : m_nSAnswerNumberList;
  const int month = m_nSelectPostion;
  engine::SceneObject* container = Container(line);
  engine::SceneObject* point = container ? container->Child(month) : nullptr;
  // Left behind by DestoryObject: the entries are gone and nothing moves.
  if (entries.size() != kMonths || !point) return;
  if (engine::Tween::IsTweening(*point) || !m_bMouseDown) return;
  int& v = entries[month];
  // The entry changes as the move starts, so a check made during the move already reads the new
  // value. At 0 or 26 it stays put.
  v = up ? std::min(v + 1, kHighestEntry) : std::max(v - 1, 0);
  const engine::Vec3 at = point->LocalPosition();
  // Going up from entry 2 gives 3, so the point moves to 3 × 15 − 196 = −151. Line and month are
  // captured by value: the vertex keeps following this point even if another month is chosen
  // meanwhile.
  engine::Tween::LocalMove(*point, {at.x, YearY(v + kLowestDegree), kPointZ}, kStepSeconds)
      .OnUpdate([this, line, month] {
        if (engine::SceneObject* c = Container(line)) FollowPoint(*c, kMonths, month);
      })
      .OnComplete([this, up] {
        if (m_bMouseDown) WakuButtonEvent(up ? 2 : 3);
      });
}

}  // namespace drills::menu02_1
