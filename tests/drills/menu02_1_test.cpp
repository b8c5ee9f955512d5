// Unit 2_1 through its panels: holding Up and Down frame by frame (the steps, the release wherever
// it happens, a short tap, the bounds, the line following its points, leaving mid-hold), level 1's
// graphs over many draws and its word beside the hour, and level 3's two lines.
#include <gtest/gtest.h>

#include <cmath>

#include "drills/numbers/menu02_1/menu02_1_levels.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using drills::menu02_1::MonthlyMeansMode;

constexpr int kTokyo2013[12] = {6, 6, 12, 15, 20, 23, 27, 29, 25, 20, 14, 8};
constexpr int kSydney2013[12] = {24, 23, 23, 19, 16, 15, 15, 16, 20, 20, 21, 23};

class Hold : public ::testing::Test {
 protected:
  MonthlyMeansMode& Mode() { return level.ModeAs<MonthlyMeansMode>(); }
  int Entry(int month = 0) { return Mode().m_nTAnswerNumberList.at(month); }
  engine::SceneObject& Point(int month = 0) { return *level.ObjectAt({1, 0, 0, month}); }
  engine::LineRenderer& Line() { return *level.ObjectAt({1, 0, 0, 12})->GetComponent<engine::LineRenderer>(); }
  void Press(const char* key) { ASSERT_TRUE(level.p.h.Press(level.Path(key))) << level.p.h.Error(); }

  tests::DrillLevel level{2, 1, 2, {3}};  // 2013
};

TEST_F(Hold, UpHeldForASecondClimbsAboutTenDegreesAndStopsAtTheRelease) {
  Press("UpButton");
  level.p.h.Wait(1.0);
  level.p.h.Release();
  level.p.h.Wait(0.3);
  const int steps = Entry();
  EXPECT_GE(steps, 9);
  EXPECT_LE(steps, 11);
  level.p.h.Wait(1.0);
  EXPECT_EQ(Entry(), steps) << "the hold ended with the step under way";
  EXPECT_FALSE(Mode().m_bMouseDown);
  EXPECT_FLOAT_EQ(Point().LocalPosition().y, steps * 15.0f - 196);
  EXPECT_FLOAT_EQ(Point().LocalPosition().z, -8);
}

TEST_F(Hold, AReleaseAwayFromTheButtonEndsTheHoldToo) {
  Press("UpButton");
  level.p.h.Wait(0.5);
  level.p.h.Move(5, 5);  // the top left corner of the screen
  level.p.h.Release();
  level.p.h.Wait(0.3);
  const int steps = Entry();
  level.p.h.Wait(1.0);
  EXPECT_EQ(Entry(), steps);
  EXPECT_GE(steps, 3);
}

TEST_F(Hold, ATapLetGoBeforeItsActionTakesExactlyOneStep) {
  Press("UpButton");
  level.p.h.Wait(0.03);
  level.p.h.Release();
  level.p.h.Wait(1.5);
  EXPECT_EQ(Entry(), 1);
  EXPECT_FALSE(Mode().m_bMouseDown);
  // A tap let go after its action, before its first step ends, takes one step too.
  Press("UpButton");
  level.p.h.Wait(0.22);
  level.p.h.Release();
  level.p.h.Wait(1.5);
  EXPECT_EQ(Entry(), 3) << "one step, then one under way when the release took effect";
}

TEST_F(Hold, TheBoundsKeepTheValueAndThePoint) {
  struct Bound {
    const char* key;
    int entry;
  };
  for (const Bound& b : {Bound{"UpButton", 26}, Bound{"DownButton", 0}}) {
    Mode().m_nTAnswerNumberList[0] = b.entry;
    Point().SetLocalPosition({Point().LocalPosition().x, b.entry * 15.0f - 196, -8});
    Press(b.key);
    level.p.h.Wait(0.6);
    level.p.h.Release();
    level.p.h.Wait(0.5);
    EXPECT_EQ(Entry(), b.entry) << b.key;
    EXPECT_FLOAT_EQ(Point().LocalPosition().y, b.entry * 15.0f - 196) << b.key;
  }
}

TEST_F(Hold, TheLineFollowsItsPointOnEveryFrameOfAStep) {
  level.Tap("RightButton");
  Press("UpButton");
  level.p.h.Wait(0.2 + engine::Harness::kFrame * 3);  // mid-way through the first step
  const engine::Vec3 at = Point(1).Position();
  EXPECT_GT(Point(1).LocalPosition().y, -196);
  EXPECT_LT(Point(1).LocalPosition().y, -181);
  EXPECT_EQ(Line().Position(1).x, at.x);
  EXPECT_EQ(Line().Position(1).y, at.y);
  EXPECT_EQ(Line().Position(1).z, 0);
  level.p.h.Release();
  // The frame stands on February's point.
  level.p.h.Wait(0.5);
  EXPECT_FLOAT_EQ(level.ObjectAt({3, 0})->Position().x, Point(1).Position().x);
}

TEST_F(Hold, TheBackKeyDuringAHoldEndsItAndHidesTheLine) {
  Press("UpButton");
  level.p.h.Wait(0.5);
  level.p.h.Back();
  level.p.h.Wait(1.0);
  level.p.h.Release();
  level.p.h.Wait(0.5);
  EXPECT_FALSE(Mode().m_bMouseDown);
  EXPECT_TRUE(Mode().m_nTAnswerNumberList.empty());
  EXPECT_FALSE(Line().Enabled());
  EXPECT_FALSE(engine::Tween::IsTweening(Point()));
  // Opened again, the level starts afresh with its line shown.
  level.Script({4});
  level.p.StartLevel(2);
  EXPECT_TRUE(Line().Enabled());
  EXPECT_EQ(Entry(), 0);
  EXPECT_EQ(level.TextAt({0, 0}), "2014年東京の年間へんきん気温を折れ線ぐらふにあらわしましょう。");
}

