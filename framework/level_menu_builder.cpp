#include "framework/level_menu_builder.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/level_select_buttons.h"
#include "framework/level_select_menu.h"
#include "framework/unit_names.h"
#include "shell/ui_kit.h"

namespace framework {
namespace {

// The card window is narrower than twice the slide distance less a card, with a margin for the
// blurred edge pixels, so a card waiting at x +250 or -250 lies wholly outside it.
constexpr engine::Vec2 kCardSize{240, 360};
constexpr engine::Vec2 kCardWindow{250, 380};
constexpr float kCardsY = 150;
constexpr float kWaitingCardX = 250;
const engine::Color kCardColour = engine::Color::Bytes(255, 214, 120);
const engine::Color kNumberColour = engine::Color::Bytes(120, 70, 20);
const engine::Color kStateBarColour = engine::Color::Bytes(190, 180, 170);
const engine::Color kSelectedMark = engine::Color::Bytes(24, 29, 80);

void BuildCard(engine::Engine& world, engine::SceneObject& cards, int level) {
  engine::SceneObject& card =
      ui::MakeImage(world, cards, "Card" + std::to_string(level), kCardSize, kCardColour, "Object/rounded_rect");
  ui::Place(card, {level == 1 ? 0 : kWaitingCardX, 0});
  // Child 0 of child 0 is the lock icon: the number is the face's own text, the lock below it, so
  // the icon can shake and hide without an overlay of its own.
  engine::SceneObject& face = ui::MakeText(world, card, "Face", std::to_string(level), 140, {kCardSize.x, 170},
                                           engine::TextAlign::MiddleCenter, kNumberColour);
  ui::Place(face, {0, 30});
  engine::SceneObject& lock = ui::MakeImage(world, face, "Lock", {120, 120}, ui::kPanelColour, "Object/lock");
  lock.GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui::Place(lock, {0, -150});
  if (level == 1) lock.SetLocalScale({0, 0, 0});
  engine::SceneObject& label = ui::MakeText(world, card, "Label", "レベル", 40, {kCardSize.x, 60},
                                            engine::TextAlign::MiddleCenter, kNumberColour);
  ui::Place(label, {0, kCardSize.y / 2 - 45});
}

engine::SceneObject& BuildButton(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                 engine::Vec2 size, engine::Vec2 at, const std::string& label, const UnitDef& unit,
                                 const std::shared_ptr<PressLatch>& latch) {
  engine::SceneObject& button =
      ui::MakeImage(world, parent, std::move(name), size, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(button, at);
  ui::MakeLabel(world, button, "Text", label, 52);
  button.AddComponent<LevelSelectButtons>(unit, latch);
  return button;
}

engine::SceneObject& BuildArrow(engine::Engine& world, engine::SceneObject& menu, std::string name, std::string picture,
                                float x, const UnitDef& unit, const std::shared_ptr<PressLatch>& latch) {
  engine::SceneObject& arrow =
      ui::MakeImage(world, menu, std::move(name), {120, 120}, ui::kButtonColour, std::move(picture));
  ui::Place(arrow, {x, kCardsY});
  arrow.AddComponent<LevelSelectButtons>(unit, latch);
  return arrow;
}

}  // namespace

engine::SceneObject& BuildLevelMenu(engine::Engine& world, const UnitDef& unit,
                                    const std::shared_ptr<PressLatch>& latch) {
  const int levels = unit.LevelCount();
  engine::SceneObject& canvas = ui::MakeCanvas(world, "LevelSelectMenuCanvas", ui::kMenuCanvasOrder, 0.0f);
  engine::SceneObject& menu = ui::MakeNode(world, canvas, "LevelSelectMenu");
  menu.Stretch();
  menu.AddComponent<engine::CanvasGroup>();
  menu.AddComponent<LevelSelectMenu>(ClassPrefix(unit) + "LevelSelectMenu");

  // 0: the backdrop keeps presses off the level panels beneath.
  ui::MakeBackdrop(world, menu, "MenuBackground", ui::kBackgroundColour);
  // 1: the unit's title.
  engine::SceneObject& title = ui::MakeText(world, menu, "UnitTitle", unit.openTitle, 60, {680, 100});
  ui::Place(title, {0, 420});
  // 2: the cards, in a window that clips the waiting ones.
  engine::SceneObject& cards = ui::MakeNode(world, menu, "LevelSelectMenuSliderList", kCardWindow);
  ui::Place(cards, {0, kCardsY});
  cards.AddComponent<engine::Canvas>().SetClips(true);
  for (int level = 1; level <= levels; ++level) BuildCard(world, cards, level);
  // 3: one caption per card; only the selected one shows.
  engine::SceneObject& captions = ui::MakeNode(world, menu, "Captions", {680, 90});
  ui::Place(captions, {0, -90});
  for (int level = 1; level <= levels; ++level) {
    engine::SceneObject& caption =
        ui::MakeText(world, captions, "Caption" + std::to_string(level), unit.Levels()[level - 1].title, 56, {680, 90});
    caption.AddComponent<engine::CanvasGroup>().SetAlpha(level == 1 ? 1.0f : 0.0f);
  }
  // 4: the state bar, one mark per card on a grey strip so the white marks show.
  constexpr float kMarkPitch = 44;
  engine::SceneObject& bar =
      ui::MakeImage(world, menu, "StateBar", {levels * kMarkPitch + 16, 48}, kStateBarColour, "Object/rounded_rect");
  ui::Place(bar, {0, -180});
  for (int level = 1; level <= levels; ++level) {
    engine::SceneObject& mark = ui::MakeImage(world, bar, "Mark" + std::to_string(level), {28, 28},
                                              level == 1 ? kSelectedMark : ui::kPanelColour, "Object/circle_fill");
    ui::Place(mark, {(level - (levels + 1) / 2.0f) * kMarkPitch, 0});
  }
  // 5 and 6: the arrows are the next and previous buttons, so an end card cannot be slid past.
  BuildArrow(world, menu, "NextButton", "Object/arrow_right", 255, unit, latch);
  BuildArrow(world, menu, "PrevButton", "Object/arrow_left", -255, unit, latch).SetLocalScale({0, 0, 0});
  BuildButton(world, menu, "StartButton", {420, 140}, {0, -320}, "はじめる", unit, latch);
  BuildButton(world, menu, "ModoruButton", {260, 110}, {-200, -470}, "もどる", unit, latch);
  return menu;
}

}  // namespace framework
