// A press whose bounce is still running when the child goes back to the level menu: its action
// comes after the return has begun (and after the modes' clean-up). It changes nothing on the
// level and reads nothing the clean-up dropped; a right answer given without the hint still earns
// its star, and the level plays on at its next start.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "drills/division/menu08_3/menu08_3_levels.h"
#include "drills/numbers/menu02_1/menu02_1_levels.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/turning_box.h"
#include "framework/unit_names.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/long_division_grid_fixture.h"

namespace {

// What the panel shows, by place in the panel: every object under it with its transform, text and
// picture. The panel itself is left out, since the return hides it as a whole.
std::map<std::string, std::string> Shown(engine::SceneObject& panel) {
  std::map<std::string, std::string> shown;
  panel.Walk([&](engine::SceneObject& o) {
    if (&o == &panel) return;
    std::ostringstream line;
    const engine::Vec3 s = o.LocalScale(), at = o.LocalPosition();
    const engine::Vec2 size = o.SizeDelta();
    line << (o.ActiveSelf() ? "" : "inactive ") << "scale " << s.x << "," << s.y << " at " << at.x << "," << at.y
         << " size " << size.x << "," << size.y;
    // A solid turns on and on by itself.
    if (!o.GetComponent<engine::TurningBox>()) line << " turn " << o.LocalEulerAngles().z;
    if (const auto* text = o.GetComponent<engine::Text>()) {
      const engine::Color c = text->GetColor();
      line << " text \"" << text->GetText() << "\" " << c.r << "," << c.g << "," << c.b << "," << c.a;
    }
    if (const auto* image = o.GetComponent<engine::Image>()) {
      const engine::Color c = image->GetColor();
      line << " image " << image->Sprite() << " " << image->FillAmount() << " " << c.r << "," << c.g << "," << c.b
           << "," << c.a;
    }
    std::string key;
    for (const engine::SceneObject* at = &o; at != &panel; at = at->Parent())
      key = "/" + at->Name() + "[" + std::to_string(at->SiblingIndex()) + "]" + key;
    shown[key] = line.str();
  });
  return shown;
}

// What differs from `before`, object by object. Objects the clean-up destroyed are no change.
std::vector<std::string> Changes(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [path, now] : after) {
    auto was = before.find(path);
    if (was == before.end())
      changed.push_back(path + " added: " + now);
    else if (was->second != now)
      changed.push_back(path + ": " + was->second + "  ->  " + now);
  }
  return changed;
}

std::vector<std::string> ErrorLines(engine::Harness& h) {
  std::vector<std::string> errors;
  for (const engine::LogRecord& r : h.Log().Records())
    if (r.level == engine::LogLevel::Error && errors.size() < 5) errors.push_back(r.text);
  return errors;
}

// The button that makes the next question once the hint shows: the mode's name with "NextButton",
// except in unit 9_2 level 3, whose check button does it.
std::string NextButtonName(const framework::UnitDef& unit, int level) {
  if (unit.chapter == 9 && unit.unit == 2 && level == 3) return "KakuninButton";
  const std::string mode(framework::ModeName(level));
  return mode.substr(0, mode.size() - 4) + "NextButton";
}

// Every level: with the hint showing, the next-question button pressed just before the back key.
// Its question would come after the clean-up, under the sliding level menu.
TEST(LatePress, TheNextQuestionPressedAsTheChildGoesBackIsNeverMade) {
  for (const framework::UnitDef& unit : framework::Units()) {
    for (int l = 1; l <= unit.LevelCount(); ++l) {
      SCOPED_TRACE(framework::KeyPrefix(unit) + " level " + std::to_string(l));
      tests::PracticeHarness p;
      p.OpenLevel(unit.chapter, unit.unit, l);
      engine::SceneObject& panel = *p.Panel(l);
      auto* mode = panel.GetComponent<drills::DrillMode>();
      ASSERT_NE(mode, nullptr);
      mode->ShowHint();
      p.h.Wait(1.0);
      engine::SceneObject* next = nullptr;
      panel.Walk([&](engine::SceneObject& o) {
        if (!next && o.Name() == NextButtonName(unit, l)) next = &o;
      });
      ASSERT_NE(next, nullptr);
      const auto before = Shown(panel);
      ASSERT_TRUE(p.h.Tap(next->Path())) << p.h.Error();
      p.h.Back();
      p.h.Wait(1.0);
      EXPECT_EQ(p.Controller().ScreenModeNumber(), 1);
      EXPECT_EQ(Changes(before, Shown(panel)), std::vector<std::string>{});
      EXPECT_EQ(ErrorLines(p.h), std::vector<std::string>{});
      EXPECT_EQ(p.h.Settings().GetInt(framework::KeyPrefix(unit) + "_" + std::to_string(l) + "_Unlock_Count"), 0);
    }
  }
}

