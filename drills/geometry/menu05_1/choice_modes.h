#pragma once
// Unit 5_1's choice levels: level 1 "直線の交わり方", which of five nearly upright lines is
// perpendicular to the blue line, and level 3 "<size=40>いろいろな四角形1</size>", which
// quadrilateral a definition describes. Each judged choice rises as a circle or a cross over the
// choices while the level waits; the third wrong choice shows the answer.
//
//   drills::menu05_1::BuildEasyModePanel(world, canvas);   // level 1's panel, in menu05_1_panels.cpp
//
// Level 1's panel: 0/0 the question; 1/0/i the five candidate lines (pictures at 1/0/i/0), 1/1/i
// the four reference lines "か" to "け" (pictures at 1/1/i/0, their names at 1/1/i/1); 2/0 to 2/4
// the choices "AButton" to "OButton", 2/5 the frame, 2/6 the mark; 3 "EasyNextButton" (caption
// 3/0). A question starts with nothing chosen (the frame has no size); checking then warns and
// counts nothing. A candidate and a reference line at the same rotation stand at right angles,
// since candidates stand upright and references lie flat at rotation 0.
//
// Level 3's panel: 1/0 the definition; 1/1 to 1/5 the quadrilaterals, 1/(k+1) for definition k;
// 1/7 the answer's name, shown with the answer; 2/0 to 2/4 the choices "1Answer" to "5Answer"
// (labels at 2/k/1), 2/5 the frame, 2/6 the mark; 3 "DifficultNextButton". A question starts on
// the first choice. The definition never repeats the previous one, also across a restart.
#include <array>

#include "drills/common/choice_mode.h"
#include "engine/scene/math.h"

class CMenu5_1ContentsSceneEasyMode final : public drills::ChoiceMode {
 public:
  CMenu5_1ContentsSceneEasyMode();
  void SetSelectNumber(int nNumber) override;
  void SetSelectBar(int nNumber);
  void MaruBatuAnimationStart(bool bMaru) override;

  std::array<int, 5> m_nTateList{};
  std::array<int, 4> m_nYokolist{};
  int m_nQuestionNumber = 0;

 protected:
  void CrateQuestion() override;
};

class CMenu5_1ContentsSceneDifficultMode final : public drills::ChoiceMode {
 public:
  CMenu5_1ContentsSceneDifficultMode();
  void MaruBatuAnimationStart(bool bMaru) override;

 protected:
  void CrateQuestion() override;
  void SetHintShown(bool shown) override;
};

namespace drills::menu05_1 {

// The lines' colour where nothing marks them, as the panel lays them and the mode resets them.
inline const engine::Color kGrey = engine::Color::Bytes(50, 50, 50);
inline constexpr std::array<int, 4> kBaseList = {0, 3, 6, 9};
inline constexpr std::array<const char*, 4> kKakikuke = {"か", "き", "く", "け"};
extern const std::array<const char*, 5> kDefinitions;

}  // namespace drills::menu05_1
