// The panels of unit 2_1, laid out for the 720 x 1280 portrait reference and within the narrowest
// canvas (628 wide). Each graph is drawn from the scales its level checks: level 1 puts 16 °C at
// y −176 and 23.45 units a degree, levels 2 and 3 put 5 °C at −196 and 15 units a degree; the
// points' x are the hours' and months' columns, and the lines draw beneath the points. The grid
// stands on the graph's sheet (panel child 0), so it draws beneath the lines and points.
#include <tuple>

#include "drills/common/drill_panel.h"
#include "drills/numbers/menu02_1/graph_points.h"
#include "drills/numbers/menu02_1/menu02_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu02_1 {
namespace {

const engine::Color kGridColour = engine::Color::Bytes(210, 220, 235);
const engine::Color kGridMajorColour = engine::Color::Bytes(150, 165, 190);
const engine::Color kTodayColour = engine::Color::Bytes(40, 110, 220);
const engine::Color kTokyoColour = engine::Color::Bytes(230, 40, 40);
const engine::Color kSydneyColour = engine::Color::Bytes(35, 127, 58);
// The line selectors' captions, dark enough to read on white.
const engine::Color kTokyoCaptionColour = engine::Color::Bytes(200, 30, 30);
const engine::Color kKeyColour = engine::Color::Bytes(255, 255, 255);
const engine::Color kKeyTextColour = engine::Color::Bytes(40, 90, 160);

// Level 1: the ten hours 52 apart, the plot's origin at world y 160.
constexpr float kHourLeft = -234, kHourPitch = 52, kDayPlotY = 160;

// Levels 2 and 3: the twelve months 48 apart, the plot's origin at world y 78; the month frame is
// narrower than a month, so at January it keeps clear of the degree captions at its left.
constexpr float kMonthLeft = -252, kMonthPitch = 48, kYearPlotY = 78, kMonthFrameWidth = 36,
                kMonthFrameMargin = 18;  // beyond 5 and 31 °C: a point there shows whole inside the frame

// The grid's node on the sheet, its origin on the plot's.
engine::SceneObject& GridOn(engine::Engine& world, engine::SceneObject& sheet, float sheetY, float plotY) {
  engine::SceneObject& grid = ui::MakeNode(world, sheet, "Grid");
  ui::Place(grid, {0, plotY - sheetY});
  return grid;
}

// A point container at the plot's origin: `count` points at the given x, then the line.
engine::SceneObject& Points(engine::Engine& world, engine::SceneObject& plot, const char* name, int count, float left,
                            float pitch, float y, engine::Color colour) {
  engine::SceneObject& container = ui::MakeNode(world, plot, name);
  for (int k = 0; k < count; ++k) {
    engine::SceneObject& point = ui::MakePicture(world, container, "Point", {18, 18}, colour, "Object/circle_fill");
    point.SetLocalPosition({left + pitch * k, y, kPointZ});
  }
  engine::SceneObject& lineObject = ui::MakeNode(world, container, "Line");
  auto& line = lineObject.AddComponent<engine::LineRenderer>();
  line.SetPositionCount(count);
  line.SetWidths(4, 4);
  line.SetCornerVertices(4);
  line.SetCapVertices(4);
  line.SetColor(colour);
  line.SetDrawsBeneathSiblings(true);
  line.SetEnabled(false);  // shown while the level runs
  return container;
}

engine::SceneObject& Key(engine::Engine& world, engine::SceneObject& parent, const char* name, const char* label,
                         engine::Vec2 at, engine::Vec2 size, PanelParts& parts) {
  engine::SceneObject& key = ui::MakeImage(world, parent, name, size, kKeyColour, "Object/rounded_rect");
  ui::Place(key, at);
  ui::MakeLabel(world, key, "Text", label, 48, kKeyTextColour);
  parts.buttons.push_back(&key);
  return key;
}

}  // namespace

