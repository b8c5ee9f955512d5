#pragma once
// The names of the 15 chapters as the chapter menu shows them on its panels and in the reset
// question ("面積をリセットしてもよろしいですか。").
//
//   shell::ChapterName(4);   // "１けたでわるわり算"
#include <string_view>

namespace shell {

inline constexpr int kChapterCount = 15;

// Empty outside 1..15.
std::string_view ChapterName(int chapter);

}  // namespace shell
