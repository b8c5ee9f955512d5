// The panels of unit 9_2: the sheet (child 0) with the wording the code does not write, level 1's
// nine questions with their pictures and the place-value chart, level 2's amount, level 3's pairs
// and level 4's number, captions and hint table; the chapter-9 answering part in levels 1, 2, 4.
#include <string>

#include "drills/common/chapter9_panel.h"
#include "drills/decimals/menu09_2/hundredths_amount_mode.h"
#include "drills/decimals/menu09_2/larger_number_mode.h"
#include "drills/decimals/menu09_2/menu09_2_levels.h"
#include "drills/decimals/menu09_2/place_value_questions_mode.h"
#include "drills/decimals/menu09_2/powers_of_ten_mode.h"
#include "shell/ui_kit.h"

namespace drills::menu09_2 {
namespace {

const engine::Color kCellColour = engine::Color::Bytes(255, 244, 214);
const engine::Color kPartColour = engine::Color::Bytes(120, 200, 245);
const engine::Color kLineColour = engine::Color::Bytes(60, 50, 40);
const engine::Color kMarkerColour = engine::Color::Bytes(255, 150, 40);
constexpr float kSheetY = kChapterNineSheetY;

struct Panel {
  PanelParts parts;
  engine::SceneObject* sheet;
};

Panel StartPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  Panel p{MakeChapterNinePanel(world, canvas, spec), nullptr};
  p.sheet = p.parts.panel->Child(0);
  return p;
}

// The unit's words wrap in their rects.
constexpr TextStyle Words(std::string_view name, int font, engine::Vec2 size) {
  return {name, font, size, engine::TextAlign::MiddleCenter, true};
}

// Level 1's questions: a sentence and a picture of ten parts, either a whole cut into ten (one
// part asked for) or ten equal amounts put together (their sum asked for).
enum class Picture { TenthOf, TenOf, Places };

struct PlaceQuestion {
  const char* sentence;
  Picture picture;
  const char* part;  // the whole that is cut, or the amount in each part
  const char* note = "";
};

constexpr PlaceQuestion kQuestions[] = {
    {"0.1を10等分した1こ分の数は□です。", Picture::TenthOf, "0.1"},
    {"0.01を10等分した1こ分の数は□です。", Picture::TenthOf, "0.01"},
    {"2.345の5は、□が5こあることを表しています。", Picture::Places, ""},
    {"0.01を10こ集めた数は□です。", Picture::TenOf, "0.01"},
    {"0.1を10こ集めた数は□です。", Picture::TenOf, "0.1"},
    {"1を10こ集めた数は□です。", Picture::TenOf, "1"},
    {"0.001を1000こ集めた数は□です。", Picture::TenOf, "0.1", "0.001が1000こは、0.1が10こ"},
    {"0.01を1000こ集めた数は□です。", Picture::TenOf, "1", "0.01が1000こは、1が10こ"},
    {"0.01を100こ集めた数は□です。", Picture::TenOf, "0.1", "0.01が100こは、0.1が10こ"},
};

void BuildPlacesPicture(engine::Engine& world, engine::SceneObject& picture) {
  const char* digits[] = {"2", ".", "3", "4", "5"};
  const char* meaning[] = {"1が2こ", "", "0.1が3こ", "0.01が4こ", "□が5こ"};
  const float xs[] = {-220, -150, -80, 50, 180};
  for (int i = 0; i < 5; ++i) {
    const float x = xs[i];
    MakeLabel(world, picture, Words("Digit", 72, {110, 90}), digits[i], {x, 40});
    MakeLabel(world, picture, Words("Meaning", 26, {130, 40}), meaning[i], {x, -30});
  }
}

void BuildTenParts(engine::Engine& world, engine::SceneObject& picture, const PlaceQuestion& q) {
  constexpr float cell = 58, left = -5 * cell + cell / 2;
  const bool cut = q.picture == Picture::TenthOf;
  if (cut) MakeLabel(world, picture, Words("Whole", 34, {200, 44}), q.part, {0, 70});
  for (int i = 0; i < 10; ++i) {
    const bool asked = cut && i == 0;
    engine::SceneObject& part =
        MakeBox(world, picture, "Part", {cell - 4, cell - 4}, {left + cell * i, 20}, asked ? kPartColour : kCellColour);
    if (!cut) ui::MakeLabel(world, part, "Text", q.part, std::string(q.part).size() > 3 ? 18 : 24, kLineColour);
  }
  // Under the parts: the asked part, or the bracket of all ten with their sum.
  if (cut) {
    MakeLabel(world, picture, Words("Asked", 40, {60, 50}), "□", {left, -36});
  } else {
    MakeRule(world, picture, "Bracket", {0, -16}, {10 * cell, 4});
    MakeLabel(world, picture, Words("Sum", 40, {60, 50}), "□", {0, -46});
  }
  if (*q.note) MakeLabel(world, picture, Words("Note", 28, {560, 40}), q.note, {0, -96});
}

void BuildQuestions(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& questions = ui::MakeNode(world, figure, "Questions");
  for (const PlaceQuestion& q : kQuestions) {
    engine::SceneObject& question = ui::MakeNode(world, questions, "Question");
    MakeLabel(world, question, Sentence("Sentence", 42, {560, 120}), q.sentence, {0, 400});
    engine::SceneObject& picture = ui::MakeNode(world, question, "Picture");
    ui::Place(picture, {0, 240});
    if (q.picture == Picture::Places)
      BuildPlacesPicture(world, picture);
    else
      BuildTenParts(world, picture, q);
    Hidden(question);
  }
}

// The place-value chart: each place is ten of the one to its right.
void BuildPlaceChart(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& chart = ui::MakeNode(world, figure, "PlaceChart");
  const char* places[] = {"10", "1", "0.1", "0.01", "0.001"};
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& cell = MakeBox(world, chart, "Place", {110, 64}, {-240.0f + 120 * i, 70}, kCellColour);
    ui::MakeLabel(world, cell, "Text", places[i], 32, kLineColour);
  }
  MakeLabel(world, chart, Words("Rule", 28, {560, 50}), "10こ集まると左の位、10等分すると右の位", {0, 10});
  Hidden(chart);
}

