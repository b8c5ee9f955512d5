/*
 * Builds a measure from a liquid bar, an outline, marks and a label, and later fills it by scaling
 * the bar alone. SetLiquid finds the bar by its index, so the liquid has to stay the measure's
 * first child.
 */
#include "drills/decimals/menu09_1/measures.h"

#include "drills/common/panel_pieces.h"
#include "shell/ui_kit.h"

namespace drills::menu09_1 {
namespace {

constexpr engine::Vec2 kGlassSize{130, 250};
const engine::Color kLiquidColour = engine::Color::Bytes(120, 200, 245);
const engine::Color kGlassColour = engine::Color::Bytes(90, 110, 140);

}  // namespace

engine::SceneObject& MakeMeasure(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 const std::string& label, engine::Vec2 at) {
  engine::SceneObject& measure = ui::MakeNode(world, parent, std::move(name), kGlassSize);
  ui::Place(measure, at);
  // 0: the liquid, pivoted on the glass's bottom edge so that its scale fills it from below.
  MakeRule(world, measure, "Liquid", {0, -kGlassSize.y / 2}, kGlassSize, kLiquidColour).SetPivot({0.5f, 0});
  ui::MakeOutline(world, measure, "Glass", kGlassSize, kGlassColour, 5);
  // Marks 1 to 9 stand 25 apart, from y -100 to 100, flush with the glass's left side; the fifth,
  // at y 0, is the long one.
  for (int i = 1; i < 10; ++i) {
    const float width = i == 5 ? 50 : 28;
    MakeRule(world, measure, "Mark", {-kGlassSize.x / 2 + width / 2, -kGlassSize.y / 2 + kGlassSize.y * i / 10},
             {width, 3}, kGlassColour);
  }
  MakeLabel(world, measure, {"Label", 36, {160, 50}, engine::TextAlign::MiddleCenter, true}, label,
            {0, -kGlassSize.y / 2 - 34});
  return measure;
}

void SetLiquid(const engine::SceneObject& measure, float f) {
  // Only the height scales: 0.7 shows 175 of 250. The fraction is not clamped, so callers keep it
  // within 0 to 1.
  if (engine::SceneObject* liquid = measure.GetChildAt({0})) liquid->SetLocalScale({1, f, 1});
}

}  // namespace drills::menu09_1