// Level 1: 0 the graph's sheet with its grid; 1 the graph (1/0 the plot, its child 0 the points); 2 the
// question; 3 the answer row; 4 the keys and the confirm button; 5 the next button.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& panel = *parts.panel;
  engine::SceneObject& sheet = MakeQuestionSheet(world, panel, {kDayPlotY + 5, 470});
  engine::SceneObject& grid = GridOn(world, sheet, kDayPlotY + 5, kDayPlotY);
  engine::SceneObject& graph = ui::MakeNode(world, panel, "Graph");
  engine::SceneObject& plot = ui::MakeNode(world, graph, "Plot");
  ui::Place(plot, {0, kDayPlotY});
  Points(world, plot, "Points", kHours, kHourLeft, kHourPitch, DayY(16), kTodayColour);
  const float right = kHourLeft + kHourPitch * (kHours - 1) + 20;
  for (int t = 16; t <= 31; ++t) {
    MakeRule(world, grid, "Rule", {(kHourLeft - 20 + right) / 2, DayY(t)},
             {right - kHourLeft + 20, t % 2 == 0 ? 2.0f : 1.0f}, t % 2 == 0 ? kGridMajorColour : kGridColour);
    if (t % 2 == 0) MakeLabel(world, plot, {"Label", 22, {40, 30}}, std::to_string(t), {-272, DayY(t)});
  }
  for (int k = 0; k < kHours; ++k) {
    const float x = kHourLeft + kHourPitch * k;
    MakeRule(world, grid, "Rule", {x, 0}, {1, DayY(31) - DayY(16)}, kGridColour);
    MakeLabel(world, plot, {"Label", 24, {50, 30}}, std::to_string(kHourNames[k]), {x, DayY(16) - 26});
  }
  MakeLabel(world, plot, {"Label", 24, {200, 30}}, "午前", {kHourLeft + 1.5f * kHourPitch, DayY(16) - 56});
  MakeLabel(world, plot, {"Label", 24, {200, 30}}, "午後", {kHourLeft + 6.5f * kHourPitch, DayY(16) - 56});
  MakeLabel(world, plot, {"Label", 22, {60, 30}}, "(度)", {-272, DayY(31) + 28});
  MakeLabel(world, plot, {"Label", 22, {60, 30}}, "(時)", {right + 12, DayY(16) - 26});
  MakeQuestionSheet(world, panel, {445, 90, "Question"}, {Sentence("Text", 34, {570, 80})});

  constexpr float kRowY = -150;
  engine::SceneObject& row = ui::MakeNode(world, panel, "AnswerRow");
  MakeAnswerCell(world, row, "AnswerBox", {20, kRowY}, {150, 90}, 64);
  MakeLabel(world, row, {"Gozen", 40, {110, 80}}, "", {-125, kRowY});
  MakeLabel(world, row, {"Tani", 40, {80, 80}}, "", {140, kRowY});
  MakeLabel(world, row, {"Label", 36, {120, 80}}, "こたえ", {-250, kRowY});
  BuildControls(world, parts, kEasyButtons, {.keysHideWithHint = true, .eraser = "Eraser_Button"});
  EquipPanel<CMenu2_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

