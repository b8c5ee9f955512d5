#pragma once
// Unit 6_1 levels 5 to 8, keypad levels of one field of up to 8 digits: level 5 "切り上げ" and
// level 6 "切り捨て" round a four-digit number up or down to the tens, hundreds or thousands
// (one class over two rows), level 7 "がい数の計算1" estimates the bill for three of eight snacks,
// level 8 "がい数の計算2" a sum, a difference or a product at one leading digit.
//
//   using CMenu6_1ContentsSceneDifficult2Mode = drills::LevelMode<drills::menu06_1::PlaceRoundingMode, kRoundUpLevel>;
//
// Panel by child path: 0/0 the question; 1/0 levels 5, 6 and 8's box, always shown (0 its caption,
// 1 the number or the calculation, coloured by the hint), level 7's hint box (0 the place and kind,
// 1 the rounded prices); 1/1 level 8's hint line; 2/0/0 the answer field; 3 the confirm button and
// keys; 4 the next button. Previous places, kinds and operations rule out a repeat also across a
// restart; the lists are built at each start and dropped on the way back to the level menu.
#include <string>
#include <string_view>
#include <vector>

#include "drills/common/keypad_mode.h"
#include "drills/common/rounding.h"

namespace drills::menu06_1 {

struct PlaceRoundingLevel {
  Rounding rounding;
  const char* question;         // with "1Str1" for the place
  const char* caption;          // after the place in the box: "の位まで切り上げ"
  std::string_view hintColour;  // of the deciding digit
};

class PlaceRoundingMode : public KeypadMode {
 public:
  explicit PlaceRoundingMode(const PlaceRoundingLevel& level);
  void DestoryObject() override;
  // The number with the digit just below the place rounded to coloured.
  std::string GetHintText() const;

  std::vector<std::string> m_strKuraiNameList;
  std::vector<int> nWarusuList;
  int m_nQuestionNumber = 0;
  int m_nKuriNumber = 0;
  int m_nAnswerNumber = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  const PlaceRoundingLevel* m_level;  // not owned: a static row
};

}  // namespace drills::menu06_1

class CMenu6_1ContentsSceneDifficult4Mode final : public drills::KeypadMode {
 public:
  CMenu6_1ContentsSceneDifficult4Mode();
  void DestoryObject() override;

  std::vector<std::string> m_strOkasiList;
  std::vector<int> m_nOkasiList;
  std::vector<std::string> m_strTypeList;
  std::vector<std::string> m_strKuraiNameList;
  std::vector<int> nWarusuList;
  std::vector<int> m_nSelectOkashiNumberList;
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
  int Price(int nth) const;
  int RoundedPrice(int nth) const;
};

class CMenu6_1ContentsSceneDifficult5Mode final : public drills::KeypadMode {
 public:
  CMenu6_1ContentsSceneDifficult5Mode();
  void DestoryObject() override { m_strTypeList.clear(); }
  // The number with its second digit coloured by the rounding kind: half up pink from 5 up and
  // blue below, down always blue, up always pink.
  std::string GetHintText(int nNumber) const;

  int m_nQuestionType = 0;  // the rounding kind
  int m_nLeftNumber = 0;
  int m_nRightNumber = 0;
  int m_nKeisanType = 0;  // 0 addition, 1 subtraction, 2 multiplication
  int m_nAnswerNumber = 0;
  std::vector<std::string> m_strTypeList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  drills::Rounding Kind() const;
  int RoundedLeft() const;
  int RoundedRight() const;
};
