// A second press of "KakuninnButton" right after the third wrong answer, while the hint's
// answering controls shrink away, so that its action runs once the hint shows. Where the hint
// writes the answer in colour the press does nothing, or counts one more wrong answer and shows
// the hint again, by the level; where it writes the answer plain, the press finds it right and
// the next question comes, without a star. Either way the hinted answer stays as it was (or the
// next question shows its own controls), no star is earned and the level goes on. One test per
// unit, over every level confirmed by "KakuninnButton".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/entered_answers.h"
#include "tests/support/practice_harness.h"

namespace {

enum AtThePress {
  kNoConfirm,  // the level checks with its next button or a key of its own
  kIgnored,
  kCounted,
  kNextQuestion,
};

struct UnitPresses {
  int chapter, unit;
  std::vector<AtThePress> levels;
};

void PrintTo(const UnitPresses& u, std::ostream* out) { *out << "unit " << u.chapter << "_" << u.unit; }

const UnitPresses kUnits[] = {
    {1, 1, std::vector<AtThePress>(6, kNextQuestion)},
    {2, 1, {kIgnored, kNoConfirm, kNoConfirm}},
    {3, 1, {kIgnored, kIgnored, kNoConfirm, kNextQuestion, kNextQuestion}},
    {4, 1, {kNextQuestion, kNextQuestion, kCounted}},
    {4, 2, {kNextQuestion, kCounted, kCounted, kCounted, kNextQuestion, kCounted}},
    {4, 3, std::vector<AtThePress>(6, kNextQuestion)},
    {4, 4, {kNextQuestion, kNextQuestion, kCounted, kCounted}},
    {5, 1, {kNoConfirm, kIgnored, kNoConfirm, kIgnored}},
    {6, 1, {kNoConfirm, kIgnored, kIgnored, kIgnored, kIgnored, kIgnored, kIgnored, kIgnored}},
    {7, 1, std::vector<AtThePress>(5, kIgnored)},
    {7, 2, std::vector<AtThePress>(4, kNextQuestion)},
    {8, 1, std::vector<AtThePress>(3, kCounted)},
    {8, 2, std::vector<AtThePress>(6, kCounted)},
    {8, 3, {kNextQuestion, kCounted, kCounted, kCounted, kCounted, kCounted, kCounted}},
    {8, 4, std::vector<AtThePress>(4, kNextQuestion)},
    {9, 1, std::vector<AtThePress>(5, kCounted)},
    {9, 2, {kCounted, kCounted, kNoConfirm, kCounted}},
    {9, 3, std::vector<AtThePress>(8, kCounted)},
    {9, 4, std::vector<AtThePress>(8, kCounted)},
    {10, 1, {kIgnored, kIgnored, kIgnored, kNoConfirm}},
    {11, 1, {kNextQuestion, kNextQuestion}},
    {12, 1, std::vector<AtThePress>(8, kCounted)},
    {12, 2, std::vector<AtThePress>(9, kCounted)},
    {12, 3, std::vector<AtThePress>(3, kCounted)},
    {13, 1, {kIgnored, kIgnored, kNoConfirm, kIgnored, kIgnored, kIgnored}},
    {13, 2, {kNoConfirm, kNoConfirm, kIgnored}},
    {13, 3, std::vector<AtThePress>(5, kIgnored)},
    {13, 4, std::vector<AtThePress>(5, kIgnored)},
    {14, 1, std::vector<AtThePress>(3, kIgnored)},
    {15, 1, {kNoConfirm, kIgnored, kNoConfirm, kIgnored, kNoConfirm, kIgnored}},
};

// The level's next button: its mode's name less "Mode", then "NextButton".
const char* const kNextButtons[] = {"EasyNextButton",       "NomalNextButton",      "DifficultNextButton",
                                    "Difficult1NextButton", "Difficult2NextButton", "Difficult3NextButton",
                                    "Difficult4NextButton", "Difficult5NextButton", "Difficult6NextButton"};

engine::SceneObject* InPanel(engine::SceneObject& panel, const std::string& name) {
  engine::SceneObject* found = nullptr;
  panel.Walk([&](engine::SceneObject& o) {
    if (!found && o.Name() == name) found = &o;
  });
  return found;
}

// The object's x scale with its parents': 0 where something above it has shrunk away.
float ShownScale(const engine::SceneObject* o) {
  float scale = 1;
  for (; o; o = o->Parent()) scale *= o->LocalScale().x;
  return scale;
}

std::vector<std::string> Texts(engine::SceneObject& panel) {
  std::vector<std::string> out;
  panel.Walk([&](engine::SceneObject& o) {
    if (const auto* text = o.GetComponent<engine::Text>()) out.push_back(text->GetText());
  });
  return out;
}

class HintShrinkPress : public testing::TestWithParam<UnitPresses> {};

TEST_P(HintShrinkPress, ASecondConfirmAsTheHintOpensEarnsNothingAndTheLevelGoesOn) {
  const UnitPresses& unit = GetParam();
  for (int level = 1; level <= static_cast<int>(unit.levels.size()); ++level) {
    const AtThePress expected = unit.levels[level - 1];
    SCOPED_TRACE("level " + std::to_string(level));
    tests::PracticeHarness p;
    p.OpenLevel(unit.chapter, unit.unit, level);
    engine::SceneObject& panel = *p.Panel(level);
    engine::SceneObject* confirm = InPanel(panel, "KakuninnButton");
    if (expected == kNoConfirm) {
      EXPECT_EQ(confirm, nullptr);
      continue;
    }
    ASSERT_NE(confirm, nullptr);
    engine::SceneObject* next = InPanel(panel, kNextButtons[level - 1]);
    ASSERT_NE(next, nullptr) << kNextButtons[level - 1];
    auto& mode = *panel.GetComponent<drills::DrillMode>();
    for (int i = 0; i < 3; ++i) {
      tests::EnterAWrongAnswer(mode);
      ASSERT_TRUE(p.h.Tap(confirm->Path())) << p.h.Error();
      p.h.Wait(0.25);
    }
    ASSERT_TRUE(mode.m_bShowHint);
    ASSERT_EQ(mode.m_nFalseCount, 3);
    const std::vector<std::string> hinted = Texts(panel);
    auto& sounds = p.h.Sounds();
    sounds.Clear();

    ASSERT_TRUE(p.h.Tap(confirm->Path())) << "the controls hid at once: " << p.h.Error();
    p.h.Wait(0.8);  // the press, and the slowest swap of the controls (0.3 s, then 0.1 s)
    EXPECT_EQ(sounds.PlayCount("Raw/ok"), expected == kNextQuestion ? 1 : 0);
    EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), expected == kCounted ? 1 : 0);
    EXPECT_EQ(p.h.Settings().GetInt(framework::KeyPrefix(p.Unit()) + "_" + std::to_string(level) + "_Unlock_Count"), 0);
    if (expected != kNextQuestion) {
      EXPECT_EQ(mode.m_nFalseCount, expected == kCounted ? 4 : 3);
      EXPECT_TRUE(mode.m_bShowHint);
      EXPECT_EQ(Texts(panel), hinted) << "the hinted answer changed";
      EXPECT_EQ(ShownScale(confirm), 0) << "the confirm button came back under the hint";
      EXPECT_EQ(ShownScale(next), 1);
      ASSERT_TRUE(p.h.Tap(next->Path())) << p.h.Error();
      p.h.Wait(0.5);
    }
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_EQ(mode.m_nFalseCount, 0);
    EXPECT_EQ(ShownScale(confirm), 1) << "the new question's confirm button";
    EXPECT_EQ(ShownScale(next), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(KakuninnButtonLevels, HintShrinkPress, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitPresses>& info) {
                           return "Unit" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit);
                         });

}  // namespace
