// Unit 3_1 as a child plays it: the keypad entry and its hint, the protractor's two keys, the
// drawn angle of level 3 with its warning, lock, exact judgement and hint, and the first-question
// rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/geometry/menu03_1/angle_size_modes.h"
#include "drills/geometry/menu03_1/drawing_mode.h"
#include "drills/geometry/menu03_1/protractor_mode.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using drills::menu03_1::ProtractorMode;

// The vertex swaps ends between the variants, so the two cases together catch a figure that
// mirrors its position but not its rotations, or the reverse.
TEST(Menu03_1, SetKakudoPlacesBothVariantsOfTheAngle) {
  struct Case {
    bool left;
    engine::Vec3 figure, vertex;
    // On the left the arm's turn is the angle itself, 50. On the right it is mirrored: 180 - 50 =
    // 130, and the sector, whose fill starts at the top, is turned 40 so that its edge lies at 90
    // + 40 = 130, on the arm.
    float sectorTurn, armTurn;
    int origin;
  };
  // 50 degrees in level 1 (y -177.7).
  const Case cases[] = {{true, {75, -177.7f, 0}, {-75, 0, 0}, 0, 50, engine::FillOrigin::RadialRight},
                        {false, {-75, -177.7f, 0}, {75, 0, 0}, 40, 130, engine::FillOrigin::RadialTop}};
  for (const Case& c : cases) {
    tests::DrillLevel level(3, 1, 1, {5, c.left ? 1 : 0});
    auto& mode = level.ModeAs<ProtractorMode>();
    EXPECT_EQ(mode.m_bLeftKaku, c.left);
    EXPECT_EQ(level.ObjectAt({1, 1})->LocalPosition(), c.figure);
    // The sector, the arm and the vertex mark must share one point, because the turns checked
    // below are about that point.
    for (int part : {0, 1, 3}) EXPECT_EQ(level.ObjectAt({1, 1, part})->LocalPosition(), c.vertex) << part;
    EXPECT_FLOAT_EQ(level.ObjectAt({1, 1, 0})->LocalEulerAngles().z, c.sectorTurn);
    EXPECT_FLOAT_EQ(level.ObjectAt({1, 1, 1})->LocalEulerAngles().z, c.armTurn);
    const auto* sector = level.ObjectAt({1, 1, 0})->GetComponent<engine::Image>();
    EXPECT_EQ(sector->FillOriginIndex(), c.origin);
    // The fill is a share of the full turn, so 50 degrees gives 50 / 360 in both variants; the
    // side changes where the fill starts, not its size.
    EXPECT_FLOAT_EQ(sector->FillAmount(), 50 / 360.0f);
  }
}

