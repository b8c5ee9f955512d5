/*
 * Builds the title screen as an object tree, adds the scripts that run it, and finally ties the
 * two controls to the event script. The scripts find their objects by name ("BackLight", "Logo",
 * "ObejctList", "StartButton", "Setting_icon", "StartSceneEventScript"), so a name changed here
 * must change there too. Whatever should fade on the way out has to sit under "ObejctList".
 */
#include "shell/start_scene/start_scene_builder.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "shell/managers/analytice.h"
#include "shell/practice_shared_objects.h"
#include "shell/start_scene/start_scene_event_script.h"
#include "shell/start_scene/start_scene_key_maneger.h"
#include "shell/ui_kit.h"

namespace shell {
namespace {

const engine::Color kLightColour = engine::Color::Bytes(255, 214, 110, 150);
const engine::Color kGradeColour = engine::Color::Bytes(255, 120, 90);

using PressHandler = void (CStartSceneEventScript::*)(const engine::PointerEvent&);

// The scene binds the control's pointer-down to the script's handler.
void BindPress(engine::SceneObject& control, CStartSceneEventScript& script, PressHandler handler) {
  // The trigger belongs to the control and the script to another object, so the handler goes
  // through a Ref and a press does nothing once the script is gone.
  control.AddComponent<engine::EventTrigger>().AddPointerDown(
      [ref = engine::Ref<CStartSceneEventScript>(script), handler](const engine::PointerEvent& e) {
        if (CStartSceneEventScript* s = ref.Get()) (s->*handler)(e);
      });
}

void BuildLogo(engine::Engine& world, engine::SceneObject& content) {
  // The light is the logo's sibling, not its parent, because the event script spins it without
  // turning the logo. Both start at y 140 and get the same 2 s move to 100, so they bob together.
  engine::SceneObject& light = ui::MakePicture(world, content, "BackLight", {760, 760}, kLightColour, "Object/light");
  ui::Place(light, {0, 140});

  engine::SceneObject& logo = ui::MakeNode(world, content, "Logo", {640, 360});
  ui::Place(logo, {0, 140});
  engine::SceneObject& grade =
      ui::MakePicture(world, logo, "GradeBadge", {260, 96}, kGradeColour, "Object/rounded_rect");
  ui::Place(grade, {0, 110});
  ui::MakeLabel(world, grade, "GradeText", "4年生", 60);
  engine::SceneObject& title = ui::MakeText(world, logo, "TitleText", "さんすう", 132, {640, 170});
  ui::Place(title, {0, -40});
  engine::SceneObject& subtitle = ui::MakeText(world, logo, "SubtitleText", "れんしゅうドリル", 48, {640, 70});
  ui::Place(subtitle, {0, -150});
}

}  // namespace

void BuildStartScene(engine::Engine& world) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
  canvas.AddComponent<CAnalytice>();  // first to start: the canvases are fitted before anything reads them
  ui::MakeBackdrop(world, canvas, "Background", ui::kBackgroundColour);

  engine::SceneObject& content = ui::MakeNode(world, canvas, "ObejctList");
  content.Stretch();
  // The event script fades this group to 0 when leaving; the backdrop and the dialog canvas lie
  // outside it and keep their look.
  content.AddComponent<engine::CanvasGroup>();
  BuildLogo(world, content);

  engine::SceneObject& start =
      ui::MakeImage(world, content, "StartButton", {440, 140}, ui::kButtonColour, "Object/rounded_rect");
  ui::Place(start, {0, -300});
  ui::MakeLabel(world, start, "Text", "スタート", 60);

  engine::SceneObject& settings =
      ui::MakeImage(world, content, "Setting_icon", {110, 110}, ui::kTextColour, "Object/settings_icon");
  ui::Anchor(settings, {1, 1}, {-30, -30});

  engine::SceneObject& dialogs = ui::MakeCanvas(world, "DialogCanvas", ui::kDialogCanvasOrder, 0.0f);
  BuildCommonDialogBox(world, dialogs);

  engine::SceneObject& scripts = world.CreateObject("StartSceneEventScript");
  auto& script = scripts.AddComponent<CStartSceneEventScript>();
  world.CreateObject("StartSceneKeyManeger").AddComponent<CStartSceneKeyManeger>();

  // Bound last, since each binding needs both its control and the script to exist.
  BindPress(start, script, &CStartSceneEventScript::OnStartMouseDown);
  BindPress(settings, script, &CStartSceneEventScript::OnSettingMouseDown);
}

}  // namespace shell
