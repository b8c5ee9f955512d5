#pragma once
// Unit 3_1 levels 1 "はかり方1" and 2 "はかり方2": an angle is drawn and the child reads it with a
// protractor, typing it on the keypad. Level 1 asks 20° to 80° and its key lays the protractor
// on the angle; level 2 asks 200° to 320° and its key turns the protractor over and back.
//
//   using CMenu3_1ContentsSceneEasyMode = drills::LevelMode<drills::menu03_1::ProtractorMode, kEasyLevel>;
//
// Panel by child index: 1/0 the protractor; 1/1 the angle (1/1/0 its sector, 1/1/1 the turning
// arm, 1/1/2 the fixed arm, 1/1/3 the vertex); 2/0/0 the answer; 3 the keys; 4 the next button.
// The angle is drawn in one of two variants: a draw of 0..1 after the angle, 1 for the angle
// opening to the left of its fixed arm's far end (m_bLeftKaku; the fixed arm runs right of the
// vertex). The vertex stays at x 0 of child 1 either way. The hint lays the protractor on the
// angle (level 1) or turns it as the key does (level 2: a protractor the child turned comes back
// upright) and writes the answer in red.
#include "drills/common/keypad_mode.h"

namespace drills::menu03_1 {

// Where the panel stands the angle and the protractor, and where the mode moves them from: the
// vertex this far beside the fixed arm's middle, the protractor waiting at this height.
inline constexpr float kVertexOffset = 75, kWaitingY = 122;

struct ProtractorLevel {
  int kMin, kMax;  // the angle is base + 10 k
  int base;
  float figureY;  // the angle figure's height in child 1
  EntryCap cap;
  bool turns;  // the key turns the protractor (level 2) instead of laying it (level 1)
};

class ProtractorMode : public KeypadMode {
 public:
  explicit ProtractorMode(const ProtractorLevel& level);
  void OnStart() override;

  // True places the protractor for a new question; false lays it on the angle, or turns it.
  void SetBundokiPosition(bool bInit);
  void SetKakudo();
  void LevelKeyPressed(int) override { SetBundokiPosition(false); }

  bool m_bLeftKaku = false;
  int m_nKakudo = 0;
  bool m_bBundokiTop = true;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  const ProtractorLevel* m_level;  // not owned: each level's row is static
};

}  // namespace drills::menu03_1
