#include "framework/practice_scenes.h"

#include <memory>
#include <string>

#include "engine/ui/text.h"
#include "framework/level_menu_builder.h"
#include "framework/level_select_buttons.h"
#include "framework/practice_back_key.h"
#include "framework/practice_scene_controller.h"
#include "framework/unit_names.h"
#include "shell/managers/analytice.h"
#include "shell/practice_shared_objects.h"
#include "shell/ui_kit.h"

namespace framework {
namespace {

void BuildLevelPanels(engine::Engine& world, std::span<const LevelPanelBuilder> panels) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
  canvas.AddComponent<CAnalytice>();  // before the modes: the canvases are fitted before anything reads them
  for (LevelPanelBuilder build : panels) build(world, canvas);
}

std::span<const LevelPanelBuilder> PanelsOf(std::span<const UnitPanels> units, const UnitDef& unit) {
  for (const UnitPanels& u : units)
    if (u.chapter == unit.chapter && u.unit == unit.unit) return u.levels;
  return {};
}

// The back button at the bar's left end; the title fills what lies between it and the drawing
// button with the stars at the right end, however wide the bar, on one line: a long title is set
// smaller on a narrow bar rather than broken mid-word.
void BuildTopBarItems(engine::Engine& world, const UnitDef& unit, const shell::PracticeSharedObjects& shared,
                      const std::shared_ptr<PressLatch>& latch) {
  constexpr float kBackSize = 96, kMargin = 6, kGap = 4, kTitleHeight = 130;
  engine::SceneObject& back = ui::MakeImage(world, *shared.topBar, "ModeModoruButton", {kBackSize, kBackSize},
                                            ui::kButtonColour, "Object/back_arrow");
  ui::Anchor(back, {0, 0.5f}, {kMargin, 0});
  back.AddComponent<LevelSelectButtons>(unit, latch);
  engine::SceneObject& title =
      ui::MakeText(world, *shared.topBar, "ModeNameText", "", 44, {0, 0}, engine::TextAlign::MiddleCenter);
  title.GetComponent<engine::Text>()->SetShrinkToFit(true);
  title.SetAnchors({0, 0.5f}, {1, 0.5f});
  // Measured from the bar's two ends, since the anchors span its width: the left edge lies at 6 +
  // 96 + 4 = 106, just past the back button, and the height runs from -65 to 65.
  title.SetOffsetMin({kMargin + kBackSize + kGap, -kTitleHeight / 2});
  title.SetOffsetMax({-(shared.rightItemsWidth + kGap), kTitleHeight / 2});
  shared.freeDrawButton->AddComponent<LevelSelectButtons>(unit, latch);
}

}  // namespace

void BuildPracticeScene(engine::Engine& world, const UnitDef& unit, std::span<const LevelPanelBuilder> panels) {
  auto latch = std::make_shared<PressLatch>();
  engine::SceneObject& background = ui::MakeCanvas(world, "BackgroundCanvas", ui::kMainCanvasOrder, 0.0f);
  ui::MakeBackdrop(world, background, "Background", ui::kBackgroundColour);
  BuildLevelPanels(world, panels);
  BuildLevelMenu(world, unit, latch);
  const shell::PracticeSharedObjects shared =
      shell::BuildPracticeSharedObjects(world, unit.leaveTo == LeaveTo::ChapterMenu);
  BuildTopBarItems(world, unit, shared, latch);
  world.CreateObject("EventScript").AddComponent<PracticeSceneController>(unit);
  world.CreateObject("KeyManeger").AddComponent<PracticeBackKey>(ClassPrefix(unit) + "KeyManeger");
}

void RegisterPracticeScenes(engine::Engine& world, std::span<const UnitPanels> units) {
  for (const UnitDef& unit : Units())
    world.RegisterScene(SceneName(unit), [&unit, panels = PanelsOf(units, unit)](engine::Engine& w) {
      BuildPracticeScene(w, unit, panels);
    });
}

}  // namespace framework
