#pragma once
// What the panels of the fraction levels (units 13_1 to 13_4) share, laid out for the 720 x 1280
// portrait reference: the sheet with the question sentence, cells that are their own selectors,
// unit texts, and the buttons of a level answered in cells.
//
//   const DrillButtonSpec kEasyButtons = LevelButtons(
//       {13, 1, 1}, {.selectors = kSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
//   PanelParts parts = MakeFractionPanel(world, canvas, kEasyButtons, "...");   // child 0
//
// The cells are their own selectors; the hint writes its answer in red, so a confirm that comes
// after it must rest under it.
#include <span>
#include <string>

#include "drills/common/drill_button.h"
#include "drills/common/drill_panel.h"

namespace drills {

inline constexpr engine::Vec2 kFractionCellSize{84, 96};
// The question sentence's rect on the drill sheet (kDrillSheet), at its top, and its font, in
// which a sentence of 17 characters keeps to one line.
inline constexpr engine::Vec2 kFractionSentenceSize{kSheetTextWidth, 100}, kFractionSentenceAt{0, 250};
inline constexpr QuestionText kFractionSentence{Sentence("Question", 32, kFractionSentenceSize), kFractionSentenceAt};
inline constexpr float kFractionCellRise = 60;  // a numerator cell above the row, a denominator cell below

// The mode object with its child 0, the sheet carrying the question sentence.
PanelParts MakeFractionPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                             const std::string& sentence);
// An answer cell that is also its own selector button.
engine::SceneObject& MakeSelectorCell(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts,
                                      std::string name, engine::Vec2 at, engine::Vec2 size = kFractionCellSize);
// A short text beside an answer ("m", "＝").
engine::SceneObject& MakeUnitText(engine::Engine& world, engine::SceneObject& parent, const std::string& text,
                                  engine::Vec2 at, int fontSize = 56);
// Children 3 and 4: the confirm button with the keys (and the eraser where the buttons have one),
// which hide with the hint, and the next button.
void BuildFractionControls(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec);

}  // namespace drills
