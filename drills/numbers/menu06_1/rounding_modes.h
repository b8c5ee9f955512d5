#pragma once
// Unit 6_1 levels 2 to 4, keypad levels of rounding half up: level 2 "四捨五入1" a real measure to
// the tens, hundreds or thousands, level 3 "四捨五入2" a prefecture's population to 3, 2 or 1
// leading digits, level 4 "四捨五入のはんい" the smallest and the largest whole number that round
// to a multiple of ten X.
//
//   world.FindObject("NomalMode")->GetComponent<CMenu6_1ContentsSceneNomalMode>();
//
// Panel by child path: 0/0 the question; 1/0 level 2's hint box (0 the measure with its deciding
// digit coloured, 1 the rule sentence, 2 the rounded answer), level 3's data box, always shown (0
// the name with "の人口", 1 the population, coloured by the hint), level 4's number line (0 the
// caption, 1 to 3 X − 5, X and X + 5) with its range bar 1/1, both hidden until the hint; 2/0/0 the
// answer field (level 4: 2/0 and 2/1 the two boxes, 2/2 the frame); 2/2 level 2's unit; 3 the
// confirm button and keys; 4 the next button. The previous record, row, place and X rule out a
// repeat also across a restart of the level; the lists are built at each start and dropped on the
// way back to the level menu (a question made without them reads an empty record).
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"

class CMenu6_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  struct MondaiStructure {
    MondaiStructure(std::string strMondaibun, std::string strTani, int nMondaiNumber)
        : m_strMondaibun(std::move(strMondaibun)), m_nMondaiNumber(nMondaiNumber), m_strTani(std::move(strTani)) {}
    std::string m_strMondaibun;
    int m_nMondaiNumber;
    std::string m_strTani;
  };

  CMenu6_1ContentsSceneNomalMode();
  void DestoryObject() override;

  std::vector<MondaiStructure> m_MondaiList;
  std::vector<std::string> m_strKuraiNameList;
  std::vector<int> m_nWarusuu;
  int m_nQuestionType = 0;
  int m_nKuriNumber = 0;
  int m_nAnswerNumber = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  const MondaiStructure& Record() const;
  int Warusuu() const;
};

class CMenu6_1ContentsSceneDifficultMode final : public drills::KeypadMode {
 public:
  CMenu6_1ContentsSceneDifficultMode();
  void DestoryObject() override;
  // The population with the first digit not kept coloured: pink from 5 up, else blue.
  std::string GetHintText() const;

  std::vector<std::string> m_strTodofuNameList;
  std::vector<int> m_nTodofuJinkou;
  std::vector<int> nWarusuList;
  int m_nQuestionNumber = 0;
  int m_nKuriNumber = 0;
  int m_nAnswerNumber = 0;
  const std::string m_strBaseText;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  int Population() const;
};

class CMenu6_1ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  CMenu6_1ContentsSceneDifficult1Mode();

  int m_nAnswerNumber = 0;  // X, also the previous one for the next draw
  int m_nRoundNumber = 0;   // the number to round, X + 1 to X + 3

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  // The first box the smallest number, X − 5; the second the largest, X + 4.
  std::string AnswerText(int cell) const override;
};
