/*
 * Builds the objects of a level's panel and gathers the buttons it makes in parts.buttons.
 * MakeModePanel comes first, since the other builders hang their objects under parts.panel. The
 * order of building matters: DrillMode finds the answering controls and the next button by child
 * index, so BuildControls makes them one right after the other. Button names come from the level's
 * DrillButtonSpec, or are the digits themselves, and DrillButton later acts by those names.
 */
#include "drills/common/drill_panel.h"

#include "shell/ui_kit.h"

namespace drills {
namespace {

const engine::Color kCellColour = engine::Color::Bytes(232, 241, 255);
const engine::Color kKeyColour = engine::Color::Bytes(255, 255, 255);
const engine::Color kKeyTextColour = engine::Color::Bytes(40, 90, 160);
const engine::Color kEditKeyColour = engine::Color::Bytes(255, 236, 200);
// The wide buttons keep clear of the banner, which on a small phone stands 108 units over the
// canvas's bottom edge (at -532).
constexpr float kUpperKeysY = -252, kLowerKeysY = -366;
// The centre at -478 less half the height of 100 puts the lower edge at -528, 4 units clear of the
// banner. The upper edge at -428 leaves 10 units below the lower key row, whose keys are 104 high
// and reach down to -418.
constexpr engine::Vec2 kWideButtonSize{380, 100}, kWideButtonAt{0, -478};

engine::SceneObject& MakeWideButton(engine::Engine& world, engine::SceneObject& parent, const char* name,
                                    const std::string& label) {
  engine::SceneObject& button =
      ui::MakeImage(world, parent, name, kWideButtonSize, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(button, kWideButtonAt);
  ui::MakeLabel(world, button, "Text", label, 48);
  return button;
}

engine::SceneObject& MakeKey(engine::Engine& world, engine::SceneObject& parent, const char* name,
                             const std::string& label, engine::Vec2 at, float width, engine::Color colour,
                             int fontSize) {
  engine::SceneObject& key = ui::MakeImage(world, parent, name, {width, 104}, colour, "Object/rounded_rect");
  ui::Place(key, at);
  ui::MakeLabel(world, key, "Text", label, fontSize, kKeyTextColour);
  return key;
}

// Two rows of five digits; with editing keys, a sixth column holds them (eraser or point above,
// backspace below). Either way the keys fit the narrowest canvas (9:21).
constexpr float kFivePitch = 124, kFiveWidth = 112, kSixPitch = 104, kSixWidth = 96;
// Five columns span 4 * 124 + 112 = 608 units and six span 5 * 104 + 96 = 616. A wider pitch or
// key that no longer fits stops the build here.
static_assert(4 * kFivePitch + kFiveWidth <= ui::kNarrowestCanvasWidth &&
              5 * kSixPitch + kSixWidth <= ui::kNarrowestCanvasWidth);

void BuildKeys(engine::Engine& world, engine::SceneObject& parent, ControlKeys keys, PanelParts& parts) {
  const bool sixColumns = keys.eraser || keys.backSpace || keys.point;
  const float pitch = sixColumns ? kSixPitch : kFivePitch, width = sixColumns ? kSixWidth : kFiveWidth;
  // The centre of the first column, chosen so that the columns lie evenly about 0: five run from
  // -248 to 248, six from -260 to 260.
  const float left = sixColumns ? -2.5f * pitch : -2.0f * pitch;
  for (int i = 0; i < 10; ++i) {
    // Gives 1 to 5 in the upper row and 6 to 9, then 0, in the lower. The digit is also the
    // object's name, which DrillButton types, so a changed name would change what the key enters.
    const std::string digit = std::to_string((i + 1) % 10);
    const engine::Vec2 at{left + (i % 5) * pitch, i < 5 ? kUpperKeysY : kLowerKeysY};
    parts.buttons.push_back(&MakeKey(world, parent, digit.c_str(), digit, at, width, kKeyColour, 64));
  }
  const float editX = left + 5 * pitch;
  float editY = kUpperKeysY;
  // The first key made takes the upper place and the next one the lower; a null name uses no
  // place, so a lone backspace stands in the upper row. The column has room for two keys: a third
  // would land on the second.
  const auto editKey = [&](const char* name, const char* label, int fontSize) {
    if (!name) return;
    parts.buttons.push_back(&MakeKey(world, parent, name, label, {editX, editY}, width, kEditKeyColour, fontSize));
    editY = kLowerKeysY;
  };
  editKey(keys.eraser, "けす", 36);
  editKey(keys.point, ".", 72);
  editKey(keys.backSpace, "←", 52);
}

}  // namespace

PanelParts MakeModePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  engine::SceneObject& panel = ui::MakeNode(world, canvas, spec.id.ModeObject());
  panel.Stretch();
  return {&panel, {}};
}

// The text must stay the cell's first child, since BuildEntryAnswering reaches it as Child(0).
engine::SceneObject& MakeAnswerCell(engine::Engine& world, engine::SceneObject& group, std::string name,
                                    engine::Vec2 at, engine::Vec2 size, int fontSize) {
  engine::SceneObject& cell = ui::MakeImage(world, group, std::move(name), size, kCellColour, "Object/rounded_rect");
  ui::Place(cell, at);
  ui::MakeLabel(world, cell, "Text", "", fontSize, ui::kTextColour);
  return cell;
}

engine::SceneObject& MakeChoice(engine::Engine& world, engine::SceneObject& group, std::string name,
                                std::string caption, int fontSize, engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& choice = ui::MakeImage(world, group, std::move(name), size, kCellColour, "Object/rounded_rect");
  ui::Place(choice, at);
  ui::MakeLabel(world, choice, "Text", std::move(caption), fontSize, ui::kTextColour);
  return choice;
}

engine::SceneObject& MakeFrame(engine::Engine& world, engine::SceneObject& group, engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& frame = ui::MakeOutline(world, group, "Waku", size, ui::kFrameColour, 7);
  ui::Place(frame, at);
  return frame;
}

void BuildControls(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, ControlKeys keys) {
  engine::SceneObject& panel = *parts.panel;
  // Under one node, a single scale hides the confirm button and the keys together. Otherwise the
  // confirm button alone takes that child position, and the keypad is added after the next button,
  // so that the next button keeps its index and the keys stay visible under the hint.
  if (keys.keysHideWithHint) {
    engine::SceneObject& controls = ui::MakeNode(world, panel, "Controls");
    parts.buttons.push_back(&MakeWideButton(world, controls, spec.confirmButton, "こたえあわせ"));
    BuildKeys(world, controls, keys, parts);
  } else {
    parts.buttons.push_back(&MakeWideButton(world, panel, spec.confirmButton, "こたえあわせ"));
  }
  engine::SceneObject& next = MakeWideButton(world, panel, spec.NextButton(), "つぎのもんだい");
  // Starts hidden because it lies at the same place as the confirm button; the mode scales it up
  // when the hint shows.
  next.SetLocalScale({0, 0, 0});
  parts.buttons.push_back(&next);
  if (!keys.keysHideWithHint) BuildKeys(world, ui::MakeNode(world, panel, "Keypad"), keys, parts);
}

engine::SceneObject& BuildEntryAnswering(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec,
                                         ControlKeys keys, EntryRow row) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  // Ten characters of an entry ("123456789.") fit the full box.
  constexpr float kBoxLeft = -165, kRowY = -120;
  // The left edge stays at -165 and the box grows to the right: a boxWidth of 300 puts the centre
  // at -15, the right edge at 135 and the unit's centre at 185.
  engine::SceneObject& box =
      MakeAnswerCell(world, answers, "AnswerBox", {kBoxLeft + row.boxWidth / 2, kRowY}, {row.boxWidth, 104});
  engine::Text& entry = *box.Child(0)->GetComponent<engine::Text>();
  entry.SetFontSize(72);
  // Longer entries (the chapter-12 keypad appends without end after a point, and under the hint
  // behind the red answer) stay on one line in the box, set smaller.
  entry.SetShrinkToFit(true);
  const auto unit = [&] {
    if (row.unit)
      MakeLabel(world, answers, {"UnitText", 40, {80, 80}, engine::TextAlign::MiddleLeft}, row.unit,
                {kBoxLeft + row.boxWidth + 50, kRowY});
  };
  // Only the order of the children depends on unitChild, not the place on screen: 1 gives box,
  // unit, label, and other values give box, label, unit.
  if (row.unitChild == 1) unit();
  MakeLabel(world, answers, {"AnswerLabel", 36, {120, 80}}, "こたえ", {-230, kRowY});
  if (row.unitChild != 1) unit();
  BuildControls(world, parts, spec, keys);
  return box;
}

// For choice levels: the button carries the next-question name, so DrillButton checks the choice
// with it and, once the hint shows, moves on with it. No second, hidden button is made.
void BuildCheckButton(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  parts.buttons.push_back(&MakeWideButton(world, *parts.panel, spec.NextButton(), "かくにん"));
}

}  // namespace drills
