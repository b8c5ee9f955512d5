#pragma once
// The levels of unit 7_2: an equation with a blank that the typed number fills (levels 1 to 3; the
// blank shows the entry after every key), and a product near 100 with a two-line worked hint
// (level 4). The third wrong answer writes the answer, uncoloured, into the entry and the blank.
//
//   using CMenu7_2ContentsSceneEasyMode = drills::LevelMode<drills::menu07_2::CalculationRuleMode, kEasyLevel>;
//
// Panel by child index, by layout: one text, 1/0 before the blank at 1/3 (level 1); two texts,
// 1/0 and 1/1 around the blank at 1/4 (level 2); two forms, groups 1/0 and 1/1 each with texts
// at 0 and 1 and the blank at 2, the current form at scale 1 (level 3); a question at 1/0 and the
// hint at 1/1 (level 4). Then 2/0 the entry, its text at 2/0/0; 3 the confirm button with the
// keys; 4 the next button. The numbers and flags live as long as the scene.
#include <initializer_list>

#include "drills/common/keypad_mode.h"
#include "drills/numbers/menu07_2/calculation_rules.h"

namespace drills::menu07_2 {

enum class RuleLayout { OneText, TwoTexts, TwoForms, NearHundred };

struct CalculationRuleLevel {
  int cap;  // digits of the entry
  RuleLayout layout;
  void (*crate)(DrillRandom& random, RuleNumbers& n);
  RuleTexts (*write)(const RuleNumbers& n);
};

class CalculationRuleMode : public KeypadMode {
 public:
  explicit CalculationRuleMode(const CalculationRuleLevel& level);

  // Level 3 opens on the form L×M＋L×R＝□×(M＋R): its flag is set so the first question inverts it.
  void StartMode() override;

  // True empties the entry and the blank; false writes the answer into both. A key's text (a
  // string literal too) always reaches the typing form, never this one.
  void SetAnswerText(bool bInit) { SetAnswerData(bInit); }
  using KeypadMode::SetAnswerText;
  void SetAnswerText(const char* strNumber) { KeypadMode::SetAnswerText(std::string(strNumber)); }

  RuleNumbers m_numbers;  // m_bMondaiType, m_bType1, m_nLeftNumber ...

 protected:
  void CrateQuestion() override { m_level->crate(QuestionRandom(), m_numbers); }
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
  void EntryChanged() override;

 private:
  const CalculationRuleLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills::menu07_2