// A digit that still fits is appended; one that no longer fits starts a new entry with itself, as
// in 85 then 3 giving 3. A lone 0 is replaced by the next digit, so 0060 ends as 60.
TEST(Menu03_1, KeysFollowEachLevelsLimitAndTheEraserEmpties) {
  struct Case {
    int level;
    std::vector<int> draws;
    std::string keys;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {1, {5, 0}, "853", {"8", "85", "3"}},          {1, {5, 0}, "07", {"0", "7"}},
      {2, {5, 0}, "2507", {"2", "25", "250", "7"}},  {4, {1}, "3604", {"3", "36", "360", "4"}},
      {5, {1, 6, 2}, "0060", {"0", "0", "6", "60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " keys " + c.keys);
    tests::DrillLevel level(3, 1, c.level, c.draws);
    for (size_t i = 0; i < c.keys.size(); ++i) {
      level.Type(std::string(1, c.keys[i]));
      EXPECT_EQ(level.TextAt({2, 0, 0}), c.after[i]);
    }
    // One press clears the whole entry, not its last digit: level 5 arrives here with 60 and must
    // leave with nothing.
    ASSERT_TRUE(level.Tap("EraserButton"));
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  }
}

TEST(Menu03_1, TheThirdWrongAnswerShowsTheAnswerAndTheNextButtonGoesOn) {
  struct Case {
    int level;
    std::vector<int> draws;
    std::string shown;
  };
  // The draws fix the answers: 5 gives 50 in level 1, 7 gives 180 + 70 = 250 in level 2, 2 picks
  // the 360 picture in level 4, and 6 makes the unknown 60 in level 5. The first two levels show
  // the answer in red tags, the others as plain text.
  for (const Case& c : {Case{1, {5, 1}, "<color=#ff0000>50</color>"}, Case{2, {7, 0}, "<color=#ff0000>250</color>"},
                        Case{4, {2}, "360"}, Case{5, {1, 6, 2}, "60"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::DrillLevel level(3, 1, c.level, c.draws);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty field counted";
    // The answers here are multiples of ten, so 11 is wrong in each case. The empty confirm before
    // it must not count, or the hint would come one answer early.
    level.AnswerWrongThrice("11");
    EXPECT_TRUE(level.Mode().m_bShowHint);
    EXPECT_EQ(level.TextAt({2, 0, 0}), c.shown);
    EXPECT_EQ(level.ScaleAt({3}), 0);
    EXPECT_EQ(level.ScaleAt({4}), 1);
    level.Tap(std::string(c.level == 1   ? "Easy"
                          : c.level == 2 ? "Nomal"
                          : c.level == 4 ? "Difficult1"
                                         : "Difficult2") +
              "NextButton");
    EXPECT_FALSE(level.Mode().m_bShowHint);
    // A question left through its hint earns no star.
    EXPECT_EQ(level.Stars(), 0);
  }
}

TEST(Menu03_1, AConfirmReachedAfterTheRedAnswerAppearedDoesNothing) {
  tests::DrillLevel level(3, 1, 1, {5, 1});
  for (int i = 0; i < 2; ++i) {
    level.Type("11");
    level.Tap("KakuninnButton");
  }
  level.Type("11");
  // The third wrong confirm and, within the keys' 0.1 s shrink, a second press of it.
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.21);
  ASSERT_TRUE(level.Mode().m_bShowHint);
  // The earlier confirms made their own sounds; clearing them lets the zero counts below speak for
  // the last press alone.
  level.p.h.Sounds().Clear();
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton"))) << level.p.h.Error();
  level.p.h.Wait(0.3);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 0);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 0);
  // The count stays at 3: a fourth would mean that the late press had been judged again.
  EXPECT_EQ(level.Mode().m_nFalseCount, 3);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>50</color>");
}

TEST(Menu03_1, TheProtractorKeysLayAndTurnAndTheHintDoesTheSame) {
  {
    tests::DrillLevel level(3, 1, 1, {5, 1});
    engine::SceneObject* bundoki = level.ObjectAt({1, 0});
    EXPECT_FLOAT_EQ(bundoki->LocalPosition().y, 122);
    level.AnswerWrongThrice("11");
    EXPECT_NEAR(bundoki->LocalPosition().y, -60.7, 0.01) << "the hint lays the protractor";
    level.Tap("EasyNextButton");
    EXPECT_FLOAT_EQ(bundoki->LocalPosition().y, 122) << "a new question puts it back";
    level.Tap("KakudoAwaseButton");
    // Level 1's key lays the protractor and does not toggle it, so the second press must leave it
    // at -60.7 and not send it back to 122.
    level.Tap("KakudoAwaseButton");
    EXPECT_NEAR(bundoki->LocalPosition().y, -60.7, 0.01);
  }
  tests::DrillLevel level(3, 1, 2, {5, 1, 6, 0});
  auto& mode = level.ModeAs<ProtractorMode>();
  engine::SceneObject* bundoki = level.ObjectAt({1, 0});
  const auto turn = [&] { return bundoki->LocalEulerAngles().z; };
  const auto press = [&] {
    level.Tap("KakudoMawasuButton");
    level.p.h.Wait(0.2);  // the turn takes 0.2 s after the press
  };
  press();
  EXPECT_NEAR(turn(), 180, 0.01);
  EXPECT_FALSE(mode.m_bBundokiTop);
  press();
  EXPECT_NEAR(turn(), 0, 0.01);
  // This third press leaves the protractor at 180 again, so the hint has a turn to undo; from 0
  // the check after it would prove nothing.
  press();
  level.AnswerWrongThrice("11");
  EXPECT_NEAR(turn(), 0, 0.01) << "the hint turns a turned protractor upright";
  EXPECT_TRUE(mode.m_bBundokiTop);
  press();
  EXPECT_NEAR(turn(), 0, 0.01) << "the key acted under the hint";
  level.Tap("NomalNextButton");
  EXPECT_NEAR(turn(), 0, 0.01);
}

TEST(Menu03_1, DrawingAnAngleClampsWarnsLocksAndShowsTheLineAtTheThird) {
  tests::DrillLevel level(3, 1, 3, {5});
  auto& mode = level.ModeAs<CMenu3_1ContentsSceneDifficultMode>();
  ASSERT_EQ(mode.m_nKakudo, 50);
  EXPECT_EQ(level.TextAt({1, 2, 0}), "50");
  EXPECT_EQ(level.TextAt({3, 0}), "線を引く");
  level.Tap("KakudoSakeruButton");
  EXPECT_EQ(mode.m_nSelecterKakudo, 0) << "closing at 0";
  // Nothing chosen: the warning sounds and the keys shake for 0.2 s; a warning within the shake
  // only sounds. Nothing is counted.
  const auto warnings = [&] { return level.p.h.Sounds().PlayCount("Raw/warning"); };
  engine::SceneObject* keys = level.ObjectAt({2});
  ASSERT_TRUE(level.p.h.Tap(level.Path("DifficultNextButton")));
  // The press acts some frames after the tap. Stopping on the frame that sounds the warning makes
  // the waits below count from the start of the shake.
  for (int frame = 0; frame < 30 && warnings() == 0; ++frame) level.p.h.Frames(1);
  ASSERT_EQ(warnings(), 1);
  EXPECT_TRUE(engine::Tween::IsTweening(*keys));
  level.p.h.Wait(0.1);
  // Calling the mode directly puts the second warning 0.1 s into the shake, without the delay of a
  // tap.
  mode.LevelKeyPressed(drills::menu03_1::kDrawLine);
  EXPECT_EQ(warnings(), 2);
  // This ends two frames past 0.2 s from the first warning. A shake restarted by the second one
  // would run to about 0.3 s and still be tweening here.
  level.p.h.Wait(0.1 + 2 * engine::Harness::kFrame);
  EXPECT_FALSE(engine::Tween::IsTweening(*keys)) << "a second shake started within the first";
  EXPECT_EQ(keys->LocalScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(mode.m_nFalseCount, 0);

  // Each press moves 10 degrees, so 19 would reach 190 and must stop at 180. The 15 closings then
  // give 180 - 150 = 30, which also shows that the extra opening was not stored.
  for (int i = 0; i < 19; ++i) level.Tap("KakudoAkeruButton");
  EXPECT_EQ(mode.m_nSelecterKakudo, 180) << "opening past 180";
  for (int i = 0; i < 15; ++i) level.Tap("KakudoSakeruButton");
  EXPECT_EQ(mode.m_nSelecterKakudo, 30);
  EXPECT_FLOAT_EQ(level.ObjectAt({1, 1, 4})->LocalEulerAngles().z, 30);

  engine::SceneObject* line = level.ObjectAt({1, 1, 1});
  for (int wrong = 1; wrong <= 3; ++wrong) {
    ASSERT_TRUE(level.Tap("DifficultNextButton"));
    EXPECT_TRUE(level.p.Controller().IsAnimation()) << "the line grows under the lock";
    EXPECT_FLOAT_EQ(line->LocalEulerAngles().z, 30);
    level.Tap("KakudoAkeruButton");
    EXPECT_EQ(mode.m_nSelecterKakudo, 30) << "a key acted while the line grew";
    level.p.h.Wait(0.8);
    EXPECT_FALSE(level.p.Controller().IsAnimation());
    EXPECT_EQ(mode.m_nFalseCount, wrong);
    // The first two wrong lines send the choice back to 0 and the line back to no length, so three
    // openings are needed to offer 30 again. After the third the hint sets 50 instead.
    if (wrong < 3) {
      EXPECT_EQ(mode.m_nSelecterKakudo, 0);
      EXPECT_FLOAT_EQ(line->SizeDelta().x, 0);
      for (int i = 0; i < 3; ++i) level.Tap("KakudoAkeruButton");
    }
  }
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(mode.m_nSelecterKakudo, 50);
  EXPECT_FLOAT_EQ(line->LocalEulerAngles().z, 50);
  level.p.h.Wait(0.2);
  EXPECT_FLOAT_EQ(line->SizeDelta().x, 150);
  EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
  level.Tap("KakudoSakeruButton");
  EXPECT_EQ(mode.m_nSelecterKakudo, 50) << "a direction key acted under the hint";
  // The next question draws its angle during the tap, so the script must be in place first. Under
  // the hint the same button goes on instead of drawing a line.
  level.Script({7});
  level.Tap("DifficultNextButton");
  EXPECT_EQ(mode.m_nKakudo, 70);
  EXPECT_FALSE(mode.m_bShowHint);
  EXPECT_EQ(level.Stars(), 0);
}

TEST(Menu03_1, ARightLineEarnsAStarAndTheNextAngle) {
  tests::DrillLevel level(3, 1, 3, {3, 5});
  for (int i = 0; i < 3; ++i) level.Tap("KakudoAkeruButton");
  level.Tap("DifficultNextButton");
  // The line is judged once it has grown, so the star and the new question can be checked only
  // after this wait.
  level.p.h.Wait(1);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 1);
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.ModeAs<CMenu3_1ContentsSceneDifficultMode>().m_nKakudo, 50);
  EXPECT_EQ(level.ModeAs<CMenu3_1ContentsSceneDifficultMode>().m_nSelecterKakudo, 0);
}

