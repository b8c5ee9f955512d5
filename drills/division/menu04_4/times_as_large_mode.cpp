#include "drills/division/menu04_4/times_as_large_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"

namespace {

// "cｍ" has a full-width m, and template 4 its two ordinary blanks, as the children read them.
constexpr drills::WordProblem kMultipleProblems[] = {
    {"青いテープの長さは1Num1cｍ、赤いテープの長さは2Num2cｍです。青いテープの長さは赤いテープの長さの何倍でしょう。"},
    {"黄色いテープの長さは1Num1cｍ、青いテープの長さは2Num2cｍです。黄色いテープの長さは青いテープの長さの何倍でしょう"
     "。"},
    {"たなかくんが1Num1まいの色紙をやまだくんが2Num2まいを持っています。たなかくんのまいすうはやまだくんのまいすうの何"
     "倍でしょう。"},
    {"やまだくんが1Num1このおかしをたなかくんが2Num2こを持っています。やまだくんのおかしのかずはたなかくんが持っている"
     "おかしのかずの何倍でしょう。"},
    {"にわにひよこが2Num2ひきいました。今は1Num1ひきいます。今の ひよこの数ははじめ の何倍でしょう。"},
    {"一週間前の池にメダカが2Num2ひきいました。今日は1Num1ひきいます。今日のメダカの数は、一週間前の何倍でしょう。"},
};

// Template 0 asks in "kg" and answers in "Kg", as the children have always seen it.
constexpr drills::WordProblem kBaseProblems[] = {
    {"お父さんの体重はわたしの体重の2Num2倍で、お父さんの体重は1Num1kgです。わたしの体重は何kgでしょう。", "Kg"},
    {"メロンは1Num1円で、グレープフルーツのねだんの2Num2倍です。グレープフルーツのねだんはいくらでしょう。", "円"},
    {"スイカは1Num1円で、オレンジのねだんの2Num2倍です。オレンジのねだんはいくらでしょう。", "円"},
    {"たなかくんが1Num1まいの色紙をもっています。たなかくんはやまだくんの2Num2倍のまいすうを持っています。やまだくんは"
     "何まい持っているでしょう。",
     "まい"},
    {"今日池にメダカが1Num1匹いました。この数は一週間前の2Num2倍です。一週間前のメダカの数は何匹でしょう。", "匹"},
};
constexpr int kFirstRedrawnProblem = 2;
constexpr int kFirstPriceProblem = 1, kLastPriceProblem = 2;

// The tape is 500 wide with its left end at x -250; the marker stands at this height over it.
constexpr float kTapeWidth = 500, kTapeLeft = -250, kMarkerY = 107.4f;

constexpr drills::CellEntry kTensThenOnes[] = {{{0}, 1}, {{0}, 0}};

}  // namespace

namespace drills {

void TimesAsLargeMode::DrawProblem() {
  const int count = static_cast<int>(m_problems.size());
  m_nQuestioType = DrawAvoiding(QuestionRandom(), 0, count - 1, m_nQuestioType, kFirstRedrawnProblem);
}

void TimesAsLargeMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int t = m_nQuestioType, given = m_nRightNumber;
  SetTextAt(panel, {0, 0}, Fill(m_lists.Question(t), kNumTokens, m_nLeftNumber, given));
  const std::string unit = m_lists.Unit(t);
  if (!unit.empty()) SetTextAt(panel, {2, 3}, unit);
  engine::SceneObject* diagram = panel.GetChildAt({1, 0, 0});
  if (!diagram) return;
  SetTextAt(*diagram, {0, 0}, Plain(m_nLeftNumber));
  const float width = kTapeWidth / static_cast<float>(Multiple());
  if (engine::SceneObject* segment = diagram->GetChildAt({1})) segment->SetSizeDelta({width, 50});
  SetTextAt(*diagram, {1, 0}, Plain(Base()));
  if (engine::SceneObject* marker = diagram->GetChildAt({3}))
    marker->SetLocalPosition({width + kTapeLeft, kMarkerY, 0});
  SetTextAt(*diagram, {4}, Plain(m_nLeftNumber) + " ÷ " + Plain(given) + " ＝ " + Plain(m_nAnswerNumber));
}

void TimesAsLargeMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 0}, shown ? 1 : 0); }

}  // namespace drills

// One cell: every key replaces what it holds.
CMenu4_4ContentsSceneEasyMode::CMenu4_4ContentsSceneEasyMode() : TimesAsLargeMode({1, {0}, false}, kMultipleProblems) {}

void CMenu4_4ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nRightNumber = drills::DrawAvoiding(random, 5, 9, m_nRightNumber);
  m_nAnswerNumber = drills::DrawAvoiding(random, 3, 9, m_nAnswerNumber);
  m_nLeftNumber = m_nAnswerNumber * m_nRightNumber;
  DrawProblem();
}

// Tens and ones cells, one digit each, the frame gliding to the cell's world position.
CMenu4_4ContentsSceneNomalMode::CMenu4_4ContentsSceneNomalMode()
    : TimesAsLargeMode({.cells = 2,
                        .cap = {0},
                        .redAnswer = false,
                        .frame = drills::FrameMove::WorldXY,
                        .entry = {0, kTensThenOnes}},
                       kBaseProblems) {}

void CMenu4_4ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  DrawProblem();
  // The price problems ask for 70, 80 or 90 yen; the others for 12 to 19.
  if (m_nQuestioType >= kFirstPriceProblem && m_nQuestioType <= kLastPriceProblem) {
    m_nRightNumber = random.Inclusive(5, 9);
    m_nAnswerNumber = 10 * random.Inclusive(7, 9);
  } else {
    m_nRightNumber = random.Inclusive(2, 5);
    m_nAnswerNumber = random.Inclusive(12, 19);
  }
  m_nLeftNumber = m_nAnswerNumber * m_nRightNumber;
}

std::string CMenu4_4ContentsSceneNomalMode::AnswerText(int cell) const {
  return drills::Plain(cell == 0 ? m_nAnswerNumber / 10 : m_nAnswerNumber % 10);
}
