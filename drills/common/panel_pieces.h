#pragma once
// The pieces every drill panel is built from, laid out for the 720 x 1280 portrait reference: a
// label (a text of a given style at a place), a rule (a plain bar: a line, a tick, a pointer), a
// box (a rounded card behind texts or tiles), a sheet (the white box) and a hidden piece (one the
// hint or the level shows later). None of them takes presses.
//
//   constexpr drills::TextStyle kCaption{"Caption", 44, {160, 80}, engine::TextAlign::MiddleRight};
//   drills::MakeLabel(world, answers, kCaption, "こたえ", {-220, -100});
//   drills::Hidden(drills::MakeLabel(world, figure, {"HintLine", 52, {600, 80}}, "", {0, 150}));
//   drills::MakeRule(world, line, "Tick", {-200, 20}, {3, 40});
//   drills::MakeBox(world, grid, "Box", {100, 50}, {-105, 65}, kHeadingColour);
//
// A label with empty text is one the level writes; its style names the object, the font size, the
// rect it lays out in, its alignment there, whether it wraps (at the rect's width) and its line
// spacing. A question sentence is a wrapped, left-aligned style (Sentence).
#include <string>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"

namespace drills {

struct TextStyle {
  std::string_view name;
  int fontSize;
  engine::Vec2 size;
  engine::TextAlign align = engine::TextAlign::MiddleCenter;
  bool wrap = false;
  float lineSpacing = 1;
};

// A question sentence: wrapped in its rect, left-aligned.
constexpr TextStyle Sentence(std::string_view name, int fontSize, engine::Vec2 size) {
  return {name, fontSize, size, engine::TextAlign::MiddleLeft, true};
}

engine::SceneObject& MakeLabel(engine::Engine& world, engine::SceneObject& parent, const TextStyle& style,
                               std::string text, engine::Vec2 at, engine::Color colour = ui::kTextColour);
// A plain bar of `size` centred at `at`, in the figures' ink unless told.
engine::SceneObject& MakeRule(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              engine::Vec2 size, engine::Color colour = ui::kTextColour);
// A rounded card of `size` centred at `at`.
engine::SceneObject& MakeBox(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                             engine::Vec2 at, engine::Color colour);
// The white card behind a figure or a question.
engine::SceneObject& MakeSheet(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 size,
                               engine::Vec2 at);
// The piece at scale 0, until the level shows it.
engine::SceneObject& Hidden(engine::SceneObject& piece);

// The older form of an empty label, kept while level files still call it: MakeLabel with the
// style {name, fontSize, size, align, wrap}.
engine::SceneObject& MakeFigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                                    engine::Vec2 size, engine::Vec2 at,
                                    engine::TextAlign align = engine::TextAlign::MiddleCenter, bool wrap = false);

}  // namespace drills
