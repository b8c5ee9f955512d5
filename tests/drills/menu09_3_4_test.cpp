// Units 9_3 and 9_4 through their panels: the texts of scripted questions in columns, expressions
// and word problems, the check by value, the keys at rest under the hint, and the word problems'
// index that never repeats.
#include <gtest/gtest.h>

#include "drills/common/decimal_column_mode.h"
#include "tests/drills/chapter9_keys.h"

namespace {

using tests::Enter;
using tests::WaitForTheStar;

// In columns, worked holds just the result and lowered the digit left after a borrow: in 7.56 -
// 3.84 the tenths borrow, so 7 becomes 6. The other layouts use three worked rows and leave
// lowered empty.
struct TextsCase {
  int unit, level;
  std::vector<int> draws;
  std::string question;  // the expression or the problem; for columns the two rows
  std::vector<std::string> worked;
  std::string lowered;
  std::string answer;  // as the hint writes it, with the places the sum or difference carries
};

TEST(Menu09_3_4, ScriptedQuestionsWriteTheirTexts) {
  // clang-format off
  const TextsCase cases[] = {
      {3, 6, {2, 3, 8, 4, 5}, "23 ＋ 8.45 ＝", {"２３.００", "８.４５", "３１.４５"}, "", "31.45"},
      {3, 7, {4, 2, 3, 3, 9}, "0.423 ＋ 3.9 ＝", {"０.４２３", "３.９００", "４.３２３"}, "", "4.323"},
      {4, 7, {5, 6, 7, 3, 5}, "3.5 － 0.567 ＝", {"３.５００", "０.５６７", "２.９３３"}, "", "2.933"},
      {4, 3, {7, 5, 6, 3, 8, 4}, "７.５６/３.８４", {"３.７２"}, "6", "3.72"},
      {3, 8, {2, 2, 3, 5, 3}, "お米が家に2.35kgあります。スーパーで3kg買ってきました。お米はあわせて何kgですか。",
       {"２.３５", "３.００", "５.３５"}, "", "5.35"},
      {3, 8, {3, 1, 2, 3, 4, 2, 3, 7, 6},
       "ガソリンが車に12.34L入っています。ガソリンスタンドで23.76L入れました。"
       "車に入っているガソリンはあわせて何Lですか。",
       {"１２.３４", "２３.７６", "３６.１０"}, "", "36.10"},
      {4, 8, {1, 1, 2, 5, 7, 3}, "牛乳がに1.25Lありました。朝0.73Lを飲みました。牛乳は何Lのこっていますか。",
       {"１.２５", "０.７３", "０.５２"}, "", "0.52"},
      {4, 8, {3, 4, 5, 3, 6, 0, 8, 9, 2},
       "ガソリンが車に45.36L入っています。旅行でガソリンを8.92L使いました。車にのこっているガソリンは何Lですか。",
       {"４５.３６", "８.９２", "３６.４４"}, "", "36.44"},
  };
  // clang-format on
  for (const TextsCase& c : cases) {
    SCOPED_TRACE("9_" + std::to_string(c.unit) + " level " + std::to_string(c.level));
    tests::DrillLevel level(9, c.unit, c.level, c.draws);
    // The level number decides the layout in this table: up to 4 are columns, 8 is a word problem
    // and 6 and 7 are expressions.
    const bool word = c.level == 8, columns = c.level <= 4;
    if (columns) {
      EXPECT_EQ(level.TextAt({1, 0, 0}) + "/" + level.TextAt({1, 0, 1}), c.question);
      EXPECT_EQ(level.TextAt({1, 1}), c.worked[0]);
      EXPECT_EQ(level.TextAt({1, 1, 0}), c.lowered);
    } else {
      EXPECT_EQ(level.TextAt(word ? std::initializer_list<int>{0, 0} : std::initializer_list<int>{1, 0}), c.question);
      // A word problem has its sentence in panel 0 and no expression in panel 1, so its worked
      // solution moves up to the first place there.
      const int hint = word ? 0 : 1;
      for (int i = 0; i < 3; ++i) EXPECT_EQ(level.TextAt({1, hint, i}), c.worked[i]) << i;
    }
    EXPECT_EQ(level.ScaleAt({1, word ? 0 : 1}), 0) << "the worked solution shows before the hint";
    level.AnswerWrongThrice("1");
    EXPECT_EQ(level.ScaleAt({1, word ? 0 : 1}), 1);
    // The hint keeps the places of the calculation: 12.34 + 23.76 is written 36.10, although a
    // typed 36.1 is also accepted.
    EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>" + c.answer + "</color>");
  }
}

TEST(Menu09_3_4, AnswersCountByValue) {
  // 7.56 - 3.84 = 3.72: "3.720" is right; 12.34 + 23.76 = 36.10: "36.1" is right.
  tests::DrillLevel columns(9, 4, 3, {7, 5, 6, 3, 8, 4, 7, 5, 6, 3, 8, 4});
  Enter(columns, "3.720");
  EXPECT_EQ(columns.TextAt({2, 0, 0}), "3.720");
  columns.Tap("KakuninnButton");
  EXPECT_EQ(columns.Stars(), 1);
  tests::DrillLevel word(9, 3, 8, {3, 1, 2, 3, 4, 2, 3, 7, 6});
  // A point typed into an empty entry brings its own zero. The two are separate characters, so it
  // takes two backspaces to empty the entry again.
  Enter(word, ".");
  EXPECT_EQ(word.TextAt({2, 0, 0}), "0.");
  word.Tap("BackSpaceButton");
  word.Tap("BackSpaceButton");
  Enter(word, "36.1");
  word.Tap("KakuninnButton");
  EXPECT_EQ(word.Stars(), 1);
}

TEST(Menu09_3_4, UnderTheHintTheKeysRest) {
  // The first five draws make 23 + 8.45 = 31.45 and the last five 19 + 9.99, the question after
  // the hint.
  tests::DrillLevel level(9, 3, 6, {2, 3, 8, 4, 5, 1, 9, 9, 9, 9});
  level.AnswerWrongThrice("9");
  const std::string red = "<color=#ff0000>31.45</color>";
  EXPECT_EQ(level.TextAt({2, 0, 0}), red);
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
  // A digit, the point and the backspace stand for the three ways of editing. Any of them acting
  // on the text would damage the colour tags around the answer.
  for (const char* key : {"5", "ShousuuTennButton", "BackSpaceButton"}) {
    level.Tap(key);
    EXPECT_EQ(level.TextAt({2, 0, 0}), red) << key;
  }
  level.Tap("Difficult3NextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "19 ＋ 9.99 ＝");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "");
  // Moving on from a hinted question gives no star, even though the next question starts with a
  // clean entry.
  EXPECT_EQ(level.Stars(), 0);
}

TEST(Menu09_3_4, WordProblemsNeverRepeatAlsoAcrossARestart) {
  // Problem 0 is refused at the start and 2 is taken; the other draws give 1.25 - 0.73.
  tests::DrillLevel level(9, 4, 8, {0, 2, 1, 2, 5, 7, 3});
  EXPECT_EQ(level.m_draws->Ranges()[0], std::make_pair(0, 3));
  EXPECT_EQ(level.m_draws->Ranges()[1], std::make_pair(0, 3)) << "problem 0 came first and was drawn again";
  EXPECT_EQ(level.TextAt({0, 0}), "お米が家に1.25kgあります。夕飯で0.73kg食べました。お米は何kgのこっていますか。");
  // Back to the level menu (where the mode's DestoryObject runs) and started again.
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.0);
  // The kept index is 2, so the first draw is refused and 0 is taken; 1, 3, 5 and 9, 4 then give
  // 1.35 and 0.94. Had the restart forgotten the index, problem 2 would have come again.
  level.Script({2, 0, 1, 3, 5, 9, 4});
  level.p.StartLevel(8);
  EXPECT_EQ(level.ModeAs<drills::DecimalColumnMode>().m_nMondaiType, 0) << "problem 2 came again and was drawn again";
  EXPECT_EQ(level.TextAt({0, 0}),
            "ジュースがびんに1.35L入っています。0.94Lを飲みました。ジュースは何Lのこっていますか。");
}

}  // namespace
