#include "shell/main_menu/chapter_names.h"

#include <array>

namespace shell {

std::string_view ChapterName(int chapter) {
  // clang-format off
  static constexpr std::array<std::string_view, kChapterCount> kNames = {
      "大きい数", "折れ線グラフと表", "角",   "１けたでわるわり算", "垂直・平行と四角形",
      "がい数",   "式と計算",         "２けたでわるわり算", "小数", "面積",
      "整理のしかた", "小数のかけ算とわり算", "分数", "変わり方", "立体",
  };
  // clang-format on
  if (chapter < 1 || chapter > kChapterCount) return {};
  return kNames[chapter - 1];
}

}  // namespace shell
