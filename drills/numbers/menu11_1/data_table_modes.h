#pragma once
// Unit 11_1, "整理のしかた": two-way tables of counts with row and column totals. Level 1
// "整理のしかた1" counts red and blue triangles, rectangles and circles scattered over 50 places into
// a 3 × 4 table; level 2 "整理のしかた2" turns a like/dislike survey of two subjects into a 3 × 3
// table.
//
//   world.FindObject("EasyMode")->GetComponent<CMenu11_1ContentsSceneEasyMode>();
//
// The child selects a cell ("Answer1".. by its button) and types up to two digits into it; the
// selection stays where the child left it, across questions and visits, and the frame glides to
// it in 0.1 s keeping its size. A check with a wrong cell colours every wrong cell red and every
// other black, keeping the entries; the third fills in the whole table (the wrong cells still red)
// and shows the next button. Panel by child path: level 1's 1/0..1/49 the shape places; level 2's
// 0/0 the survey and 1/0 the results; 2 the table: level 1's cells 1..12 and frame 13, level 2's
// subject labels 0/0 and 0/1, cells 1..9 and frame 10; 3 the answering group; 4 the next button.
#include <array>
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"

namespace drills::menu11_1 {

// A table of `cells` cells; the answers in reading order.
class DataTableMode : public KeypadMode {
 public:
  explicit DataTableMode(int cells);

 protected:
  virtual int Answer(int cell) const = 0;
  std::string AnswerText(int cell) const override;
  // The first or second wrong check marks the wrong cells and keeps every entry.
  void ResetEntry() override { MarkCells(); }
  // A new question turns every cell black; the hint marks them before writing the answers.
  void SetHintShown(bool shown) override;

 private:
  void MarkCells();
  int m_cells;
};

}  // namespace drills::menu11_1

class CMenu11_1ContentsSceneEasyMode final : public drills::menu11_1::DataTableMode {
 public:
  static constexpr int kPlaces = 50;

  CMenu11_1ContentsSceneEasyMode() : DataTableMode(12) {}
  void DestoryObject() override;

  std::vector<std::array<int, 4>> m_nAnswerList;  // rows red, blue, totals; columns triangle, rectangle, circle, total
  std::vector<int> m_nMondaiList;                 // per place: −1 empty, else the shape code 3 × row + column
  std::vector<std::string> m_sprList;             // the pictures of triangle, rectangle, circle

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  int Answer(int cell) const override;
};

class CMenu11_1ContentsSceneNomalMode final : public drills::menu11_1::DataTableMode {
 public:
  CMenu11_1ContentsSceneNomalMode();
  void OnStart() override;
  // The answers stay (as level 1's): a check pending over the return is judged against them.
  void DestoryObject() override {}

  const std::string m_strBaseMondai1;
  const std::string m_strBaseMondai2;
  const std::array<std::array<const char*, 2>, 4> m_strMondaiList;
  int m_nMondaiType = -1;
  std::vector<std::array<int, 3>> m_nMondaiNumberList;
  int m_nTotalObjectCount = 0;

 protected:
  void BuildLists() override { m_nMondaiNumberList.clear(); }
  void CrateQuestion() override;
  void WriteQuestion() override;
  int Answer(int cell) const override;
};