using Keys = std::vector<std::string>;

struct LateCase {
  int chapter, unit, level;
  std::vector<int> draws;  // the question answered late
  Keys keys;               // its right answer: a run of digits is typed key by key, a name tapped
  std::vector<int> again;  // the question of the level's next start, drawn from what the child saw
  std::vector<std::pair<std::vector<int>, const char*>> againTexts;  // panel path, start of its text
  Keys againKeys;                                                    // its right answer
  const char* confirm = "KakuninnButton";
};

void Press(tests::DrillLevel& level, const Keys& keys) {
  for (const std::string& key : keys) {
    if (key.find_first_not_of("0123456789") == std::string::npos)
      level.Type(key);
    else
      ASSERT_TRUE(level.Tap(key)) << key << ": " << level.p.h.Error();
  }
}

std::string TextAt(tests::DrillLevel& level, const std::vector<int>& path) {
  engine::SceneObject* o = level.ObjectAt({});
  for (int i : path) o = o ? o->Child(i) : nullptr;
  return o ? level.p.h.TextOf(o->Path()) : "(no object)";
}

// Unit 11_1's tables: each count typed into its cell.
Keys Table(const std::vector<int>& counts) {
  Keys keys;
  for (std::size_t cell = 0; cell < counts.size(); ++cell) {
    keys.push_back("Answer" + std::to_string(cell + 1));
    keys.push_back(std::to_string(counts[cell]));
  }
  return keys;
}

std::vector<int> Digits(const std::string& number) {
  std::vector<int> out;
  for (char c : number) out.push_back(c - '0');
  return out;
}

// Counts 4, 5, 6 (red) and 7, 8, 4 (blue), then 49 swaps that keep every place where it is.
std::vector<int> TallyDraws() {
  std::vector<int> draws = {4, 5, 6, 7, 8, 4};
  for (int i = 49; i >= 1; --i) draws.push_back(i);
  return draws;
}

// Counts the draws made after the answer was entered; hands out the values of a range in turn,
// so that a level drawing again while its draw repeats never hangs.
class CountedDraws final : public drills::DrillRandom {
 public:
  int Inclusive(int lo, int hi) override { return hi < lo ? hi : lo + m_count++ % (hi - lo + 1); }
  int Count() const { return m_count; }

 private:
  int m_count = 0;
};

