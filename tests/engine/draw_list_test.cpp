// The order of the draw list: hierarchy order, except a line that draws beneath its siblings.
#include "engine/ui/draw_list.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"

using namespace engine;

namespace {

TEST(DrawList, ALineBeneathItsSiblingsComesBeforeThemAndOthersKeepTheirOrder) {
  Harness h;
  h.World().RegisterScene("Test", [](Engine& w) {
    SceneObject& canvas = w.CreateUiObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& graph = w.CreateUiObject("Graph", &canvas);
    for (const char* name : {"Point0", "Point1"}) w.CreateUiObject(name, &graph).AddComponent<Image>();
    // Made after both points, so plain hierarchy order would put it third.
    w.CreateUiObject("Line", &graph).AddComponent<LineRenderer>().SetDrawsBeneathSiblings(true);
    // The same component without the setting, to show that being a line is not what moves an
    // object.
    w.CreateUiObject("Stroke", &graph).AddComponent<LineRenderer>();
    w.CreateUiObject("After", &canvas).AddComponent<Image>();
  });
  h.Load("Test");
  h.Frames(1);
  std::vector<std::string> order;
  for (const DrawItem& item : BuildDrawList(h.World())) order.push_back(item.object->Name());
  // Line moves ahead only within Graph. After, a child of Canvas, stays last, and the objects
  // without a graphic of their own have no entry.
  EXPECT_EQ(order, (std::vector<std::string>{"Line", "Point0", "Point1", "Stroke", "After"}));
}

}  // namespace