// Level 3's pair i + 1: the two numbers (pressable), the sign between them, the marker over the
// chosen one and the mark at the right.
void BuildPair(engine::Engine& world, engine::SceneObject& figure, int i, std::vector<engine::SceneObject*>& buttons) {
  const float y = 325.0f - 105 * i;
  engine::SceneObject& pair = ui::MakeNode(world, figure, "Pair" + std::to_string(i + 1));
  for (const char* side : {"Left", "Right"}) {
    const bool left = side[0] == 'L';
    const std::string name = "Question" + std::to_string(i + 1) + side + "Text";
    engine::SceneObject& number = MakeLabel(world, pair, {name, 60, {200, 86}}, "", {left ? -170.0f : 100.0f, y});
    number.GetComponent<engine::Text>()->SetRaycastTarget(true);
    buttons.push_back(&number);
  }
  MakeLabel(world, pair, {"Sign", 60, {80, 86}}, "", {-35, y});
  engine::SceneObject& marker = ui::MakeOutline(world, pair, "Marker", {190, 84}, kMarkerColour, 6);
  ui::Place(marker, {-170, y});
  engine::SceneObject& mark = ui::MakePicture(world, pair, "Mark", {80, 80}, engine::Color::Bytes(255, 255, 255),
                                              CMenu9_2ContentsSceneDifficultMode::m_spriteMaru);
  ui::Place(mark, {245, y});
  Hidden(mark);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kEasyButtons);
  engine::SceneObject& figure = ui::MakeNode(world, *p.parts.panel, "Figure");
  BuildQuestions(world, figure);
  BuildPlaceChart(world, figure);
  BuildChapterNineAnswering(world, p.parts, kEasyButtons);
  EquipPanel<CMenu9_2ContentsSceneEasyMode, kEasyButtons>(p.parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kNomalButtons);
  MakeLabel(world, *p.sheet, Words("Wording", 38, {580, 70}), "は、0.01を何こ集めた数ですか。", {0, 300 - kSheetY});
  engine::SceneObject& figure = ui::MakeNode(world, *p.parts.panel, "Figure");
  MakeLabel(world, figure, {"Amount", 88, {400, 120}}, "", {0, 395});
  engine::SceneObject& line = MakeLabel(world, figure, {"HintLine", 52, {600, 80}}, "", {0, 150});
  Hidden(line);
  BuildChapterNineAnswering(world, p.parts, kNomalButtons, false);
  EquipPanel<CMenu9_2ContentsSceneNomalMode, kNomalButtons>(p.parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kDifficultButtons);
  MakeLabel(world, *p.sheet, Words("Wording", 34, {560, 60}), "大きいほうの数をえらびましょう。", {0, 425 - kSheetY});
  engine::SceneObject& figure = ui::MakeNode(world, *p.parts.panel, "Figure");
  for (int i = 0; i < 4; ++i) BuildPair(world, figure, i, p.parts.buttons);
  engine::SceneObject& button = ui::MakeImage(world, *p.parts.panel, kDifficultButtons.NextButton(), {380, 104},
                                              ui::kButtonColour, "Object/rounded_rect");
  ui::Place(button, {0, -300});
  ui::MakeLabel(world, button, "Text", "かくにん", 48);
  p.parts.buttons.push_back(&button);
  EquipPanel<CMenu9_2ContentsSceneDifficultMode, kDifficultButtons>(p.parts);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kDifficult1Buttons);
  // 0/0 the number, 0/1 the captions in the multipliers' order.
  MakeLabel(world, *p.sheet, {"Number", 80, {400, 110}}, "", {0, 400 - kSheetY});
  engine::SceneObject& captions = ui::MakeNode(world, *p.sheet, "Captions");
  const char* kinds[] = {"1000倍", "100倍", "10倍", "10分の1", "100分の1", "1000分の1"};
  for (const char* kind : kinds) {
    Hidden(MakeLabel(world, captions, Words("Caption", 40, {560, 64}), std::string(kind) + "は いくつですか。",
                     {0, 310 - kSheetY}));
  }
  engine::SceneObject& figure = ui::MakeNode(world, *p.parts.panel, "Figure");
  engine::SceneObject& table = ui::MakeNode(world, figure, "HintTable");
  // The products stand place under place, their ones digits (and points) in one column: a
  // product with i - 1 places (i from 3) ends i half-em characters right of the whole ones.
  constexpr int kProductFont = 38;
  constexpr float kOnesRight = 180, kCharWidth = kProductFont * 0.5f, kProductWidth = 260;
  for (int i = 0; i < 6; ++i) {
    const float y = 232.0f - 46 * i;
    engine::SceneObject& row = ui::MakeNode(world, table, "Row");
    MakeLabel(world, row, {"Label", 34, {200, 44}, engine::TextAlign::MiddleRight}, kinds[i], {-150, y});
    const float right = kOnesRight + (i < 3 ? 0 : i) * kCharWidth;
    MakeLabel(world, row, {"Product", kProductFont, {kProductWidth, 44}, engine::TextAlign::MiddleRight}, "",
              {right - kProductWidth / 2, y});
  }
  Hidden(table);
  BuildChapterNineAnswering(world, p.parts, kDifficult1Buttons);
  EquipPanel<CMenu9_2ContentsSceneDifficult1Mode, kDifficult1Buttons>(p.parts);
}

}  // namespace drills::menu09_2
