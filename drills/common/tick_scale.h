#pragma once
// The tick-scale figure of the fraction drills: a tape, a scale or a number line 580 units long,
// with a coloured bar from its left end, ticks copied from a template, labels over whole units and,
// on a number line, a label at the bar's end.
//
//   drills::TickScale scale(*panel.GetChildAt({1, 0}));
//   scale.ClearTicks();
//   scale.LayTicks(580 / 5, 4, [](engine::SceneObject& tick, int k) { ... });   // ticks 1..4
//   scale.SetBarWidth(116 * 3);
//
// The figure's children: 0 the bar (its pivot at its left end, which stands at x -290), 1 the
// label group (its child 4 the template of the unit labels, copies after it), 2 the tick container
// (its child 0 the template tick, copies after it) and, on a number line, 3 the line's label.
// Positions are local to the container and the label group: x from -290 (the left end) to 290
// (the right end), the ticks at y 151.77. Copies are made from the template as it is when they
// are made; removed copies leave their parent at once, so a redraw never keeps a stale tick and
// child counts are right at once.
//
// A number line that never changes is drawn once instead (MakeTickedLine): its line, then its
// marks at even steps, the end marks, the middle one and the others each of their own height.
//
//   drills::MakeTickedLine(world, line, {.y = 20, .length = 460, .first = -200, .pitch = 40, .marks = 11,
//                                        .heights = {40, 20, 20}});
#include <functional>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace drills {

inline constexpr float kScaleLeft = -290, kScaleLength = 580, kTickY = 151.77f, kBarHeight = 60;

struct MarkHeights {
  float ends, middle, others;
};

struct TickedLine {
  float y;  // the line's centre; the line is centred on x 0
  float length;
  float thickness = 4;
  float first, pitch;  // mark i stands at x first + pitch * i
  int marks;           // an odd count has a middle mark
  float markWidth = 3;
  MarkHeights heights;
  const char* markName = "Tick";
  bool standing = false;  // the marks rise from the line's centre instead of being centred on it
};

// The line ("Line") and its marks after it, in the figures' ink.
void MakeTickedLine(engine::Engine& world, engine::SceneObject& parent, const TickedLine& line);

// Removes the children of `parent` from index `from` on.
void RemoveChildrenFrom(engine::SceneObject& parent, int from);

class TickScale {
 public:
  explicit TickScale(engine::SceneObject& figure) : m_figure(figure) {}

  // Every tick but the template goes.
  void ClearTicks();
  // The template becomes tick 1 and copies of it ticks 2..count, tick k at (step x k - 290, 151.77);
  // `dress` is called on each copy with its k.
  void LayTicks(float step, int count, const std::function<void(engine::SceneObject& tick, int k)>& dress = {});
  // Tick k (1 is the template), or null.
  engine::SceneObject* Tick(int k) const;
  int TickCount() const;
  void SetBarWidth(float width);
  float BarWidth() const;
  // The unit labels: the copies of the label group's child 4 go; child 4 stands over the middle of
  // unit 0 and a copy over the middle of each unit firstCopy..lastCopy (units `unit` wide), at
  // height y. `text`, where given, writes label j (0 is the template).
  void LayUnitLabels(float unit, float y, int firstCopy, int lastCopy,
                     const std::function<std::string(int j)>& text = {});
  // The number line's label reads p over q and stands over the bar's end at height y.
  void DrawLineLabel(int p, int q, float y);
  // The number line of p over q, its earlier ticks gone: ticks at every inner division (steps of
  // 580 / q, not rounded), the bar p parts long and its label.
  void DrawNumberLine(int p, int q, float labelY);

  engine::SceneObject* Figure() const { return m_figure.Get(); }
  engine::SceneObject* Child(int index) const;

 private:
  engine::Ref<engine::SceneObject> m_figure;
};

}  // namespace drills
