#pragma once
// Unit 3_1 level 3 "かき方": the child draws an angle of 30° to 150°, choosing a direction in
// 10° steps with two keys and then drawing the line, which grows out of the vertex for 1 s and is
// judged when it has grown.
//
//   drills::menu03_1::BuildDifficultModePanel(world, canvas);   // level 3's panel, in menu03_1_panels.cpp
//
// Panel by child index: 1/0 the protractor; 1/1 the drawing (1/1/0 an empty sector, 1/1/1 the
// line, 1/1/2 the base arm, 1/1/3 the vertex, 1/1/4 the direction marker); 1/2/0 the angle's
// digits; 2 the direction keys, which shake as the warning; 3 "DifficultNextButton", its caption
// at 3/0. Drawing with no direction warns and counts nothing. While the line grows the scene's
// input lock holds the level's keys; it is released after the judgement (also right after a star
// animation has started), the line judged as a confirm judges an entry (drill_button.h). The third
// wrong line shows the right one, and the key goes on.
#include "drills/common/drill_mode.h"

class CMenu3_1ContentsSceneDifficultMode final : public drills::DrillMode {
 public:
  void OnStart() override;

  void DestoryObject() override {}
  void CrateQuestion() override;
  void SetDefault();
  void SetSelecterKakudo(bool bAgeru);
  void SetSenwohiku();
  bool CheckAnswer() const override { return m_nSelecterKakudo == m_nKakudo; }
  void LevelKeyPressed(int action) override;

  // Not used: the level has no entry.
  bool IsEntryComplete() const override { return true; }
  void ResetEntry() override { SetDefault(); }
  void SetAnswerText(const std::string&) override {}
  void SetSelectNumber(int) override {}

  int m_nKakudo = 0;
  int m_nSelecterKakudo = 0;

 protected:
  // The angle to draw.
  void WriteQuestion() override;
  void StartEntry() override { SetDefault(); }
  // The right line drawn in 0.2 s.
  void ShowAnswer() override;
  // The drawing key's caption: "線を引く" while answering, "つぎへ" at the hint.
  void ShowControls(bool answering) override;
  bool ErasesDrawingAtHint() const override { return true; }
};

namespace drills::menu03_1 {

// The level's keys, by the action its mode takes.
enum DrawingKey { kDrawLine, kOpen, kClose };

// The line as the panel lays it and the mode grows it.
inline constexpr float kLineLength = 150, kLineWidth = 5;

}  // namespace drills::menu03_1
