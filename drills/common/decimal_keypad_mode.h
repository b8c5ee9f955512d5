#pragma once
// The chapter-12 decimal keypad levels: one entry of at most six characters (tested as exactly
// six, so after six digits and a point every digit is appended), the point and backspace keys
// inert under the hint while digits still type behind the red answer, and the entry judged by
// value against the exact answer (46 and 46.0 are both right for 46.0; "3." reads as 3).
//
//   class ProductMode : public drills::DecimalKeypadMode { ... };   // sets the three numbers
//   constexpr drills::DrillButtonSpec kButtons = {..., .editingKeys = drills::kChapter12Keys};
//   drills::BuildControls(world, parts, kButtons, drills::kChapter12Controls);
//
// The red answer is the answer in its plain form, with the places it carries (46.0, 0.08).
#include <string>

#include "drills/common/decimal.h"
#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"
#include "drills/common/keypad_mode.h"

namespace drills {

inline constexpr KeypadShape kChapter12Entry{.cells = 1, .cap = {6}, .redAnswer = true, .check = AnswerCheck::Value};
inline constexpr EditingKey kChapter12Keys[] = {{"BackSpace_Button", EditAction::BackSpace},
                                                {"Ten_button", EditAction::Point}};
inline constexpr ControlKeys kChapter12Controls{
    .keysHideWithHint = false, .backSpace = "BackSpace_Button", .point = "Ten_button"};

class DecimalKeypadMode : public KeypadMode {
 public:
  Decimal m_mLeftNumber;
  Decimal m_mRightNumber;
  Decimal m_mAnswerNumber;

 protected:
  explicit DecimalKeypadMode(KeypadShape shape = kChapter12Entry) : KeypadMode(shape) {}
  std::string AnswerText(int) const override { return m_mAnswerNumber.Plain(); }
};

}  // namespace drills
