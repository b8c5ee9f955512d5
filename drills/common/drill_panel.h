#pragma once
// Building blocks of the drill panels, laid out for the 720 x 1280 portrait reference, and the step
// that puts a level's mode and button classes on a built panel.
//
//   drills::PanelParts parts = drills::MakeModePanel(world, canvas, kEasyButtons);
//   ... children 0 to 2: the level's question, figure and answer area ...
//   drills::BuildControls(world, parts, kButtons, {.keysHideWithHint = true, .eraser = "EraserButton"});
//   drills::EquipPanel<CMenu8_1ContentsSceneEasyMode, kEasyButtons>(parts);
//
// BuildControls makes panel children 3 and 4 and needs children 0 to 2 made before it. Child 3
// holds the confirm button and, where the keys hide with the hint, the digit keys and the editing
// keys after it; otherwise the keys form child 5 ("Keypad") and still act under the hint. Child 4
// is the next-question button, at scale 0. Keys are named by what they type ("0" to "9").
#include <memory>
#include <string>
#include <vector>

#include "drills/common/drill_button.h"
#include "drills/common/question_sheet.h"
#include "engine/scene/engine.h"
#include "framework/press_latch.h"

namespace drills {

struct PanelParts {
  engine::SceneObject* panel;
  std::vector<engine::SceneObject*> buttons;  // each gets the level's button class
};

// The level's mode object as the last child of `canvas`, stretched over it.
PanelParts MakeModePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec);
// An answer cell with its text as child 0; a selector cell is also one of the panel's buttons.
engine::SceneObject& MakeAnswerCell(engine::Engine& world, engine::SceneObject& group, std::string name,
                                    engine::Vec2 at, engine::Vec2 size = {96, 112}, int fontSize = 80);
// A choice of a choice level: a card with its caption text at child 0 (the caller adds it to the
// panel's buttons).
engine::SceneObject& MakeChoice(engine::Engine& world, engine::SceneObject& group, std::string name,
                                std::string caption, int fontSize, engine::Vec2 at, engine::Vec2 size);
// The selection frame over the cell at `at`.
engine::SceneObject& MakeFrame(engine::Engine& world, engine::SceneObject& group, engine::Vec2 at,
                               engine::Vec2 size = {96, 112});

// The editing keys stand in a sixth column, at most two of them, upper first in the order below.
struct ControlKeys {
  bool keysHideWithHint;
  const char* eraser = nullptr;     // "EraserButton", "Eraser_Button"
  const char* backSpace = nullptr;  // "BackSpaceButton", "BackSpace_Button"
  const char* point = nullptr;      // "ShousuuTennButton", "Ten_button": the decimal point, above the backspace
};

void BuildControls(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, ControlKeys keys);
// The entry row of a keypad level: how wide its box is (its left edge stays put) and the unit
// written after the box ("cm", "°"), which stands among the row's children after the "こたえ"
// label (child 2) or before it (child 1).
struct EntryRow {
  float boxWidth = 440;
  const char* unit = nullptr;
  int unitChild = 2;
};
// The answering part of a keypad level with one entry: panel child 2 "Answers" with the entry box
// (2/0, its text 2/0/0), its "こたえ" label and the row's unit, then BuildControls. Returns the
// entry box.
engine::SceneObject& BuildEntryAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec,
                                         ControlKeys keys, EntryRow row = {});
// The check button of a choice level as panel child 3, named after the level's next button, with
// its caption at child 0. It needs children 0 to 2 made before it.
void BuildCheckButton(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec);

// The level's mode class on the panel, named and numbered by the level's button table, and its
// button class, with one latch, on every button.
template <class Mode, const DrillButtonSpec& kButtons>
void EquipPanel(const PanelParts& parts) {
  parts.panel->AddComponent<Mode>().SetIdentity(kButtons.id);
  auto latch = std::make_shared<framework::PressLatch>();
  for (engine::SceneObject* button : parts.buttons) button->AddComponent<DrillLevelButton<kButtons>>(latch);
}

}  // namespace drills
