/*
 * Assembles the shared pieces of a fraction level's panel on top of the general panel builders.
 */
#include "drills/common/fraction_panel.h"

#include "shell/ui_kit.h"

namespace drills {

PanelParts MakeFractionPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                             const std::string& sentence) {
  PanelParts parts = MakeModePanel(world, canvas, spec);
  MakeQuestionSheet(world, *parts.panel, kDrillSheet, kFractionSentence, sentence);
  return parts;
}

engine::SceneObject& MakeSelectorCell(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts,
                                      std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& cell = MakeAnswerCell(world, answers, std::move(name), at, size);
  // Only buttons listed here get the level's button class, so cells must be made before EquipPanel
  // runs on these parts.
  parts.buttons.push_back(&cell);
  return cell;
}

engine::SceneObject& MakeUnitText(engine::Engine& world, engine::SceneObject& parent, const std::string& text,
                                  engine::Vec2 at, int fontSize) {
  // The box is a square of 1.6 times the font size, 89.6 for a font of 56, so longer texts need
  // their own label.
  return MakeLabel(world, parent, {"Unit", fontSize, {fontSize * 1.6f, fontSize * 1.6f}}, text, at);
}

void BuildFractionControls(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  // Only the first editing key is used, as the eraser; an empty list leaves the name null, which
  // means no eraser key.
  const char* eraser = spec.editingKeys.empty() ? nullptr : spec.editingKeys.front().name;
  BuildControls(world, parts, spec, {.keysHideWithHint = true, .eraser = eraser});
}

}  // namespace drills
