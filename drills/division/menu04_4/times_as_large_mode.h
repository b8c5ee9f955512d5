#pragma once
// Unit 4_4 levels 1 "倍の計算1" and 2 "倍の計算2": word problems of how many times as large one
// amount is as another. Level 1 gives the larger amount and the base and asks the multiple (one
// cell, each key replacing it); level 2 gives the larger amount and the multiple and asks the base,
// a two-digit number typed into a tens and a ones cell under a frame. The third wrong answer shows
// a tape diagram: the larger amount over a tape 500 wide, the base segment 500 ÷ multiple wide from
// the tape's left end at x -250 with the base written in it, a marker over the segment's right end,
// and the division that gives the answer.
//
//   world.FindObject("EasyMode")->GetComponent<CMenu4_4ContentsSceneEasyMode>();
//
// Panel: 0/0 the question; 1/0 the hint, its child 0 the diagram (0/0 the larger amount, 1 the
// segment with its label at 1/0, 3 the marker, 4 the equation); 2 the answer area (level 2: cells
// 0 and 1, the frame 2, the unit word 3). The template never repeats the one before; a repeat is
// drawn again from template 2 on, so templates 0 and 1 only come from a first draw. The remembered
// draws live as long as the scene; the template lists are built at each start and dropped on the
// way back to the level menu (a question made without them has an empty sentence).
#include <span>

#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"

namespace drills {

class TimesAsLargeMode : public KeypadMode {
 public:
  TimesAsLargeMode(KeypadShape shape, std::span<const WordProblem> problems)
      : KeypadMode(shape), m_problems(problems) {}

  void DestoryObject() override { m_lists.Drop(); }

  int m_nQuestioType = 0;
  int m_nLeftNumber = 0;     // the larger amount
  int m_nRightNumber = 0;    // level 1: the base; level 2: the multiple
  int m_nAnswerNumber = 0;   // level 1: the multiple; level 2: the base
  WordProblemLists m_lists;  // m_strQuestionList and m_strTaniList

 protected:
  virtual int Multiple() const = 0;
  virtual int Base() const = 0;
  // The template's index, never the one before; a repeat is drawn again from index 2.
  void DrawProblem();
  void BuildLists() override { m_lists.Build(m_problems); }
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;

 private:
  std::span<const WordProblem> m_problems;
};

}  // namespace drills

class CMenu4_4ContentsSceneEasyMode final : public drills::TimesAsLargeMode {
 public:
  CMenu4_4ContentsSceneEasyMode();

 protected:
  void CrateQuestion() override;
  int Multiple() const override { return m_nAnswerNumber; }
  int Base() const override { return m_nRightNumber; }
  std::string AnswerText(int) const override { return drills::Plain(m_nAnswerNumber); }
};

class CMenu4_4ContentsSceneNomalMode final : public drills::TimesAsLargeMode {
 public:
  CMenu4_4ContentsSceneNomalMode();

 protected:
  void CrateQuestion() override;
  int Multiple() const override { return m_nRightNumber; }
  int Base() const override { return m_nAnswerNumber; }
  // The base's tens digit, then its ones digit.
  std::string AnswerText(int cell) const override;
};