TEST(Menu02_1, Level1TheHighestIsAt1PmAndTheTimeQuestionExpects1WithItsWord) {
  // Offsets 0, then the type of the highest temperature's hour.
  tests::DrillLevel level(2, 1, 1, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2});
  EXPECT_EQ(level.TextAt({2, 0}), "気温が一番高いときの時刻は、何時でしょうか。");
  EXPECT_EQ(level.TextAt({3, 2}), "時");
  level.Type("10");
  EXPECT_EQ(level.TextAt({3, 1}), "午前");
  level.Tap("Eraser_Button");
  EXPECT_EQ(level.TextAt({3, 1}), "午前") << "emptying the entry leaves the word";
  level.Type("1");
  EXPECT_EQ(level.TextAt({3, 1}), "午後");
  // The next question asks for the temperature at 9 in the morning.
  level.Script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  level.p.h.Wait(2.0);  // the star's flight holds the buttons
  EXPECT_EQ(level.TextAt({2, 0}), "午前9時の気温は、何度でしょうか。");
  EXPECT_EQ(level.TextAt({3, 1}), "");
  EXPECT_EQ(level.TextAt({3, 2}), "度");
  EXPECT_FLOAT_EQ(level.ObjectAt({1, 0, 0, 1})->LocalPosition().y, (18 - 16) * 23.45f - 176);
  level.AnswerWrongThrice("5");
  EXPECT_EQ(level.TextAt({3, 0, 0}), "<color=#ff0000>18</color>");
  EXPECT_EQ(level.ScaleAt({4}), 0);
  EXPECT_EQ(level.ScaleAt({5}), 1);

  // Over many draws the highest is 30 or 31 at 1 o'clock, no other hour reaches 30, and none is
  // below 16; the type never repeats and the line stands on the points.
  engine::Random source(7);
  level.Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(source));
  auto& mode = level.ModeAs<CMenu2_1ContentsSceneEasyMode>();
  auto* line = level.ObjectAt({1, 0, 0, 10})->GetComponent<engine::LineRenderer>();
  for (int q = 0; q < 300; ++q) {
    const int type = mode.m_nType;
    mode.SetQuestion();
    ASSERT_NE(mode.m_nType, type);
    const std::vector<int>& t = mode.m_nTempList;
    ASSERT_EQ(t.size(), 10u);
    ASSERT_TRUE(t[5] == 30 || t[5] == 31);
    for (int k = 0; k < 10; ++k) {
      if (k != 5) {
        ASSERT_LT(t[k], 30);
      }
      ASSERT_GE(t[k], 16);
      const engine::Vec3 p = level.ObjectAt({1, 0, 0, k})->Position();
      ASSERT_EQ(line->Position(k).y, p.y);
    }
    if (mode.m_nType != 0) {
      ASSERT_EQ(mode.m_nAnswerNumber, mode.m_nType == 2 ? 1 : t[5]);
    }
  }
}

TEST(Menu02_1, Level3JudgesBothLinesAndANewQuestionSelectsTokyo) {
  tests::DrillLevel level(2, 1, 3, {3, 5});
  auto& mode = level.ModeAs<MonthlyMeansMode>();
  EXPECT_EQ(level.TextAt({2, 0, 0, 2}), "12<size=20>度</size>");
  EXPECT_EQ(level.TextAt({2, 0, 1, 2}), "23<size=20>度</size>");
  level.Tap("SidoniButton");
  EXPECT_FALSE(mode.m_bSelectedTokyo);
  level.p.h.Wait(0.2);
  const engine::Color sydney = level.ObjectAt({1, 2})->GetComponent<engine::Image>()->GetColor();
  EXPECT_NEAR(sydney.r * 255, 35, 0.01);
  EXPECT_NEAR(sydney.g * 255, 127, 0.01);
  EXPECT_EQ(level.ObjectAt({1, 1})->GetComponent<engine::Image>()->GetColor(), (engine::Color{1, 1, 1, 1}));
  for (int m = 0; m < 12; ++m) {
    mode.m_nTAnswerNumberList[m] = kTokyo2013[m] - 5;
    mode.m_nSAnswerNumberList[m] = kSydney2013[m] - 5;
  }
  ++mode.m_nSAnswerNumberList[7];
  level.Tap("DifficultNextButton");
  EXPECT_EQ(mode.m_nFalseCount, 1) << "one Sydney month a degree off is wrong";
  --mode.m_nSAnswerNumberList[7];
  level.Tap("DifficultNextButton");
  EXPECT_EQ(level.Stars(), 1);
  level.p.h.Wait(2.0);  // the star's flight holds the buttons
  EXPECT_TRUE(mode.m_bSelectedTokyo);
  EXPECT_EQ(mode.m_nSAnswerNumberList[7], 0);
  EXPECT_EQ(level.TextAt({0, 0}), "2015年東京とシドニーの年間へいきん気温(きおん)を折れ線グラフに表しましょう。");
  // The third wrong check shows both tables' lines and turns the caption.
  for (int i = 0; i < 3; ++i) level.Tap("DifficultNextButton");
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(level.TextAt({4, 0}), "つぎへ");
  EXPECT_FLOAT_EQ(level.ObjectAt({1, 0, 1, 0})->LocalPosition().y, (24 - 5) * 15.0f - 196);
  EXPECT_EQ(mode.m_nTAnswerNumberList[0], 0) << "the entries stay";
  level.Tap("UpButton");
  EXPECT_EQ(mode.m_nTAnswerNumberList[0], 0) << "the keys rest under the hint";
}

}  // namespace
