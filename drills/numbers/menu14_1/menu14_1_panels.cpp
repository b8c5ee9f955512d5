// The panels of unit 14_1, laid out for the 720 x 1280 portrait reference and within the narrowest
// canvas (628 wide): the question, the table with its row captions, the answer sentence around its
// two cells, the operators, the keys.
#include <initializer_list>

#include "drills/common/drill_panel.h"
#include "drills/numbers/menu14_1/menu14_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu14_1 {
namespace {

// Level 2's story, ours: a child 10 to 16 years old and a father n years older.
constexpr const char* kAgesQuestion = "子どもとお父さんの年れいの変わり方を調べて、下の表に整理しました。";

constexpr float kTableY = 120, kSentenceY = 30;
const engine::Color kSlotColour = engine::Color::Bytes(232, 241, 255);
const engine::Color kOperatorColour = engine::Color::Bytes(255, 236, 200);
const engine::Color kOperatorTextColour = engine::Color::Bytes(40, 90, 160);

struct PanelWords {
  const char* question;  // the scene's own question (level 2), or null
  const char* topCaption;
  const char* bottomCaption;
  // The answer sentence: the words before, between and after the two slots.
  const char* before;
  const char* between;
  const char* after;
};

constexpr TextStyle kCaption{"Words", 24, {160, 70}};
constexpr TextStyle kSentenceWords{"Words", 34, {200, 80}};

engine::SceneObject& Slot(engine::Engine& world, engine::SceneObject& sentence, const char* name, float x) {
  engine::SceneObject& slot = MakeBox(world, sentence, name, {86, 80}, {x, kSentenceY}, kSlotColour);
  MakeLabel(world, slot, {"Text", 48, {86, 80}}, "", {0, 0});
  return slot;
}

template <class Mode, const DrillButtonSpec& kButtons>
void BuildPanel(engine::Engine& world, engine::SceneObject& canvas, const PanelWords& words, bool numberFirst) {
  PanelParts parts = MakeModePanel(world, canvas, kButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, {440, 120}, {Sentence("Question", 30, {570, 110})},
                    words.question ? words.question : "");

  // 1/0 the table: 0 its sheet, rules and row captions, 1 the column container with the template
  // column (its edge rule after its two cells).
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& table = ui::MakeNode(world, figure, "Table");
  ui::Place(table, {0, kTableY});
  engine::SceneObject& captions = ui::MakeNode(world, table, "Captions");
  MakeSheet(world, captions, "Sheet", {600, 196}, {0, 147.5f});
  for (float dy : {-80.0f, 0.0f, 80.0f}) MakeRule(world, captions, "Rule", {75, 147.5f + dy}, {430, 2});
  MakeRule(world, captions, "Edge", {290, 147.5f}, {2, 160});
  MakeLabel(world, captions, kCaption, words.topCaption, {-225, 147.5f + 40});
  MakeLabel(world, captions, kCaption, words.bottomCaption, {-225, 147.5f - 40});
  engine::SceneObject& columns = ui::MakeNode(world, table, "Columns");
  engine::SceneObject& column = ui::MakeNode(world, columns, "Column");
  for (const char* name : {"Top", "Bottom"}) MakeLabel(world, column, {name, 32, {60, 60}}, "", {0, 0});
  MakeRule(world, column, "Edge", {0, 0}, {2, 160});

  // 2 the answer sentence: the two slots, then its words.
  engine::SceneObject& sentence = ui::MakeNode(world, panel, "Sentence");
  if (numberFirst) {
    Slot(world, sentence, "Number", -40);
    Slot(world, sentence, "Kigo", 60);
    MakeLabel(world, sentence, kSentenceWords, words.before, {-190, kSentenceY});
    MakeLabel(world, sentence, kSentenceWords, words.after, {200, kSentenceY});
  } else {
    Slot(world, sentence, "Kigo", -60);
    Slot(world, sentence, "Number", 210);
    MakeLabel(world, sentence, kSentenceWords, words.before, {-200, kSentenceY});
    MakeLabel(world, sentence, {"Words", 34, {180, 80}}, words.between, {75, kSentenceY});
  }

  // 3 the operators.
  engine::SceneObject& operators = ui::MakeNode(world, panel, "Operators");
  constexpr const char* kSigns[] = {"＋", "－", "×", "÷"};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& key =
        ui::MakeImage(world, operators, kButtons.levelKeys[i].name, {110, 90}, kOperatorColour, "Object/rounded_rect");
    ui::Place(key, {-195 + 130.0f * i, -110});
    ui::MakeLabel(world, key, "Text", kSigns[i], 56, kOperatorTextColour);
    parts.buttons.push_back(&key);
  }
  BuildControls(world, parts, kButtons, {.keysHideWithHint = true});
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildPanel<CMenu14_1ContentsSceneEasyMode, kEasyButtons>(
      world, canvas, {nullptr, "たて(cm)", "横(cm)", "たて", "横 ＝", nullptr}, false);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildPanel<CMenu14_1ContentsSceneNomalMode, kNomalButtons>(
      world, canvas, {kAgesQuestion, "お父さん(才)", "子ども(才)", "お父さん", "子ども ＝", nullptr}, false);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildPanel<CMenu14_1ContentsSceneDifficultMode, kDifficultButtons>(
      world, canvas, {nullptr, "えん筆(本)", "代金(円)", "代金 ＝", nullptr, "えん筆の数"}, true);
}

}  // namespace drills::menu14_1