TEST(Menu03_1, ALineIsRightOnlyAtTheAskedAngle) {
  // The last argument is the number of stars at the start; beginning at 5 lets the test see that
  // wrong lines take none away.
  tests::DrillLevel level(3, 1, 3, {5, 7}, 5);  // 50°, then 70°
  auto& mode = level.ModeAs<CMenu3_1ContentsSceneDifficultMode>();
  // The count of openings equals the angle divided by ten only from a choice of 0, which holds
  // here because a wrong line resets it.
  const auto draw = [&](int opens) {
    for (int i = 0; i < opens; ++i) level.Tap("KakudoAkeruButton");
    level.Tap("DifficultNextButton");
    level.p.h.Wait(1);
  };
  // 40 and 60 are the nearest choices on either side of 50, so a judgement with a tolerance of one
  // step would fail here.
  draw(4);
  EXPECT_EQ(mode.m_nFalseCount, 1) << "40 for 50";
  draw(6);
  EXPECT_EQ(mode.m_nFalseCount, 2) << "60 for 50";
  EXPECT_EQ(level.Stars(), 5);
  // Two wrong lines do not spoil the question: a right third one still earns its star, from 5 to
  // 6.
  draw(5);
  EXPECT_EQ(level.Stars(), 6);
  EXPECT_EQ(mode.m_nKakudo, 70);
}