// The levels whose clean-up drops what a question is made from, and one level of each other kind
// of answer entry.
TEST(LatePress, ARightAnswerConfirmedAsTheChildGoesBackCountsItsStarAndChangesNothing) {
  const int grid = tests::RowIndex(drills::menu08_3::kDifficult4Level, {3, 4, 2, 3});  // 802 ÷ 34
  // clang-format off
  const LateCase cases[] = {
      {1, 1, 1, Digits("532467892345"), {"532467892345"}, Digits("999999999999"), {{{1, 0}, "九"}},
       {"999999999999"}},
      {2, 1, 1, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, {"1"}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {{{2, 0}, "午前9時の気温は、何度でしょうか。"}}, {"18"}},
      {4, 1, 1, {1}, {"30"}, {2}, {{{1, 0}, "60 ÷ 3"}}, {"20"}},
      {4, 1, 2, {6}, {"200"}, {1}, {{{1, 0}, "400 ÷ 2"}}, {"200"}},
      {4, 1, 3, {0, 2, 6, 4}, {"40"}, {1, 4, 3}, {{{0, 0}, "120まいの色紙を4人で同じ数ずつ分けます。"}}, {"30"}},
      {4, 2, 2, {3, 24, 2}, {"242"}, {5, 19, 4}, {{{1, 0, 0}, "9 9"}}, {"194"}},
      {4, 2, 5, {4, 24, 0, 1}, {"24"}, {3, 24, 0}, {{{0, 0}, "72このクッキーを1人に3こずつ分けます。"}}, {"24"}},
      {4, 2, 6, {4, 16, 3, 1}, {"163"}, {5, 19, 4, 2}, {{{0, 0}, "アメを99こもらいました。これを5人で"}}, {"194"}},
      {4, 3, 4, {3, 1, 245}, {"245"}, {4, 2, 245}, {{{0, 0}, "980cmのロープを4人で"}}, {"245"}},
      {4, 3, 5, {3, 245, 2, 0, 1}, {"2452"}, {4, 234, 2, 2},
       {{{0, 0}, "アメを938こもらいました。これを4人で"}}, {"2342"}},
      {4, 3, 6, {4, 213, 2, 3}, {"2032"}, {3, 264, 1, 1}, {{{0, 0}, "3人で613まいの色紙を"}}, {"2041"}},
      {4, 4, 1, {7, 4, 0, 3}, {"4"}, {8, 3, 1},
       {{{0, 0}, "黄色いテープの長さは24cｍ、青いテープの長さは8cｍです。"}}, {"3"}},
      {4, 4, 2, {3, 2, 16}, {"16"}, {1, 6, 8}, {{{0, 0}, "メロンは480円で、"}, {{2, 3}, "円"}}, {"80"}},
      {6, 1, 2, {3, 1}, {"6700"}, {3, 2, 0},  // record 3 again: drawn again
       {{{0, 0}, "信濃川(しなのがわ)の長さは367kmです。四捨五入（ししゃごにゅう）して<color=#ff0000>十の位</color>"}},
       {"370"}},
      {7, 1, 1, {8, 15, 12, 1}, {"530"}, {6, 11, 13, 3}, {{{1, 0}, "600   -   ( 110 + 130 )"}}, {"360"}},
      {7, 1, 2, {15, 3, 5, 2}, {"5"}, {13, 5, 3, 0}, {{{0, 0}, "１人に、130円のハンバーガーと370円のジュース"}}, {"3"}},
      {8, 1, 3, {3, 3, 2, 0, 4}, {"3", "AmariNumber", "20"}, {3, 4, 4, 1, 1},  // divisor 30 again: drawn again
       {{{0, 0}, "170円で1こ40円のせんべい"}},
       {"4", "AmariNumber", "10"}},
      {8, 3, 7, {grid, 20, 0}, {"2320"}, {grid, 20, 1}, {{{0, 0}, "アメが802こあります。34こずつ"}}, {"2320"}},
      {8, 4, 1, {2, 7}, {"2"}, {0, 5}, {{{1, 0}, "30 ÷ 15 ＝"}}, {"2"}},
      {8, 4, 2, {10}, {"2"}, {20}, {{{1, 0}, "1200 ÷ 400 ＝"}}, {"3"}},
      {8, 4, 3, {1}, {"35"}, {0}, {{{1, 0, 0}, "1 0 2 0 0"}}, {"34"}},
      {8, 4, 4, {0, 2}, {"4"}, {1, 1}, {{{0, 0}, "１こ300円のクッキーと1500円のケーキがあります。"}}, {"5"}},
      {9, 4, 8, {0, 2, 1, 2, 5, 7, 3}, {"0", "ShousuuTennButton", "52"}, {0, 1, 3, 5, 9, 4},
       {{{0, 0}, "ジュースがびんに1.35L入っています。0.94Lを飲みました。"}}, {"0", "ShousuuTennButton", "41"}},
      {11, 1, 1, TallyDraws(), Table({4, 5, 6, 15, 7, 8, 4, 19, 11, 13, 10, 34}), TallyDraws(), {},
       Table({4, 5, 6, 15, 7, 8, 4, 19, 11, 13, 10, 34})},
      {11, 1, 2, {0, 16, 12, 15, 17}, Table({16, 12, 28, 15, 17, 32, 31, 29, 60}), {3, 10, 10, 10, 10},
       {{{2, 0, 0}, "パン"}}, Table({10, 10, 20, 10, 10, 20, 20, 20, 40})},
      {12, 2, 9, {0, 1}, {"Ten_button", "55"}, {980, 2},
       {{{0, 0}, "98.4mの のテープを 48m等分します。"}, {{1, 0, 1, 9}, "2.05"}},
       {"2", "Ten_button", "05"}},
      {12, 3, 3, {1}, {"3", "Ten_button", "5"}, {40}, {{{0, 0}, "15mは 6mのなん倍でしょう"}, {{1, 1, 6}, "2.5"}},
       {"2", "Ten_button", "5"}},
  };
  // clang-format on
  for (const LateCase& c : cases) {
    SCOPED_TRACE("unit " + std::to_string(c.chapter) + "_" + std::to_string(c.unit) + " level " +
                 std::to_string(c.level));
    tests::DrillLevel level(c.chapter, c.unit, c.level, c.draws);
    engine::SceneObject& panel = *level.p.Panel(c.level);
    Press(level, c.keys);
    level.p.h.Wait(0.5);  // the selection frame has settled
    auto counted = std::make_unique<CountedDraws>();
    const CountedDraws& draws = *counted;
    level.Mode().UseRandom(std::move(counted));
    const auto before = Shown(panel);
    level.p.h.Sounds().Clear();
    ASSERT_TRUE(level.p.h.Tap(level.Path(c.confirm))) << level.p.h.Error();
    level.p.h.Back();
    level.p.h.Wait(1.5);
    EXPECT_EQ(level.p.Controller().ScreenModeNumber(), 1);
    EXPECT_EQ(level.Stars(), 1);
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 1);
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 0);
    EXPECT_EQ(draws.Count(), 0) << "a question was made after the return";
    EXPECT_EQ(Changes(before, Shown(panel)), std::vector<std::string>{});
    EXPECT_EQ(ErrorLines(level.p.h), std::vector<std::string>{});

    // The next start rebuilds what the return dropped and asks from where the child left off.
    level.Script(c.again);
    level.p.StartLevel(c.level);
    EXPECT_EQ(ErrorLines(level.p.h), std::vector<std::string>{});
    for (const auto& [path, text] : c.againTexts)
      EXPECT_TRUE(TextAt(level, path).starts_with(text)) << TextAt(level, path);
    Press(level, c.againKeys);
    // The question after it draws freely.
    level.Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(level.p.h.World().QuestionRandom()));
    ASSERT_TRUE(level.Tap(c.confirm));
    EXPECT_EQ(level.Stars(), 2) << "the level plays on";
  }
}

