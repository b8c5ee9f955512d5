#pragma once
// The sum or difference of two fractions of one denominator (units 13_3 and 13_4), typed into
// answer cells: the numerator and the denominator, or (where the answer is a mixed number) the
// whole number, the denominator and the numerator.
//
//   const FractionSumLevel kEasyLevel = {
//       FractionOperation::Add, 5, 9, &DrawEasy, OperandForm::Fraction, OperandForm::Fraction, false};
//   using CMenu13_3ContentsSceneEasyMode = drills::LevelMode<drills::FractionSumMode, kEasyLevel>;
//
// Each level is one row: its denominator range, its draw of the two numerators (each a numerator
// over the denominator d with any whole part folded in) and how each operand is shown. The
// denominator never repeats the previous question's, also across a restart of the level.
// Display, by child index from the panel: 1/0/0 the first operand, 1/0/1 the second, each a
// stacked fraction text; an operand shown as a mixed number has its fraction part there and its
// whole part at its child 0 (1/0/0/0, 1/0/1/0), and its improper form at 1/1 (first) or 1/2
// (second), hidden until the hint. Where the answer is a mixed number the result's improper form
// stands at 1/0/4, hidden until the hint. Answer cells at panel child 2 with the frame after them:
// numerator (0) and denominator (1), entry starting on the denominator and alternating; or whole
// number (0), denominator (1) and numerator (2), entry starting on the whole number and stepping
// on, wrapping. The answer must keep the question's denominator and, as a mixed number, a proper
// fraction part: 1 1/3 is wrong for 8/6.
#include <string>

#include "drills/common/drill_random.h"
#include "drills/common/keypad_mode.h"

namespace drills {

enum class FractionOperation { Add, Subtract };
// How an operand is shown: one fraction (proper or improper), or a whole part and a proper fraction.
enum class OperandForm { Fraction, Mixed };

struct FractionOperands {
  int bunsi1, bunsi2;
};

struct FractionSumLevel {
  FractionOperation operation;
  int denominatorMin, denominatorMax;
  FractionOperands (*draw)(DrillRandom& random, int d);  // the draws after the denominator, in order
  OperandForm first, second;
  bool mixedAnswer;  // the answer is a mixed number (three cells), and the hint shows its improper form
};

class FractionSumMode : public KeypadMode {
 public:
  explicit FractionSumMode(const FractionSumLevel& level);

  // The sum or difference as a numerator over m_nBunmo.
  int Result() const;

  int m_nBunmo = 0;   // the denominator; also the previous one for the next draw
  int m_nBunsi1 = 0;  // first operand over m_nBunmo, whole part folded in
  int m_nBunsi2 = 0;  // second operand, likewise

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;

 private:
  void WriteOperand(int index, OperandForm form, int bunsi);

  const FractionSumLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills
