#include "drills/common/drill_panel.h"

#include "shell/ui_kit.h"

namespace drills {
namespace {

const engine::Color kCellColour = engine::Color::Bytes(232, 241, 255);
const engine::Color kRuleColour = engine::Color::Bytes(60, 50, 40);
const engine::Color kKeyColour = engine::Color::Bytes(255, 255, 255);
const engine::Color kKeyTextColour = engine::Color::Bytes(40, 90, 160);

engine::SceneObject& RowText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                             engine::Vec2 size, engine::Vec2 at, engine::TextAlign align) {
  engine::SceneObject& t = ui::MakeText(world, parent, std::move(name), "", fontSize, size, align);
  t.GetComponent<engine::Text>()->SetWrap(false);
  ui::Place(t, at);
  return t;
}

}  // namespace

engine::SceneObject& FigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                                engine::Vec2 size, engine::Vec2 at) {
  return RowText(world, parent, std::move(name), fontSize, size, at, engine::TextAlign::MiddleRight);
}

engine::SceneObject& NoteText(engine::Engine& world, engine::SceneObject& parent, std::string name, int fontSize,
                              engine::Vec2 size, engine::Vec2 at) {
  return RowText(world, parent, std::move(name), fontSize, size, at, engine::TextAlign::MiddleLeft);
}

void Rule(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& line = ui::MakeImage(world, parent, std::move(name), size, kRuleColour);
  line.GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui::Place(line, at);
}

engine::SceneObject& AnswerCell(engine::Engine& world, engine::SceneObject& group, std::string name, engine::Vec2 at,
                                engine::Vec2 size, int fontSize) {
  engine::SceneObject& cell = ui::MakeImage(world, group, std::move(name), size, kCellColour, "Object/rounded_rect");
  ui::Place(cell, at);
  ui::MakeLabel(world, cell, "Text", "", fontSize, ui::kTextColour);
  return cell;
}

engine::SceneObject& CellFrame(engine::Engine& world, engine::SceneObject& group, const engine::SceneObject& cell) {
  engine::SceneObject& frame = ui::MakeOutline(world, group, "Waku", cell.RectSize(), ui::kFrameColour, 7);
  ui::Place(frame, cell.AnchoredPosition());
  return frame;
}

engine::SceneObject& WideButton(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                const std::string& label, float y) {
  engine::SceneObject& button =
      ui::MakeImage(world, parent, std::move(name), {380, 104}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(button, {0, y});
  ui::MakeLabel(world, button, "Text", label, 48);
  return button;
}

void DigitKeys(engine::Engine& world, engine::SceneObject& parent, float topRowY,
               std::vector<engine::SceneObject*>& buttons) {
  for (int i = 0; i < 10; ++i) {
    const std::string digit = std::to_string((i + 1) % 10);
    engine::SceneObject& key = ui::MakeImage(world, parent, digit, {116, 104}, kKeyColour, "Object/rounded_rect");
    ui::Place(key, {(i % 5 - 2) * 132.0f, i < 5 ? topRowY : topRowY - 114});
    ui::MakeLabel(world, key, "Text", digit, 64, kKeyTextColour);
    buttons.push_back(&key);
  }
}

}  // namespace drills
