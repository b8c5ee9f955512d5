#pragma once
// Scene pieces of the tick-scale figures (tick_scale.h), laid out so that the figure's own origin
// is the middle of the bar's line: the bar runs from x -290 with its centre at y 0, and the tick
// container and the label group are placed so that their y 151.77 falls on it.
//
//   engine::SceneObject& figure = drills::MakeScaleFigure(world, parent, "Tape", {0, 230});
//   engine::SceneObject& labels = drills::MakeScaleLayer(world, figure, "Labels");     // child 1
//   engine::SceneObject& ticks = drills::MakeScaleLayer(world, figure, "Ticks");       // child 2
//   drills::MakeTickMark(world, ticks, "Tick", 70);                                    // the template
//
// None of them takes presses.
#include <string>

#include "engine/scene/engine.h"

namespace drills {

inline const engine::Color kScaleBarColour = engine::Color::Bytes(120, 190, 240);

// The figure at `at` with its bar (child 0), 0 wide.
engine::SceneObject& MakeScaleFigure(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                     engine::Vec2 at);
// A node in the ticks' coordinates: x from -290 to 290, y 151.77 on the bar's line.
engine::SceneObject& MakeScaleLayer(engine::Engine& world, engine::SceneObject& figure, std::string name);
// An upright mark `height` tall, centred on the point it stands at.
engine::SceneObject& MakeTickMark(engine::Engine& world, engine::SceneObject& parent, std::string name, float height);
// A text in the ticks' coordinates (a label), centred at `at`.
engine::SceneObject& MakeScaleText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   std::string text, int fontSize, engine::Vec2 at);
// The outline of a tape from -290 to 290, as high as the bar.
engine::SceneObject& MakeTapeOutline(engine::Engine& world, engine::SceneObject& figure);
// The line of a scale from -290 to 290 along the bar's lower edge, with a mark at each end.
engine::SceneObject& MakeScaleLine(engine::Engine& world, engine::SceneObject& figure);

}  // namespace drills
