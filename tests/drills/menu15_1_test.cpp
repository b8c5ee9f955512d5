// Unit 15_1 as a child plays it: the spinning box, the choice levels' warning and marked answer,
// every naming and feature question with its answer, the keypad levels' shapes and entry, the
// edge selection and the grid position.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/press_latch.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/mode_field.h"

namespace {

using engine::Vec3;

// Compares component by component, so a failure names the axis that is off; the rotation checks
// pass a wider tolerance than this default.
void ExpectNear(Vec3 a, Vec3 b, float within = 0.01f) {
  EXPECT_NEAR(a.x, b.x, within);
  EXPECT_NEAR(a.y, b.y, within);
  EXPECT_NEAR(a.z, b.z, within);
}

// The box's scale by shape: a cuboid of three different sides, one with two square faces, a cube.
constexpr Vec3 kCuboid{100, 300, 200}, kTwoSquares{100, 100, 300}, kCube{200, 200, 200};

TEST(Menu15_1, EachQuestionRestartsTheBoxFromTheStartWithItsShapesScale) {
  // The braces script the level's draws. Draw 1 opens on question 1, whose answer is choice 0 and
  // whose box has two square faces.
  tests::DrillLevel level(15, 1, 1, {1, 4});
  engine::SceneObject& box = *level.ObjectAt({1, 0});
  ExpectNear(box.LocalScale(), kTwoSquares);
  ExpectNear(box.LocalPosition(), {0, 0, -200});
  // The box turns evenly from (90, 0, 0) towards (720, 720, 720) over 60 s, then starts over.
  const float started = box.LocalEulerAngles().y / 720 * 60;  // seconds it has turned so far
  // The expected angles after a number of seconds, wrapped at 60. At 15 s f is 0.25, which gives
  // (247.5, 180, 180). Angles past 360 are compared as they stand, so the box has to report them
  // without reducing them to one turn.
  const auto at = [](float seconds) {
    const float f = std::fmod(seconds, 60.0f) / 60;
    return Vec3{90 + 630 * f, 720 * f, 720 * f};
  };
  ExpectNear(box.LocalEulerAngles(), at(started), 0.1f);
  level.p.h.Wait(30);
  ExpectNear(box.LocalEulerAngles(), at(started + 30), 0.1f);
  // Together with the 30 s above this makes 60.5 s, which is past the end of the turn wherever it
  // stood at the start, so the wrap itself is checked.
  level.p.h.Wait(30.5);
  ExpectNear(box.LocalEulerAngles(), at(started + 60.5), 0.1f);
  // A wrong choice, then the next question: the box starts over at once with the cube.
  level.Tap("AnswerText2");
  // The first press judges the wrong choice and only the second moves on, so the draw for the next
  // question is scripted between the two.
  level.Tap("EasyNextButton");
  level.Script({4});
  level.Tap("EasyNextButton");
  ExpectNear(box.LocalScale(), kCube);
  // The y angle grows by 12 degrees a second, so staying below 1 means the turn began less than
  // about 0.08 s ago.
  EXPECT_LT(box.LocalEulerAngles().y, 1) << "the turn did not start over";
  EXPECT_EQ(level.TextAt({0, 0}), "下の図形のように黒い点の部分をなんというのかえらびましょう。");
}

TEST(Menu15_1, NamingWarnsWithoutAChoiceAndMarksTheRightOneAtTheFirstWrong) {
  tests::DrillLevel level(15, 1, 1, {3});
  auto& mode = level.ModeAs<CMenu15_1ContentsSceneEasyMode>();
  EXPECT_EQ(mode.m_nAnswerNumber, 2);
  EXPECT_EQ(level.ScaleAt({2, 6}), 0) << "the frame shows with nothing chosen";
  // The row shakes for 0.2 s from the press's action. A second check button of the level's class,
  // with a latch of its own, checks within the shake: it only sounds.
  const auto warnings = [&] { return level.p.h.Sounds().PlayCount("Raw/warning"); };
  engine::SceneObject& row = *level.ObjectAt({2});
  engine::Engine& world = level.p.h.World();
  engine::SceneObject& twins = ui::MakeNode(world, *level.ObjectAt({}), "Twin");
  engine::SceneObject& twin = ui::MakeImage(world, twins, "EasyNextButton", {100, 60}, ui::kButtonColour);
  ui::Place(twin, {0, 430});
  twin.AddComponent<CMenu15_1ContentsSceneEasyModeButton>(std::make_shared<framework::PressLatch>());
  level.p.h.Frames(1);
  ASSERT_TRUE(level.p.h.Tap(level.Path("EasyNextButton")));
  level.p.h.Wait(0.1);
  ASSERT_TRUE(level.p.h.Tap(twin.Path())) << level.p.h.Error();
  // The sound comes some frames after the tap, so the loop steps up to 30 frames until it plays.
  // The time of the shake is counted from that point, not from the tap.
  for (int frame = 0; frame < 30 && warnings() == 0; ++frame) level.p.h.Frames(1);
  ASSERT_EQ(warnings(), 1);
  EXPECT_TRUE(engine::Tween::IsTweening(row));
  for (int frame = 0; frame < 30 && warnings() == 1; ++frame) level.p.h.Frames(1);
  ASSERT_EQ(warnings(), 2);
  // The second press came about 0.1 s into the 0.2 s shake. This wait carries the first shake just
  // past its end, while a shake begun by the second press would still be running.
  level.p.h.Wait(0.1 + 2 * engine::Harness::kFrame);
  EXPECT_FALSE(engine::Tween::IsTweening(row)) << "a second shake started within the first";
  EXPECT_EQ(row.LocalScale(), (Vec3{1, 1, 1}));
  // A check with nothing chosen is neither counted as wrong nor answered with the hint; both
  // checks so far ended at the warning.
  EXPECT_EQ(mode.m_nFalseCount, 0);
  EXPECT_FALSE(mode.m_bShowHint);

  // Button names count from 1 and choices from 0, so this picks choice 4 where 2 is right. In this
  // level a single wrong answer is enough for the hint, which also moves the selection to the
  // right choice.
  level.Tap("AnswerText5");
  EXPECT_EQ(level.ScaleAt({2, 6}), 1);
  level.Tap("EasyNextButton");
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(mode.m_nSelectNumber, 2);
  EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
  level.p.h.Wait(0.2);
  // Children 0 to 5 of the row are the choices and child 6 is the frame. Once its glide is over,
  // it stands on the marked answer.
  EXPECT_EQ(level.ObjectAt({2, 6})->LocalPosition(), level.ObjectAt({2, 2})->LocalPosition());
  // Under the hint the same button moves on. The question earns no star and the frame is hidden
  // again for the next one.
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(level.ScaleAt({2, 6}), 0);
}

TEST(Menu15_1, NetsTakeTheirVerdictAndTheFrameGlidesToTheChoice) {
  const int kVerdicts[] = {1, 0, 1, 0, 1};  // choice 0 できる, 1 できない
  tests::DrillLevel level(15, 1, 3, {1}, 5);
  for (int net = 0; net < 5; ++net) {
    SCOPED_TRACE("net " + std::to_string(net));
    // Also puts another number in the field that holds the last question, because a draw equal to
    // it would be refused. For net 4 the field becomes 0 and the draws are 4, then 0.
    tests::ShowQuestion<&CMenu15_1ContentsSceneDifficultMode::m_nMondaiNumber>(level, net, 5);
    EXPECT_EQ(level.ScaleAt({1, 0, net}), 1);
    level.Tap(kVerdicts[net] == 0 ? "AnswerText1" : "AnswerText2");
    level.p.h.Wait(0.2);
    // Child 2 of the row is the frame, and its two choices are children 0 and 1. The glide has to
    // be over before the positions can be compared.
    EXPECT_EQ(level.ObjectAt({2, 2})->Position(), level.ObjectAt({2, kVerdicts[net]})->Position());
    level.Tap("DifficultNextButton");
    // The level is opened with 5 stars, so a right answer to net 0 makes 6 and to net 4 makes 10.
    EXPECT_EQ(level.Stars(), 6 + net);
  }
}

TEST(Menu15_1, EachNamingQuestionShowsItsBoxAndTakesItsChoice) {
  struct Row {
    const char* text;
    int choice;
    Vec3 box;
  };
  // A row's index is the question's number, so the order has to follow the level's own list.
  const Row rows[] = {
      {"下の図形のように長方形だけで囲まれた形をなんというのかえらびましょう。", 0, kCuboid},
      {"下の図形のように長方形と正方形で囲まれた形をなんというのかえらびましょう。", 0, kTwoSquares},
      {"下の図形のように正方形だけで囲まれた形をなんというのかえらびましょう。", 1, kCube},
      {"下の図形のように青い数字の部分をなんというのかえらびましょう。", 2, kCube},
      {"下の図形のように黒い点の部分をなんというのかえらびましょう。", 3, kCube},
      {"下の図形のように赤い線の部分をなんというのかえらびましょう。", 4, kCube},
      {"直方体や立方体は、まわりが平らな面で囲まれています。平らな面のことをなんというのかえらびましょう。", 5, kCube},
  };
  tests::DrillLevel level(15, 1, 1, {1}, 5);
  for (int n = 0; n < 7; ++n) {
    SCOPED_TRACE("question " + std::to_string(n));
    tests::ShowQuestion<&CMenu15_1ContentsSceneEasyMode::m_nMondaiNumber>(level, n, 7);
    EXPECT_EQ(level.TextAt({0, 0}), rows[n].text);
    ExpectNear(level.ObjectAt({1, 0})->LocalScale(), rows[n].box);
    level.Tap("AnswerText" + std::to_string(rows[n].choice + 1));
    level.Tap("EasyNextButton");
    EXPECT_EQ(level.Stars(), 6 + n);
  }
}

TEST(Menu15_1, EachFeatureQuestionTakesItsCountForEitherShape) {
  struct Row {
    const char* question;  // after the shape's name
    int cube, cuboid;
  };
  // The last two rows tell the shapes apart. A cube's faces form one group of six and its edges
  // one group of twelve; a cuboid with three different sides has three groups of two faces and
  // three of four edges.
  const Row rows[] = {{"の面（めん）の数はいくつでしょう？", 6, 6},
                      {"の辺（へん）の数はいくつでしょう？", 12, 12},
                      {"の頂点（ちょうてん）の数はいくつでしょう？", 8, 8},
                      {"は形も大きさも同じ面は何組ありますか。", 1, 3},
                      {"は長さの等しい辺は何組ありますか。", 1, 3}};
  tests::DrillLevel level(15, 1, 2, {1}, 5);
  auto& mode = level.ModeAs<CMenu15_1ContentsSceneNomalMode>();
  int stars = 5;
  for (int n = 0; n < 5; ++n)
    for (const bool cube : {true, false}) {
      SCOPED_TRACE("question " + std::to_string(n) + (cube ? " of the cube" : " of the cuboid"));
      // Making a question flips the shape flag, and true stands for the cube. The flag is
      // therefore set to the opposite of the wanted shape just before the question is made.
      mode.m_bShapeType = !cube;
      tests::ShowQuestion<&CMenu15_1ContentsSceneNomalMode::m_nMondaiNumber>(level, n, 5);
      EXPECT_EQ(
          level.TextAt({0, 0}),
          std::string(cube ? "<color=#ff0000>立方体</color>" : "<color=#ff0000>直方体</color>") + rows[n].question);
      ExpectNear(level.ObjectAt({1, 0})->LocalScale(), cube ? kCube : kCuboid);
      level.Type(std::to_string(cube ? rows[n].cube : rows[n].cuboid));
      level.Tap("KakuninnButton");
      EXPECT_EQ(level.Stars(), ++stars);
    }
}

TEST(Menu15_1, FeaturesAlternateCubeAndCuboidWithTheirAnswers) {
  tests::DrillLevel level(15, 1, 2, {3});
  auto& mode = level.ModeAs<CMenu15_1ContentsSceneNomalMode>();
  EXPECT_TRUE(mode.m_bShapeType) << "the first question after the scene loads is the cube's";
  EXPECT_EQ(level.TextAt({0, 0}), "<color=#ff0000>立方体</color>は形も大きさも同じ面は何組ありますか。");
  ExpectNear(level.ObjectAt({1, 0})->LocalScale(), kCube);
  // The third digit is not appended to the first two but stands alone, so the entry judged below
  // is 3.
  level.Type("123");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "3");
  level.Tap("KakuninnButton");
  EXPECT_EQ(mode.m_nFalseCount, 1) << "3 is the cuboid's answer";
  level.Type("1");
  // A right answer draws the next question by itself, so its number has to be scripted before the
  // confirming press.
  level.Script({4});
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  level.p.h.Wait(1.5);  // the star's flight holds the keys
  EXPECT_FALSE(mode.m_bShapeType);
  EXPECT_EQ(level.TextAt({0, 0}), "<color=#ff0000>直方体</color>は長さの等しい辺は何組ありますか。");
  ExpectNear(level.ObjectAt({1, 0})->LocalScale(), kCuboid);
  // The third wrong entry brings the hint, which writes the answer in red into the entry and swaps
  // which of children 3 and 4 shows.
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>3</color>");
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
  level.Script({0});
  level.Tap("NomalNextButton");
  EXPECT_TRUE(mode.m_bShapeType);
  EXPECT_EQ(mode.m_nMondaiNumber, 0);
  level.Type("6");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 2) << "the hinted question earned no star, the next one did";
}

