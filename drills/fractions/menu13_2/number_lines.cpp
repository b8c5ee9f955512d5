/*
 * Builds the hint's number lines and redraws them for each question. BuildNumberLine makes a
 * hidden figure with one tick and an empty label, which DrawNumberLines later fills through
 * TickScale. ShowNumberLines changes the scale alone, so a line can be drawn while hidden and
 * shown later as it was left.
 */
#include "drills/fractions/menu13_2/number_lines.h"

#include "drills/common/child_path.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/panel_pieces.h"
#include "drills/common/scale_figure_parts.h"
#include "drills/common/tick_scale.h"
#include "shell/ui_kit.h"

namespace drills::menu13_2 {
namespace {

constexpr float kLine1LabelY = 79.6f, kLine2LabelY = -64.6f;

}  // namespace

engine::SceneObject& BuildNumberLine(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                     engine::Vec2 at) {
  engine::SceneObject& line = MakeScaleFigure(world, parent, std::move(name), at);
  engine::SceneObject& art = MakeScaleLine(world, line);
  // Under the line's ends, so that they stay on the sheet.
  MakeScaleText(world, art, "Zero", "0", 28, {kScaleLeft, -40});
  // Mirrors the left end's x, as the line is centred on 0.
  MakeScaleText(world, art, "One", "1", 28, {-kScaleLeft, -40});
  engine::SceneObject& ticks = MakeScaleLayer(world, line, "Ticks");
  MakeTickMark(world, ticks, "Tick", 70);
  // Made after the ticks so that it is the figure's child 3; the fraction bar inside it moves and
  // scales with it.
  engine::SceneObject& label = MakeScaleText(world, line, "Label", "", 28, {0, 0});
  MakeFractionBar(world, label, 34, {0, 0}).SetSizeDelta({34, 3});
  Hidden(line);
  return line;
}

void DrawNumberLines(engine::SceneObject& parent, int first, Fraction line1, Fraction line2) {
  // The label height goes with the position in the pair, not the child index, so the first line's
  // label stands above whether `first` is 0 or 1.
  const std::pair<Fraction, float> lines[] = {{line1, kLine1LabelY}, {line2, kLine2LabelY}};
  for (int i = 0; i < 2; ++i)
    if (engine::SceneObject* line = parent.GetChildAt({first + i}))
      TickScale(*line).DrawNumberLine(lines[i].first.numerator, lines[i].first.denominator, lines[i].second);
}

void ShowNumberLines(engine::SceneObject& parent, int first, bool shown) {
  for (int i = 0; i < 2; ++i) SetScaleAt(parent, {first + i}, shown ? 1 : 0);
}

}  // namespace drills::menu13_2
