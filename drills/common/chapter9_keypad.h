#pragma once
// The decimal keypad of chapter 9 (units 9_1 to 9_4): digit keys "0" to "9", the point
// "ShousuuTennButton" and "BackSpaceButton", writing into one entry (panel child 2/0/0).
//
//   const DrillButtonSpec kEasyButtons = drills::LevelButtons({9, 3, 1}, drills::kChapterNineButtons);
//   KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Value, drills::kColumnSwap))
//
// Rules: the cap is 9 characters (8 in 9_1 level 3), tested as "or more", and the point is not
// held to it (keypad_entry.h); while the hint shows, digits, point and backspace do nothing; the
// hint writes the answer in red and erases the free drawing again.
#include "drills/common/drill_button.h"
#include "drills/common/keypad_mode.h"

namespace drills {

inline constexpr EditingKey kChapterNineKeys[] = {{"BackSpaceButton", EditAction::BackSpace},
                                                  {"ShousuuTennButton", EditAction::Point}};
// Levels that ask for a count have no point key.
inline constexpr EditingKey kChapterNineKeysWithoutPoint[] = {{"BackSpaceButton", EditAction::BackSpace}};

// Units 9_1 and 9_2: the confirm button grows back in 0.2 s, and at the hint shrinks after 0.2 s
// while the next button grows after 0.3 s.
inline constexpr ControlSwap kWritingSwap{0.2f, 0.2f, 0.3f};
// Units 9_3 and 9_4: the confirm button grows back in 0.2 s; at the hint the next button grows
// after 0.1 s.
inline constexpr ControlSwap kColumnSwap{0.2f, 0.0f, 0.1f};

// The buttons of a chapter-9 keypad level, and of one that asks for a count.
inline constexpr ButtonOptions kChapterNineButtons{.editingKeys = kChapterNineKeys};
inline constexpr ButtonOptions kChapterNineCountButtons{.editingKeys = kChapterNineKeysWithoutPoint};

constexpr KeypadShape ChapterNineShape(AnswerCheck check, ControlSwap swap, int cap = 9) {
  return {1, {cap, true}, true, check, swap, true};
}

}  // namespace drills
