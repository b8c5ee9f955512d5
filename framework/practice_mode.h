#pragma once
// What the practice framework asks of every level's mode: the component on the mode object
// ("EasyMode" .. "Difficult6Mode") under "Canvas", which is also the level's panel.
//
//   class CMenu4_2ContentsSceneEasyMode : public framework::PracticeMode { ... };
//   mode.StartMode();   // every time the child opens the level
//
// Rules:
// - StartMode builds the level's fixed data afresh, shows the first question, then makes the level
//   current in the progress store and shows its stars (SetLevelNumber, then SetUnlockStar).
// - DestoryObject runs on the way back to the level menu for the modes the unit lists, also for a
//   mode that was never started; the next StartMode builds again. A button press still pending
//   when the child went back only has its answer judged (drill_button.h), so what a mode reads to
//   judge its entry must outlive DestoryObject.
// - The mode object lives as long as the scene; its state stays between visits of the level.
#include "engine/scene/component.h"

namespace framework {

class PracticeMode : public engine::Component {
 public:
  virtual void StartMode() = 0;
  virtual void DestoryObject() = 0;

  int m_nFalseCount = 0;     // wrong answers to the current question
  bool m_bShowHint = false;  // the current question's hint shows: a correct answer earns no star
};

}  // namespace framework
