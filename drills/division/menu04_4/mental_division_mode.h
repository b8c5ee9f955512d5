#pragma once
// Unit 4_4 levels 3 "暗算1" and 4 "暗算2": division in the head, without remainder. Level 3
// divides a two-digit number (or 100) into a two-digit quotient, level 4 a three-digit multiple of
// ten into a three-digit multiple of ten. The child types the quotient on the keypad (at most 6
// characters, exactly 6 starting the entry over; "EraserButton" empties it). The third wrong answer
// shows the dividend split into two parts the divisor divides exactly, each part divided, and the
// partial quotients added on a "合わせて" line; the entry shows the quotient in red.
//
//   using CMenu4_4ContentsSceneDifficultMode = drills::LevelMode<drills::MentalDivisionMode, kDifficultLevel>;
//
// Draw: a divisor from 2..7 and a quotient (level 4: its tens) from 11..39, both drawn again, the
// quotient from 11..29 only, while its ones digit is below the divisor or the product is too
// large; so the divisor is never 7, and the draw never looks at the question before. Panel: 1/0 the
// question; 1/1 the hint (0/0 and 0/1 the parts, 1 and 2 their divisions, 3 the sum); 2/0 the
// entry. The lower division writes a white "0" before its one-digit-shorter quotient so the digits
// keep their columns on the white sheet.
#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"

namespace drills {

struct MentalDivisionLevel {
  int quotientScale;   // the quotient is the drawn number times this
  int largestProduct;  // divisor x drawn number at most

  // Whether a draw makes a question: the quotient's last digit drawn is at least the divisor.
  bool Keeps(int divisor, int drawn) const { return drawn % 10 >= divisor && divisor * drawn <= largestProduct; }
};

class MentalDivisionMode : public KeypadMode {
 public:
  explicit MentalDivisionMode(const MentalDivisionLevel& level) : KeypadMode({1, {6}, true}), m_level(&level) {}

  int m_nLeftNumber = 0;    // the dividend
  int m_nRightNumber = 0;   // the divisor
  int m_nAnswerNumber = 0;  // the quotient

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return Plain(m_nAnswerNumber); }

 private:
  const MentalDivisionLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills
