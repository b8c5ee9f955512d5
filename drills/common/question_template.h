#pragma once
// Question sentences with placeholders for the drawn numbers, as the levels give them.
//
//   drills::FillTemplate("たては1Num1m、 横は 2Num2m です。", {{drills::kNum1, "2.35"}, {drills::kNum2, "36"}});
//
// Every occurrence of each placeholder is replaced, in the order given; the rest of the sentence,
// blanks and typos included, stays as written.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace drills {

inline constexpr std::string_view kNum1 = "1Num1", kNum2 = "2Num2";
inline constexpr std::string_view kNumber1 = "1Number1", kNumber2 = "2Number2";

std::string FillTemplate(std::string_view sentence,
                         std::initializer_list<std::pair<std::string_view, std::string_view>> values);

}  // namespace drills
