#pragma once
// Unit 15_1, solids: level 1 "直方体と立方体" names a slowly spinning box or a marked part of it
// (six choices); level 2 "特徴" types a count of faces, edges, vertices or equal groups of a cube
// or a cuboid (the two alternate); level 3 "展開図1" judges whether a net folds into a cube (two
// choices); level 4 "展開図2" types the point or edge that meets a given one when a cuboid's net is
// folded. Levels 5 and 6 are in edge_grid_modes.h.
//
// Choice levels (1 and 3): 0/0 the question (level 1), 1/0 the box or the nets, 2 the choices and
// the frame (hidden while nothing is chosen), 3 the check button with its caption at 3/0. Checking
// with nothing chosen warns and shakes the choices, uncounted; a wrong choice marks the right one
// at once. Keypad levels (2 and 4): 0/0 the question, 2/0/0 the answer of up to 2 digits with an
// eraser, 3 the keys, 4 the next button; the hint writes the answer in red.
// The question numbers and level 2's shape are never reset: each level only avoids repeating
// what it showed last, from question 0 when the scene loads; level 2 starts on the cube and
// alternates with the cuboid from then on, also across restarts.
#include <array>
#include <string>
#include <vector>

#include "drills/common/choice_mode.h"
#include "drills/common/keypad_mode.h"

class CMenu15_1ContentsSceneEasyMode final : public drills::ChoiceMode {
 public:
  CMenu15_1ContentsSceneEasyMode();
  void DestoryObject() override;

  std::vector<std::string> m_strMondaiList;
  int m_nMondaiNumber = 0;
  int m_nMondaiType = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
};

class CMenu15_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu15_1ContentsSceneNomalMode();
  void DestoryObject() override;

  bool m_bShapeType = false;
  int m_nMondaiNumber = 0;
  std::vector<std::string> m_strMondaiList;
  std::vector<int> m_nAnswerList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};

class CMenu15_1ContentsSceneDifficultMode final : public drills::ChoiceMode {
 public:
  CMenu15_1ContentsSceneDifficultMode();
  void DestoryObject() override { m_nAnswerList.clear(); }

  int m_nMondaiNumber = 0;
  std::vector<int> m_nAnswerList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
};

class CMenu15_1ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  CMenu15_1ContentsSceneDifficult1Mode();
  void DestoryObject() override;

  int m_nMondaiNumber = 0;
  std::vector<std::string> m_strMondaiList;
  std::vector<int> m_nAnswerList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};

namespace drills::menu15_1 {

struct NamingQuestion {
  const char* text;
  int answer;
  int shape;  // 0 three different sides, 1 two square faces, 2 a cube
};
extern const std::array<NamingQuestion, 7> kNamingQuestions;
extern const std::array<const char*, 6> kNamingChoices;
extern const std::array<const char*, 5> kFeatureTemplates;
inline constexpr std::array<int, 5> kFeatureAnswers = {6, 12, 8, 3, 1};
inline constexpr std::array<int, 5> kNetAnswers = {1, 0, 1, 0, 1};  // 0 できる, 1 できない
struct FoldingQuestion {
  const char* text;
  int answer;
};
extern const std::array<FoldingQuestion, 7> kFoldingQuestions;

// The answers of level 2's question n for the cube or the cuboid.
int FeatureAnswer(int n, bool cube);

}  // namespace drills::menu15_1
