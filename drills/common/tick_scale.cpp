/*
 * Draws a scale by placing a template tick or label and copying it for the rest. TickScale finds
 * its pieces by child index and does nothing, or gives 0 or null, where one is absent. LayTicks
 * only adds copies, so ClearTicks has to run before a redraw, while LayUnitLabels clears its own.
 * MakeTickedLine is independent of this and builds its marks directly.
 */
#include "drills/common/tick_scale.h"

#include "drills/common/number_forms.h"
#include "drills/common/panel_pieces.h"
#include "engine/ui/text.h"

namespace drills {
namespace {

// Child indices in the figure, whose pieces must therefore be made in this order.
constexpr int kBar = 0, kLabelGroup = 1, kTicks = 2, kLineLabel = 3;
// An index in the label group, not in the figure; the group's children before it are left alone.
constexpr int kUnitLabelTemplate = 4;

}  // namespace

void MakeTickedLine(engine::Engine& world, engine::SceneObject& parent, const TickedLine& line) {
  MakeRule(world, parent, "Line", {0, line.y}, {line.length, line.thickness});
  for (int i = 0; i < line.marks; ++i) {
    // Only an odd count has a middle mark: of 11 marks it is i = 5. A single mark counts as an
    // end.
    const bool end = i == 0 || i == line.marks - 1, middle = line.marks % 2 == 1 && 2 * i == line.marks - 1;
    const float height = end ? line.heights.ends : middle ? line.heights.middle : line.heights.others;
    // Rules are centred, so a standing mark is raised by half its height to put its foot on the
    // line.
    MakeRule(world, parent, line.markName, {line.first + line.pitch * i, line.y + (line.standing ? height / 2 : 0)},
             {line.markWidth, height});
  }
}

void RemoveChildrenFrom(engine::SceneObject& parent, int from) {
  // Runs from the last child down, so that a removal does not shift the indices still to come.
  for (int i = parent.ChildCount() - 1; i >= from; --i) parent.World().DestroyDetached(*parent.Child(i));
}

engine::SceneObject* TickScale::Child(int index) const {
  engine::SceneObject* figure = m_figure.Get();
  return figure ? figure->GetChildAt({index}) : nullptr;
}

void TickScale::ClearTicks() {
  // Child 0 stays, as it is the template LayTicks copies.
  if (engine::SceneObject* ticks = Child(kTicks)) RemoveChildrenFrom(*ticks, 1);
}

// The template itself serves as tick 1 and the copies as 2 to `count`, so a count of 0 still
// leaves one tick, and `dress` sees only copies. A step of 58 puts the first ticks at x -232 and
// -174.
void TickScale::LayTicks(float step, int count, const std::function<void(engine::SceneObject&, int)>& dress) {
  engine::SceneObject* ticks = Child(kTicks);
  engine::SceneObject* tick = ticks ? ticks->GetChildAt({0}) : nullptr;
  if (!tick) return;
  tick->SetLocalPosition({step + kScaleLeft, kTickY, 0});
  for (int k = 2; k <= count; ++k) {
    engine::SceneObject& copy = ticks->World().Copy(*tick, *ticks);
    copy.SetLocalPosition({step * k + kScaleLeft, kTickY, 0});
    if (dress) dress(copy, k);
  }
}

engine::SceneObject* TickScale::Tick(int k) const {
  engine::SceneObject* ticks = Child(kTicks);
  return ticks && k >= 1 ? ticks->Child(k - 1) : nullptr;
}

int TickScale::TickCount() const {
  engine::SceneObject* ticks = Child(kTicks);
  return ticks ? ticks->ChildCount() : 0;
}

void TickScale::SetBarWidth(float width) {
  if (engine::SceneObject* bar = Child(kBar)) bar->SetSizeDelta({width, kBarHeight});
}

float TickScale::BarWidth() const {
  engine::SceneObject* bar = Child(kBar);
  return bar ? bar->SizeDelta().x : 0;
}

void TickScale::LayUnitLabels(float unit, float y, int firstCopy, int lastCopy,
                              const std::function<std::string(int)>& text) {
  engine::SceneObject* group = Child(kLabelGroup);
  engine::SceneObject* label = group ? group->GetChildAt({kUnitLabelTemplate}) : nullptr;
  if (!label) return;
  RemoveChildrenFrom(*group, kUnitLabelTemplate + 1);
  auto write = [&](engine::SceneObject& o, int j) {
    if (!text) return;
    if (auto* t = o.GetComponent<engine::Text>()) t->SetText(text(j));
  };
  // The half puts a label in the middle of its unit: with a unit of 58, label 0 stands at x -261
  // and label 2 at -145.
  label->SetLocalPosition({unit * 0.5f + kScaleLeft, y, 0});
  write(*label, 0);
  for (int j = firstCopy; j <= lastCopy; ++j) {
    engine::SceneObject& copy = group->World().Copy(*label, *group);
    copy.SetLocalPosition({unit * (j + 0.5f) + kScaleLeft, y, 0});
    write(copy, j);
  }
}

void TickScale::DrawLineLabel(int p, int q, float y) {
  engine::SceneObject* label = Child(kLineLabel);
  if (!label) return;
  if (auto* t = label->GetComponent<engine::Text>()) t->SetText(StackedFraction(p, q));
  // Stands at the bar's right end, so the bar's width must be set first.
  label->SetLocalPosition({BarWidth() + kScaleLeft, y, 0});
}

// Shows p/q of the full length. For 3/5 the step is 580 / 5 = 116, four ticks divide the scale,
// the bar is 348 wide and the label stands at x 58. `q` must be above 0.
void TickScale::DrawNumberLine(int p, int q, float labelY) {
  const float step = kScaleLength / static_cast<float>(q);
  ClearTicks();
  LayTicks(step, q - 1, [](engine::SceneObject& tick, int) { tick.SetLocalScale({1, 1, 1}); });
  SetBarWidth(step * p);
  DrawLineLabel(p, q, labelY);
}

}  // namespace drills
