#pragma once
// The decimal keypad of chapter 12 (units 12_1 to 12_3): digit keys "0" to "9", the point
// "Ten_button" and "BackSpace_Button", writing into one entry (panel child 2/0/0).
//
//   const DrillButtonSpec kEasyButtons = drills::LevelButtons({12, 1, 1}, drills::kChapterTwelveButtons);
//   class ProductMode : public drills::DecimalKeypadMode { ... };   // sets the three numbers
//   drills::BuildEntryAnswering(world, parts, kButtons, drills::kChapterTwelveControls);
//
// Rules: the cap is 6 characters, tested as exactly 6, and the point is not held to it, so after
// six digits and a point every digit is appended (keypad_entry.h); while the hint shows, the point
// and backspace do nothing but digits still type, behind the red answer. The entry is judged by
// value against the exact answer (46 and 46.0 are both right for 46.0; "3." reads as 3), and the
// red answer is the answer's plain form, with the places it carries (46.0, 0.08).
#include <string>

#include "drills/common/decimal.h"
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/keypad_mode.h"

namespace drills {

inline constexpr KeypadShape kChapterTwelveShape{
    .cells = 1, .cap = {6}, .redAnswer = true, .check = AnswerCheck::Value};
inline constexpr EditingKey kChapterTwelveKeys[] = {{"BackSpace_Button", EditAction::BackSpace},
                                                    {"Ten_button", EditAction::Point}};
inline constexpr ControlKeys kChapterTwelveControls{
    .keysHideWithHint = false, .backSpace = "BackSpace_Button", .point = "Ten_button"};

// The buttons of a chapter-12 level (a level of two cells adds their selectors).
inline constexpr ButtonOptions kChapterTwelveButtons{.editingKeys = kChapterTwelveKeys, .digitsTypeDuringHint = true};

// A chapter-12 level with one entry: the dividend or multiplicand, the divisor or multiplier,
// and the answer, as exact decimals.
class DecimalKeypadMode : public KeypadMode {
 public:
  Decimal m_mLeftNumber;
  Decimal m_mRightNumber;
  Decimal m_mAnswerNumber;

 protected:
  explicit DecimalKeypadMode(KeypadShape shape = kChapterTwelveShape) : KeypadMode(shape) {}
  std::string AnswerText(int) const override { return m_mAnswerNumber.Plain(); }
};

// A family of chapter-12 levels over static rows.
template <class Level>
class DecimalRowMode : public DecimalKeypadMode {
 protected:
  explicit DecimalRowMode(const Level& level, KeypadShape shape = kChapterTwelveShape)
      : DecimalKeypadMode(shape), m_level(&level) {}
  const Level& Row() const { return *m_level; }

 private:
  const Level* m_level;  // not owned: each level's row is static
};

}  // namespace drills
