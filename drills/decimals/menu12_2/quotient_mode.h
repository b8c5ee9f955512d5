#pragma once
// Unit 12_2 levels 1 to 4, "かんたん1" to "ふつう2": a decimal of one place divided by a whole
// number, exactly, with a quotient in tenths, typed on the chapter-12 keypad; the third wrong
// answer opens the worked long division and writes the quotient in red.
//
//   using CMenu12_2ContentsSceneEasyMode = drills::LevelMode<drills::QuotientMode, drills::menu12_2::kEasyLevel>;
//
// The four levels are one body over QuotientLevel rows: the level's draw of divisor and quotient
// digits and its writer of the question and hint texts. The divisor stays in m_mRightNumber while
// the scene lasts (0 before the first question), so the levels that forbid a repeated divisor keep
// that rule also across a restart. Dividends and quotients carry exactly one place (33.0, 2.0).
//
// Panel: 1/0 the question (level 1's row; levels 2 to 4 the long-division frame, 0 the divisor,
// 1 the dividend), 1/1 the hint, 2/0/0 the entry.
#include "drills/common/chapter12_keypad.h"

namespace drills {

class QuotientMode;

struct QuotientLevel {
  // Sets the divisor and the quotient's tenths (from the mode's draws and its last divisor).
  void (*draw)(QuotientMode& mode, int& divisor, int& tenths);
  void (*write)(QuotientMode& mode);
};

class QuotientMode : public DecimalRowMode<QuotientLevel> {
 public:
  explicit QuotientMode(const QuotientLevel& level) : DecimalRowMode(level) {}

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override { Row().write(*this); }
  void SetHintShown(bool shown) override;
};

}  // namespace drills