namespace {

// Levels 2 and 3: 0 the sheet behind the question, the table and the graph, the question its text
// (child 0) and the grid;
// 1 the graph (1/0 the plot with the point containers first; level 3's selectors 1/1 and 1/2); 2
// the table (2/0 its values, 2/1 the month names); 3 the month frame; 4 the check button; 5 the
// direction keys.
template <class Mode, const DrillButtonSpec& kButtons>
void BuildYearPanel(engine::Engine& world, engine::SceneObject& canvas, int lines) {
  PanelParts parts = MakeModePanel(world, canvas, kButtons);
  engine::SceneObject& panel = *parts.panel;
  constexpr float kSheetTop = 495, kSheetBottom = -176, kSheetY = (kSheetTop + kSheetBottom) / 2;
  // 540 across: level 3's first line then ends before "(きおん)", not on its bracket.
  engine::SceneObject& sheet =
      MakeQuestionSheet(world, panel, {kSheetY, kSheetTop - kSheetBottom},
                        {Sentence("Question", 28, {540, 72}), {-15, (kSheetTop - kSheetBottom) / 2 - 43}});
  engine::SceneObject& grid = GridOn(world, sheet, kSheetY, kYearPlotY);

  engine::SceneObject& graph = ui::MakeNode(world, panel, "Graph");
  engine::SceneObject& plot = ui::MakeNode(world, graph, "Plot");
  ui::Place(plot, {0, kYearPlotY});
  Points(world, plot, "Tokyo", kMonths, kMonthLeft, kMonthPitch, YearY(5), kTokyoColour);
  if (lines > 1) Points(world, plot, "Sydney", kMonths, kMonthLeft, kMonthPitch, YearY(5), kSydneyColour);
  const float right = kMonthLeft + kMonthPitch * (kMonths - 1) + 16;
  for (int t = 5; t <= 31; ++t)
    MakeRule(world, grid, "Rule", {(kMonthLeft - 16 + right) / 2, YearY(t)},
             {right - kMonthLeft + 16, t % 5 == 0 ? 2.0f : 1.0f}, t % 5 == 0 ? kGridMajorColour : kGridColour);
  for (int t = 5; t <= 30; t += 5) MakeLabel(world, plot, {"Label", 20, {30, 26}}, std::to_string(t), {-289, YearY(t)});
  for (int m = 0; m < kMonths; ++m) {
    const float x = kMonthLeft + kMonthPitch * m;
    MakeRule(world, grid, "Rule", {x, (YearY(5) + YearY(31)) / 2}, {1, YearY(31) - YearY(5)}, kGridColour);
    MakeLabel(world, plot, {"Label", 22, {44, 26}}, std::to_string(m + 1), {x, YearY(5) - 32});
  }
  MakeLabel(world, plot, {"Label", 20, {50, 26}}, "(度)", {-276, YearY(31) + 32});
  MakeLabel(world, plot, {"Label", 20, {50, 26}}, "(月)", {right - 6, YearY(5) - 54});
  // Each line selector is a ring that takes the line's colour while its line is edited, around a
  // white face with the caption in the line's colour, readable in both states.
  if (lines > 1)
    for (auto [name, caption, x, colour] : {std::tuple{"ToukyouButton", "東京", -150.0f, kTokyoCaptionColour},
                                            std::tuple{"SidoniButton", "シドニー", 150.0f, kSydneyColour}}) {
      engine::SceneObject& selector = ui::MakeImage(world, graph, name, {240, 86}, {1, 1, 1, 1}, "Object/rounded_rect");
      ui::Place(selector, {x, -370});
      MakeBox(world, selector, "Face", {220, 66}, {0, 0}, {1, 1, 1, 1});
      ui::MakeLabel(world, selector, "Text", caption, 40, colour);
      parts.buttons.push_back(&selector);
    }

  engine::SceneObject& table = ui::MakeNode(world, panel, "Table");
  engine::SceneObject& values = ui::MakeNode(world, table, "Values");
  const float top = lines > 1 ? 362 : 352;
  for (int line = 0; line < lines; ++line) {
    engine::SceneObject& row = lines > 1 ? ui::MakeNode(world, values, line == 0 ? "Tokyo" : "Sydney") : values;
    for (int m = 0; m < kMonths; ++m)
      MakeLabel(world, row, {"Label", 22, {kMonthPitch, 30}}, "", {kMonthLeft + kMonthPitch * m, top - 30 * line},
                line == 0 ? kTokyoColour : kSydneyColour);
  }
  engine::SceneObject& names = ui::MakeNode(world, table, "Months");
  for (int m = 0; m < kMonths; ++m)
    MakeLabel(world, names, {"Label", 20, {kMonthPitch, 28}}, std::to_string(m + 1) + "月",
              {kMonthLeft + kMonthPitch * m, top + 30});

  engine::SceneObject& frames = ui::MakeNode(world, panel, "Frames");
  MakeFrame(world, frames, {kMonthLeft, kYearPlotY + (YearY(5) + YearY(31)) / 2},
            {kMonthFrameWidth, YearY(31) - YearY(5) + 2 * kMonthFrameMargin});

  BuildCheckButton(world, parts, kButtons);

  engine::SceneObject& keys = ui::MakeNode(world, panel, "Keys");
  constexpr float kKeysY = -255;
  Key(world, keys, "LeftButton", "←", {-230, kKeysY}, {120, 110}, parts);
  Key(world, keys, "UpButton", "↑", {-78, kKeysY}, {140, 120}, parts);
  Key(world, keys, "DownButton", "↓", {78, kKeysY}, {140, 120}, parts);
  Key(world, keys, "RightButton", "→", {230, kKeysY}, {120, 110}, parts);
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildYearPanel<CMenu2_1ContentsSceneNomalMode, kNomalButtons>(world, canvas, 1);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildYearPanel<CMenu2_1ContentsSceneDifficultMode, kDifficultButtons>(world, canvas, 2);
}

}  // namespace drills::menu02_1
