#pragma once
// The pieces drill panels are made of, laid out for the 720 x 1280 portrait reference: figure
// rows and notes, rules, answer cells, wide buttons and the ten digit keys.
//
//   drills::PanelParts parts{&panel, {}};
//   drills::FigureText(world, box, "Dividend", 100, {300, 110}, {-90, 260});
//   parts.buttons.push_back(&drills::WideButton(world, panel, "KakuninnButton", "こたえあわせ", -484));
//   drills::DigitKeys(world, keypad, -252, parts.buttons);
//
// Figure texts are right-aligned and never wrap, so in one font size spaced digits stand in
// columns one em apart (the app's font draws digits and blanks half an em wide); notes are
// left-aligned beside them. Texts and rules take no presses.
#include <string>
#include <vector>

#include "engine/scene/engine.h"

namespace drills {

// A panel and the objects on it that carry the level's button class.
struct PanelParts {
  engine::SceneObject* panel;
  std::vector<engine::SceneObject*> buttons;
};

// `at` is the text's centre.
engine::SceneObject& FigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                                engine::Vec2 size, engine::Vec2 at);
engine::SceneObject& NoteText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                              engine::Vec2 size, engine::Vec2 at);
void Rule(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
// A cell with its text at child 0.
engine::SceneObject& AnswerCell(engine::Engine& world, engine::SceneObject& group, std::string name, engine::Vec2 at,
                                engine::Vec2 size, int fontSize);
// The selection frame over `cell`, with its size.
engine::SceneObject& CellFrame(engine::Engine& world, engine::SceneObject& group, const engine::SceneObject& cell);
// A confirm or next-question button across the panel's middle at height `y`.
engine::SceneObject& WideButton(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                const std::string& label, float y);
// Keys "1" to "5" in a row at `topRowY`, "6" to "9" and "0" in the row below, added to `buttons`.
void DigitKeys(engine::Engine& world, engine::SceneObject& parent, float topRowY,
               std::vector<engine::SceneObject*>& buttons);

}  // namespace drills
