#pragma once
// A running level's mode by its fields, named by member pointers: the mode is the class that
// declares the field, so a table of levels names what it reads in one word.
//
//   const int figure = tests::ModeField<&CMenu5_1ContentsSceneDifficult1Mode::m_nQuestionType>(level);
//   const size_t texts = tests::ModeField<&CMenu15_1ContentsSceneEasyMode::m_strMondaiList>(level).size();
//   tests::ShowQuestion<&CMenu15_1ContentsSceneEasyMode::m_nMondaiNumber>(level, 5, 7);   // question 5 of 0..6
#include <type_traits>

#include "tests/drills/drill_level_fixture.h"

namespace tests {
namespace detail {

template <class Mode, class T>
Mode* DeclaringMode(T Mode::*);

template <auto kField>
using ModeOf = std::remove_pointer_t<decltype(DeclaringMode(kField))>;

}  // namespace detail

template <auto kField>
const auto& ModeField(DrillLevel& level) {
  return level.ModeAs<detail::ModeOf<kField>>().*kField;
}

// Makes question `n` of a level that draws its question from 0..count-1 and never the one in
// `kPrevious`: that field is set to another question first. The question after it is scripted too,
// so a right answer moves on without a redraw.
template <auto kPrevious>
void ShowQuestion(DrillLevel& level, int n, int count) {
  level.ModeAs<detail::ModeOf<kPrevious>>().*kPrevious = (n + 1) % count;
  level.Script({n, (n + 1) % count});
  level.Mode().SetQuestion();
}

}  // namespace tests
