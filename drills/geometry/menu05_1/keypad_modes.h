#pragma once
// Unit 5_1's keypad levels: level 2 "直線のならび方", a width between two parallels or an angle
// with parallels, and level 4 "<size=40>いろいろな四角形2</size>", a side or an angle of one of
// seven parallelograms and rhombi, from a table of 28 questions.
//
//   drills::menu05_1::BuildDifficult1ModePanel(world, canvas);   // level 4's panel, in menu05_1_panels.cpp
//
// Panel: 0/0 the question; 1/0 to 1/2 (level 2) or 1/0 to 1/6 (level 4) the figures, the drawn
// one shown; 2/0/0 the answer, 2/2 its unit ("cm" or "度"); 3 the keys and "KakuninnButton"; 4
// the next button. Entries hold up to 5 digits. The hint writes the answer in red, and from then
// on neither a confirm nor a digit key that comes after it does anything.
// Level 2's kind never repeats the previous one; level 4 draws a parallelogram (0..3) or a
// rhombus (4..6) with equal chance (a draw of 0..1, 1 for a parallelogram), never the previous
// figure, then one of its four rows.
#include <array>
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"

class CMenu5_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu5_1ContentsSceneNomalMode();

  int m_nAnswerNumber = 0;
  int m_nQuestionType = 0;
  int m_nSeconeQuestionType = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};

class CMenu5_1ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  CMenu5_1ContentsSceneDifficult1Mode();

  bool m_bIsHeikousihenkei = false;
  int m_nAnswerNumber = 0;
  int m_nQuestionType = 0;
  int m_nSecondQuestionType = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};

namespace drills::menu05_1 {

extern const std::array<const char*, 3> kParallelTemplates;
inline constexpr std::array<int, 4> kType2AnswerNumberList = {60, 60, 120, 60};
inline constexpr std::array<int, 4> kType3AnswerNumberList = {135, 135, 135, 45};
inline constexpr std::array<const char*, 4> kAiueo = {"「あ」", "「い」", "「う」", "「え」"};

struct ParallelogramQuestion {
  const char* text;
  int answer;
};
// Row 4 f + q asks question q of figure f: q 0 and 1 a side, 2 and 3 an angle.
extern const std::array<ParallelogramQuestion, 28> kParallelogramQuestions;

}  // namespace drills::menu05_1
