#pragma once
// The answering part of a chapter-9 keypad panel: the entry box (panel child 2/0, its text 2/0/0),
// the confirm and next buttons (children 3 and 4) and the keypad, which stays in view under the
// hint (its keys then do nothing).
//
//   drills::PanelParts parts = drills::MakeChapterNinePanel(world, canvas, kButtons);   // child 0
//   ... child 1: the level's question and hint ...
//   drills::BuildChapterNineAnswering(world, parts, kButtons);
#include "drills/common/drill_panel.h"

namespace drills {

// The sheet behind a chapter-9 question (kChapterNineSheet), as panel child 0, where the level
// keeps the wording the code does not write; kChapterNineSheetY is its centre.
inline constexpr float kChapterNineSheetY = kChapterNineSheet.y;
PanelParts MakeChapterNinePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec);

// With `point` false the keypad has no point key (levels that ask for a count).
void BuildChapterNineAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec,
                               bool point = true);

}  // namespace drills
