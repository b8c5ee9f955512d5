#pragma once
// Unit 8_1, division by a multiple of ten: level 1 "かんたん" exact (240 ÷ 60), level 2 "ふつう"
// with a remainder that is a multiple of ten, level 3 "文章問題" the same as money word problems.
//
//   using CMenu8_1ContentsSceneNomalMode = drills::LevelMode<drills::TensDivisorMode, drills::menu08_1::kNomalLevel>;
//
// Level 1: one cell (cap 5, with backspace), 1/0 the question, 1/1 the hint picture: the
// dividend's tens grouped by the divisor's tens, the shown groups centred kTensGroupPitch apart.
// Levels 2 and 3: a quotient cell and a remainder cell (cap 2 each) under a frame, answered in red
// by the hint; level 2 has no hint object, level 3 writes its question at 0/0 and the division at
// 1/0. The divisor's tens and the quotient differ from the question before (and the template in
// level 3), also across restarts of the level.
#include <span>

#include "drills/common/keypad_mode.h"
#include "drills/common/word_problems.h"

namespace drills {

// Level 1's hint picture: the centres of neighbouring groups of "10" tiles. Six groups (the largest
// quotient) stand on the 600-wide sheet.
inline constexpr float kTensGroupPitch = 100;

struct TensDivisorLevel {
  int tensMin, tensMax;  // the divisor's tens digit
  int quotientMin, quotientMax;
  bool hasRemainder;
  std::span<const WordProblem> templates;  // none: the question is the bare division
};

class TensDivisorMode : public KeypadMode {
 public:
  explicit TensDivisorMode(const TensDivisorLevel& level)
      : KeypadMode({level.hasRemainder ? 2 : 1, {level.hasRemainder ? 2 : 5}, true}), m_level(&level) {}

  void DestoryObject() override { m_lists.Drop(); }

  int m_nLeftNumber = 0;    // dividend
  int m_nRightNumber = 0;   // divisor, a multiple of ten
  int m_nAnswerNumber = 0;  // quotient
  int m_nAmariNumber = 0;   // remainder
  int m_nMondaiType = 0;
  WordProblemLists m_lists;  // level 3's m_strMondaiList

 protected:
  void BuildLists() override { m_lists.Build(m_level->templates); }
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;

 private:
  bool IsWordProblem() const { return !m_level->templates.empty(); }

  const TensDivisorLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills
