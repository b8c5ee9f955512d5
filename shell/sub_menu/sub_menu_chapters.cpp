/*
 * Holds the unit menu's fixed titles and labels and finds a chapter's entry by its number.
 */
#include "shell/sub_menu/sub_menu_chapters.h"

namespace shell {

const SubMenuChapter* FindSubMenuChapter(int chapter) {
  // Built on the first call and kept, so the returned pointer stays valid afterwards. Each entry
  // has two to four labels, because the scene has row containers for just those counts.
  static const std::vector<SubMenuChapter> kChapters = {
      {4,
       "1けたでわるわりざん",
       {"何十、何百のわり算", "<size=36>わり算の筆算1</size>", "<size=36>わり算の筆算2</size>",
        "<size=36>倍の計算</size>"}},
      {7, "式と計算", {"計算のじゅんじょ", "<size=36>計算のきまり</size>"}},
      {8, "2けたでわるわりざん", {"何十でわる計算", "2けた÷2けたの筆算", "3けた÷2けたの筆算", "わり算のきまり"}},
      {9,
       "<size=46>小数</size>",
       {"<size=36>小数の表し方</size>", "<size=36>小数のしくみ</size>", "<size=36>小数のたし算</size>",
        "<size=36>小数のひき算</size>"}},
      {12,
       "小数のかけ算とわり算",
       {"<size=36>小数のかけ算</size>", "<size=36>小数のわり算</size>", "<size=36>小数の倍</size>"}},
      {13,
       "<size=46>分数</size>",
       {"<size=36>分数の表し方</size>", "<size=36>分数の大きさ</size>", "<size=36>分数のたし算</size>",
        "<size=36>分数のひき算</size>"}},
  };
  for (const SubMenuChapter& c : kChapters)
    if (c.chapter == chapter) return &c;
  return nullptr;
}

}  // namespace shell
