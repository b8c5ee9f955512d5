#pragma once
// The opening of a drill panel: the question on its white sheet (the panel's child 0 where the
// level has one), the sentence or caption as the sheet's child 0. Every sheet is 600 wide, so it
// and what stands on it fit the narrowest canvas of a 9:21 screen (ui::kNarrowestCanvasWidth);
// the levels differ in where it stands, how tall it is and how its text is set.
//
//   drills::MakeQuestionSheet(world, panel, drills::kDrillSheet);   // the sheet alone
//   drills::MakeQuestionSheet(world, panel, drills::numbers::kSheet, drills::numbers::kCaption,
//   "くふうして計算しましょう。"); drills::MakeQuestionSheet(world, panel, {440, 120}, {drills::Sentence("Question",
//   30, {570, 110})});
//
// A place of height 0 is no sheet: the question stands on the bare panel, in a node of the place's
// name (the geometry units' question head). An empty question leaves the text for the level.
#include <string>
#include <string_view>

#include "drills/common/panel_pieces.h"

namespace drills {

inline constexpr float kSheetWidth = 600;
inline constexpr float kSheetTextWidth = kSheetWidth - 40;

struct SheetPlace {
  float y;       // the sheet's centre
  float height;  // 0: no sheet
  std::string_view name = "Sheet";
};

struct QuestionText {
  TextStyle style;
  engine::Vec2 at = {0, 0};  // in the sheet
};

// The sheet of a level whose keys stand below its question and figure.
inline constexpr float kDrillSheetTop = 460.5f, kDrillSheetBottom = -184.5f;
inline constexpr SheetPlace kDrillSheet{(kDrillSheetTop + kDrillSheetBottom) / 2, kDrillSheetTop - kDrillSheetBottom};
// The sheet of a chapter-9 level, down to its entry box.
inline constexpr SheetPlace kChapterNineSheet{143, 650};

engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel, const SheetPlace& place);
engine::SceneObject& MakeQuestionSheet(engine::Engine& world, engine::SceneObject& panel, const SheetPlace& place,
                                       const QuestionText& text, std::string question = {});

namespace numbers {

// The number drills' sheet, from under the level's bar down to the keys, and its one-line caption.
inline constexpr SheetPlace kSheet{155, 690};
inline constexpr QuestionText kCaption{{"Caption", 34, {kSheetTextWidth, 60}, engine::TextAlign::MiddleLeft}, {0, 300}};

}  // namespace numbers

namespace geometry {

// The question across a geometry panel's top, on no sheet: node "Question" with the sentence
// "Text" at its child 0. `text` null leaves it for the level.
engine::SceneObject& MakeQuestionHead(engine::Engine& world, engine::SceneObject& panel, int fontSize, float height,
                                      float y, const char* text = nullptr);

}  // namespace geometry

// The older names of the drill sheet, kept while level files still use them.
inline constexpr float kDrillSheetWidth = kSheetWidth;
engine::SceneObject& MakeDrillSheet(engine::Engine& world, engine::SceneObject& panel);

}  // namespace drills