TEST(Menu15_1, FoldingQuestionsTakeTwoDigits) {
  tests::DrillLevel level(15, 1, 4, {3});
  EXPECT_EQ(level.TextAt({0, 0}), "直方体の展開図を組み立てます。点⑧と重なる点は点⑫とあとどれですか。");
  // A leading zero is replaced by the next digit instead of being kept.
  level.Type("06");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "6");
  // Without the eraser the 6 would still be in the entry when 14 is typed.
  level.Tap("Eraser_Button");
  level.Type("14");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu15_1, EdgesAreJudgedAsASetAndTheThirdWrongShowsExactlyTheAnswer) {
  tests::DrillLevel level(15, 1, 5, {0, 0, 0});
  auto& mode = level.ModeAs<CMenu15_1ContentsSceneDifficult2Mode>();
  ASSERT_EQ(mode.m_nMondaiNumber, 0) << "the draw gave up on avoiding 0";
  // The field holds the last question, and with 1 in it the scripted 0 is no repeat and is taken
  // at the first draw.
  mode.m_nMondaiNumber = 1;
  level.Script({0});
  mode.SetQuestion();
  ASSERT_EQ(mode.m_nMondaiNumber, 0);
  EXPECT_EQ(level.TextAt({0, 0}), "辺HGに<color=#0000ff>垂直</color>な辺はどこですか。");
  // Reads whether an edge is on from the colour of its picture, so the test sees what the child
  // sees and not the mode's list. The index counts from 0, one less than the button's name.
  const auto on = [&](int i) {
    return level.ObjectAt({2, i})->GetComponent<engine::Image>()->GetColor() == engine::Color::Bytes(0, 104, 53);
  };
  // Turns on edges 10, 8, 6, 5 and 0. The second press on the last one takes it out again and
  // leaves the four right edges, pressed in falling order.
  for (const char* name : {"AnswerText11", "AnswerText9", "AnswerText7", "AnswerText6", "AnswerText1"}) level.Tap(name);
  EXPECT_TRUE(on(0));
  level.Tap("AnswerText1");
  EXPECT_FALSE(on(0)) << "a second press turns an edge off";
  EXPECT_EQ(level.ObjectAt({2, 5})->Child(0)->GetComponent<engine::Text>()->GetColor(), (engine::Color{1, 1, 1, 1}));
  level.Tap("Difficult2NextButton");
  EXPECT_EQ(level.Stars(), 1) << "10, 8, 6, 5 in that order is right";

  level.p.h.Wait(1.5);  // the star's flight holds the buttons
  mode.m_nMondaiNumber = 3;
  level.Script({2});
  mode.SetQuestion();
  // Edges 0, 2, 8 and 10 are the answer and 4 is the extra one: holding every right edge is not
  // enough.
  for (const char* name : {"AnswerText1", "AnswerText3", "AnswerText9", "AnswerText11", "AnswerText5"}) level.Tap(name);
  level.Tap("Difficult2NextButton");
  EXPECT_EQ(mode.m_nFalseCount, 1) << "one edge too many";
  EXPECT_TRUE(on(4)) << "the selection was cleared";
  // A wrong check keeps the selection, so these presses turn edges 4 and 0 off. That leaves 2, 8
  // and 10, one edge too few, and the two checks that follow are the second and third wrong ones.
  level.Tap("AnswerText5");
  level.Tap("AnswerText1");
  level.Tap("Difficult2NextButton");
  level.Tap("Difficult2NextButton");
  EXPECT_TRUE(mode.m_bShowHint);
  for (int i = 0; i < 12; ++i) {
    const bool answer = i == 0 || i == 2 || i == 8 || i == 10;
    EXPECT_EQ(on(i), answer) << "edge " << i;
    // The hint colours the answer but empties the selection list, so colour and list disagree on
    // purpose here.
    EXPECT_EQ(mode.m_nSelectLIst[i], 0);
  }
  EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
  level.Tap("AnswerText4");
  EXPECT_FALSE(on(3)) << "an edge turned on under the answer";
  level.Tap("Difficult2NextButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu15_1, APositionIsTypedIntoBothFieldsInTurnAndTheSelectionStays) {
  tests::DrillLevel level(15, 1, 6, {3, 2});
  auto& mode = level.ModeAs<CMenu15_1ContentsSceneDifficult3Mode>();
  // The draws are 横 3 and たて 2. Both coordinates fit 70 units a step from -175: 70 * 3 - 175 = 35
  // and 70 * 2 - 175 = -35.
  EXPECT_EQ(level.ObjectAt({1, 0, 12})->LocalPosition(), (Vec3{35, -35, 1}));
  level.Type("3");
  // Field 0 is 横 and field 1 is たて. Each digit fills the selected field and passes the selection
  // to the other one.
  EXPECT_EQ(mode.SelectNumber(), 1);
  level.Type("2");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "3");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "2");
  EXPECT_EQ(mode.SelectNumber(), 0);
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ObjectAt({2, 2})->LocalPosition(), level.ObjectAt({2, 0})->LocalPosition());
  // Selects field 1, the one that is not selected at the start, so a question that reset the
  // selection would be noticed below.
  level.Tap("TateText");
  // Each coordinate is drawn again when it equals its own last value: 3 is refused and 5 taken for
  // 横, then 2 is refused and 4 taken for たて.
  level.Script({3, 5, 2, 4});
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  level.p.h.Wait(1.5);  // the star's flight holds the keys
  EXPECT_EQ(mode.m_nYokoPosition, 5) << "横 repeated";
  EXPECT_EQ(mode.m_nTatePosition, 4) << "たて repeated";
  EXPECT_EQ(level.ObjectAt({1, 0, 12})->LocalPosition(), (Vec3{175, 105, 1}));
  EXPECT_EQ(mode.SelectNumber(), 1) << "the selection was moved by the question";

  level.Tap("TateText");
  // This fills たて and passes the selection to 横, which is still empty when the check is pressed.
  level.Type("1");
  level.Tap("KakuninnButton");
  EXPECT_EQ(mode.m_nFalseCount, 0) << "an empty field counted";
  level.Type("1");
  level.Tap("KakuninnButton");
  EXPECT_EQ(mode.m_nFalseCount, 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "");
  for (int i = 0; i < 2; ++i) {
    // A wrong check empties both fields, so both are typed again. With the same digit in each, it
    // does not matter which field is selected first.
    level.Type("11");
    level.Tap("KakuninnButton");
  }
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>5</color>");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "<color=#ff0000>4</color>");
  level.Tap("YokoText");
  EXPECT_EQ(mode.SelectNumber(), 1) << "a field was chosen under the answer";
}

