#pragma once
// Unit 10_1 level 4 "面積3": the child chooses which of five area units completes a statement
// (cm², m², a, ha, km², choices 0 to 4); a wrong choice marks the right one at once. The unit's
// last level.
//
//   drills::menu10_1::BuildDifficult1ModePanel(world, canvas);   // level 4's panel, in menu10_1_panels.cpp
//
// Panel: 1/0/0 the statement; 1/1 the answer mark, shown over 0.2 s with the answer; 2/0 to 2/4
// the choices "Answer1Text" to "Answer5Text", 2/5 the frame, which glides in x only; 3 the check
// button "Difficult1NextButton" (caption 3/0). A question starts on the first choice. The
// statement never repeats the previous one; each start forgets it.
#include <array>
#include <string>
#include <vector>

#include "drills/common/choice_mode.h"

class CMenu10_1ContentsSceneDifficult1Mode final : public drills::ChoiceMode {
 public:
  CMenu10_1ContentsSceneDifficult1Mode();
  void StartMode() override;
  void DestoryObject() override;

  std::vector<std::string> m_strQuestionList;
  std::vector<int> m_nAnswerNumberList;
  int m_nQuestionType = -1;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void SetHintShown(bool shown) override;
};

namespace drills::menu10_1 {

struct AreaStatement {
  const char* text;
  int unit;  // the right choice
};
extern const std::array<AreaStatement, 7> kAreaStatements;
inline constexpr std::array<const char*, 5> kAreaUnits = {"cm²", "m²", "a", "ha", "km²"};
}  // namespace drills::menu10_1
