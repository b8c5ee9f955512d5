#pragma once
// The names a unit's scene, classes, modes and stored keys take, all derived from its chapter and
// unit numbers, and the names of a level's mode object and classes from its chapter, unit and
// level numbers.
//
//   framework::ControllerClassName(*unit);   // "CMenu4_2ContentsSceneEventScript"
//   framework::KeyPrefix(*unit);             // "Menu4_2", cut from that class name
//   framework::LevelLockKey(*unit, 3);       // "Menu4_2_2_Unlock": the flag that opens level 3
//   constexpr framework::LevelId kLevel{4, 2, 1};
//   kLevel.ModeClass();                      // "CMenu4_2ContentsSceneEasyMode"
//
// The key prefix is the controller's class name without its leading "C", cut after 7 characters in
// chapters 1 to 9 and after 8 in chapters 10 to 15, which is the form the progress store expects.
// Every unit names its levels from the one list of mode names below; a level whose buttons name
// their next button otherwise says so in its own button table.
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/unit_table.h"

namespace framework {

// The mode names of levels 1..9, spelt as the scene objects and classes have always been.
inline constexpr const char* kModeNames[] = {"EasyMode",       "NomalMode",      "DifficultMode",
                                             "Difficult1Mode", "Difficult2Mode", "Difficult3Mode",
                                             "Difficult4Mode", "Difficult5Mode", "Difficult6Mode"};

// "EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode" .. "Difficult6Mode" for levels 1..9;
// empty outside.
constexpr std::string_view ModeName(int level) {
  if (level < 1 || level > static_cast<int>(std::size(kModeNames))) return {};
  return kModeNames[level - 1];
}
// "Menu4_2ContentsScene"
std::string SceneName(const UnitDef& unit);
// "CMenu4_2ContentsScene": the head of every class name of the unit.
std::string ClassPrefix(const UnitDef& unit);
std::string ControllerClassName(const UnitDef& unit);
std::string KeyPrefix(const UnitDef& unit);
// The stored flag that opens level n (n of 2 or more): the previous level's completion flag.
std::string LevelLockKey(const UnitDef& unit, int level);

namespace detail {

// A name written at compile time into a buffer of its own, so that static tables can hold it.
template <std::size_t N>
class FixedName {
 public:
  constexpr FixedName& operator<<(std::string_view text) {
    for (char c : text) Put(c);
    return *this;
  }
  constexpr FixedName& operator<<(int number) {
    assert(number >= 0 && "a chapter or unit number");
    if (number >= 10) *this << number / 10;
    Put(static_cast<char>('0' + number % 10));
    return *this;
  }
  constexpr const char* CStr() const { return m_text; }
  constexpr std::string_view View() const { return {m_text, m_size}; }

 private:
  constexpr void Put(char c) {
    assert(m_size + 1 < N && "the buffer holds the longest name and its end");
    m_text[m_size++] = c;
  }

  char m_text[N]{};
  std::size_t m_size = 0;
};

}  // namespace detail

// A level of a unit, and the names its numbers give the level's mode object and classes. A level
// outside 1..9 has no names (all empty).
class LevelId {
 public:
  constexpr LevelId(int chapter, int unit, int level) : m_chapter(chapter), m_unit(unit), m_level(level) {
    const std::string_view mode = ModeName(level);
    if (mode.empty()) return;
    m_modeClass << "CMenu" << chapter << "_" << unit << "ContentsScene" << mode;
    m_buttonClass << m_modeClass.View() << "Button";
    m_nextButton << mode.substr(0, mode.size() - std::string_view("Mode").size()) << "NextButton";
  }

  constexpr int Chapter() const { return m_chapter; }
  constexpr int Unit() const { return m_unit; }
  // The number the level gives the progress store, 1..9.
  constexpr int Level() const { return m_level; }
  // "CMenu4_2ContentsSceneEasyMode"
  constexpr const char* ModeClass() const { return m_modeClass.CStr(); }
  // "CMenu4_2ContentsSceneEasyModeButton": the class of every button of the level's panel.
  constexpr const char* ButtonClass() const { return m_buttonClass.CStr(); }
  // "EasyMode": the scene object that carries the mode and is the level's panel.
  constexpr const char* ModeObject() const { return ModeName(m_level).empty() ? "" : kModeNames[m_level - 1]; }
  // "EasyNextButton"
  constexpr const char* NextButton() const { return m_nextButton.CStr(); }

 private:
  int m_chapter, m_unit, m_level;
  // The longest: "CMenu12_2ContentsSceneDifficult6ModeButton", "Difficult6NextButton".
  detail::FixedName<40> m_modeClass;
  detail::FixedName<48> m_buttonClass;
  detail::FixedName<24> m_nextButton;
};

}  // namespace framework