TEST(Menu15_1, NoLevelOpensOnItsFirstQuestionAfterTheSceneLoads) {
  const auto number = [](tests::DrillLevel& l, int level) {
    switch (level) {
      case 1: return l.ModeAs<CMenu15_1ContentsSceneEasyMode>().m_nMondaiNumber;
      case 2: return l.ModeAs<CMenu15_1ContentsSceneNomalMode>().m_nMondaiNumber;
      case 3: return l.ModeAs<CMenu15_1ContentsSceneDifficultMode>().m_nMondaiNumber;
      case 4: return l.ModeAs<CMenu15_1ContentsSceneDifficult1Mode>().m_nMondaiNumber;
      default: return l.ModeAs<CMenu15_1ContentsSceneDifficult2Mode>().m_nMondaiNumber;
    }
  };
  for (int l = 1; l <= 5; ++l) {
    // After loading, the last question counts as 0, so the scripted 0 is refused as a repeat and 2
    // is taken.
    tests::DrillLevel level(15, 1, l, {0, 2});
    EXPECT_EQ(number(level, l), 2) << "level " << l;
  }
}

TEST(Menu15_1, TheLastLevelTakesItsPlaceAsYokoThenTate) {
  tests::DrillLevel level(15, 1, 6, {3, 2});
  // The two numbers differ, so swapping the fields would give another place and no star.
  level.Type("32");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

}  // namespace