// Unit 9_2 level 3 keeps its check button and its choices under the hint: a right entry checked
// there makes the next question in play, and earns nothing when its press comes late.
TEST(LatePress, ARightAnswerCheckedUnderTheHintAsTheChildGoesBackEarnsNothing) {
  tests::DrillLevel level(9, 2, 3, {2, 5, 1, 5, 0, 40, 1, 1, 3, 1, 3, 0, 2, 0, 30, 0, 0, 1});
  ASSERT_TRUE(level.Mode().CheckAnswer()) << "the untouched choices are right";
  level.Mode().ShowHint();
  level.p.h.Wait(0.5);
  level.p.h.Sounds().Clear();
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninButton"))) << level.p.h.Error();
  level.p.h.Back();
  level.p.h.Wait(1.5);
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 0);
}

// The level's back button acts after its own bounce: a digit pressed within it acts after the
// return has begun, and types nothing into the level that slides away.
TEST(LatePress, ADigitPressedJustAfterTheBackButtonTypesNothingAndFreesItsButtons) {
  tests::DrillLevel level(4, 2, 2, {3, 24, 2, 5, 19, 4});
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(0.1);
  ASSERT_TRUE(level.p.h.Tap(level.Path("8")));
  level.p.h.Wait(0.6);
  EXPECT_EQ(level.p.Controller().ScreenModeNumber(), 1);
  EXPECT_EQ(TextAt(level, {2, 0, 0}), "");
  level.p.StartLevel(2);
  level.Type("1");
  EXPECT_EQ(TextAt(level, {2, 0, 0}), "1");
}

// Unit 2_1 levels 2 and 3 drop the child's graph with the tables on the return: the graph is
// judged as it stood when its check was pressed. (The points are set directly: drawing twelve of
// them key by key is the unit's own test.)
TEST(LatePress, AGraphCheckedAsTheChildGoesBackCountsItsStar) {
  constexpr int kTokyo2013[12] = {6, 6, 12, 15, 20, 23, 27, 29, 25, 20, 14, 8};
  constexpr int kSydney2013[12] = {24, 23, 23, 19, 16, 15, 15, 16, 20, 20, 21, 23};
  for (int l = 2; l <= 3; ++l) {
    SCOPED_TRACE("level " + std::to_string(l));
    tests::DrillLevel level(2, 1, l, l == 2 ? std::vector<int>{3} : std::vector<int>{3, 5});  // 2013
    auto& mode = level.ModeAs<drills::menu02_1::MonthlyMeansMode>();
    for (int m = 0; m < 12; ++m) {
      mode.m_nTAnswerNumberList[m] = kTokyo2013[m] - 5;
      if (l == 3) mode.m_nSAnswerNumberList[m] = kSydney2013[m] - 5;
    }
    ASSERT_TRUE(level.p.h.Tap(level.Path(l == 2 ? "NomalNextButton" : "DifficultNextButton"))) << level.p.h.Error();
    level.p.h.Back();
    level.p.h.Wait(1.5);
    EXPECT_TRUE(mode.m_nTAnswerNumberList.empty()) << "the return keeps the graph";
    EXPECT_EQ(level.Stars(), 1);
    EXPECT_EQ(ErrorLines(level.p.h), std::vector<std::string>{});
  }
}

}  // namespace