TEST(Menu03_1, TheHintsLineTurnsAtOnceAndGrowsFor0_2Seconds) {
  tests::DrillLevel level(3, 1, 3, {5});
  auto& mode = level.ModeAs<CMenu3_1ContentsSceneDifficultMode>();
  engine::SceneObject* line = level.ObjectAt({1, 1, 1});
  // The third wrong line has grown full: the hint turns it and its growth runs 0.2 s.
  for (int wrong = 0; wrong < 3; ++wrong) {
    level.Tap("KakudoAkeruButton");
    ASSERT_TRUE(level.p.h.Tap(level.Path("DifficultNextButton")));
    // The loop stops on the frame that counts the wrong line, so the hint's 0.2 s are measured
    // from its start, with no unknown remainder of a longer wait.
    for (int frame = 0; frame < 90 && mode.m_nFalseCount == wrong; ++frame) level.p.h.Frames(1);
  }
  ASSERT_TRUE(mode.m_bShowHint);
  EXPECT_FLOAT_EQ(line->LocalEulerAngles().z, 50);
  level.p.h.Wait(0.1);
  // The line is already at its full length, so its width could not show how long the hint runs;
  // the tween's presence does.
  EXPECT_TRUE(engine::Tween::IsTweening(*line));
  level.p.h.Wait(0.1 + engine::Harness::kFrame);
  EXPECT_FALSE(engine::Tween::IsTweening(*line)) << "the line grows longer than 0.2 s";
  EXPECT_FLOAT_EQ(line->SizeDelta().x, 150);
  // From the vertex, as in a question still undrawn: still growing at 0.1 s, whole at 0.2 s.
  level.Script({7});
  level.Tap("DifficultNextButton");
  ASSERT_FLOAT_EQ(line->SizeDelta().x, 0);
  // Called directly, the hint starts from a line of zero length, where the growth itself can be
  // measured.
  mode.ShowHint();
  level.p.h.Wait(0.1);
  EXPECT_GT(line->SizeDelta().x, 0);
  EXPECT_LT(line->SizeDelta().x, 140);
  level.p.h.Wait(0.1);
  EXPECT_NEAR(line->SizeDelta().x, 150, 0.01);
}

TEST(Menu03_1, TheFirstQuestionsAndTheirAnswers) {
  // The previous figure starts at 0: level 4's first is never the right angle, level 5's never
  // two angles on a line.
  {
    // The two zeros repeat the starting figure and are drawn again, so the 3 is the first draw
    // accepted.
    tests::DrillLevel level(3, 1, 4, {0, 0, 3});
    EXPECT_EQ(level.ModeAs<CMenu3_1ContentsSceneDifficult1Mode>().m_nQuestionType, 3);
    EXPECT_EQ(level.ScaleAt({1, 3}), 1);
    EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  }
  struct Case {
    int level;
    std::vector<int> draws;
    std::string answer;
  };
  // Level 5's leading 0 is rejected in the same way; then 1 picks the figure, 6 makes the unknown
  // 60, and 2 sets the given angles 20 apart: 70 + 50 + 60 = 180.
  for (const Case& c : {Case{1, {5, 1}, "50"}, Case{4, {2}, "360"}, Case{5, {0, 1, 6, 2}, "60"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::DrillLevel level(3, 1, c.level, c.draws);
    if (c.level == 5) {
      auto& mode = level.ModeAs<CMenu3_1ContentsSceneDifficult2Mode>();
      EXPECT_EQ(mode.m_nQuestionType, 1);
      EXPECT_EQ(mode.m_nFirst, 70);
      EXPECT_EQ(mode.m_nSecond, 50);
      EXPECT_EQ(level.TextAt({1, 1, 6}), "70°");
      EXPECT_EQ(level.TextAt({1, 1, 7}), "50°");
    }
    level.Type(c.answer);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), 1);
  }
}

}  // namespace
