#pragma once
// The unit menu's own table: the title and the unit labels of the six multi-unit chapters
// (4, 7, 8, 9, 12, 13). Labels may carry "<size=36>" tags; the title of 9 and 13 "<size=46>".
//
//   if (const shell::SubMenuChapter* c = shell::FindSubMenuChapter(9)) c->labels[1];  // "<size=36>小数のしくみ</size>"
#include <string>
#include <vector>

namespace shell {

struct SubMenuChapter {
  int chapter;
  std::string title;
  std::vector<std::string> labels;  // in unit order
};

// Null for a chapter that has no unit menu.
const SubMenuChapter* FindSubMenuChapter(int chapter);

}  // namespace shell
