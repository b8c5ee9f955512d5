// The shared objects of every practice scene, the common dialog box, and the managers' templates,
// laid out for the 720 x 1280 portrait reference.
//
// "TopBarCanvase" (with the aspect fitting) holds, in draw order: "FreeDraw" (strokes over the
// question), "TopBar" (142 high across the top edge: the framework's back button at its left end
// and "ModeNameText" after it, "FreeDrawButton" and the star panel in its right kRightItemsWidth),
// the congratulation dialog, then the title curtain that CFadeScreenManager hangs there on first
// use. On screens taller than 2:1 this canvas narrows to about 628 units (9:21); the title then
// keeps about 240 of them, and a longer title is set smaller to stay on one line.
// "AdmobManager" is a root of its own.
#include "shell/practice_shared_objects.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "shell/managers/admob_manager.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/draw_line.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/line_list.h"
#include "shell/managers/star_unlock_manager.h"
#include "shell/ui_kit.h"

namespace shell {
namespace {

constexpr float kTopBarHeight = 142;
constexpr float kStarSize = 32;
constexpr float kStarSpacing = 34;
constexpr float kStarPanelRight = 6;  // gap between the star panel and the bar's right edge
constexpr float kFreeDrawButtonGap = 4;
constexpr float kFreeDrawButtonSize = 96;  // a child's finger
constexpr float kRightItemsWidth = kStarPanelRight + kStarSpacing * 5 + kFreeDrawButtonGap + kFreeDrawButtonSize;
const engine::Color kStrokeColour = engine::Color::Bytes(40, 80, 200);

// Five slots (each with its star picture as child 0), then the particle trail as child 5.
engine::SceneObject& BuildStarPanel(engine::Engine& world, engine::SceneObject& topBar) {
  engine::SceneObject& panel = ui::MakeNode(world, topBar, "StarPanel", {kStarSpacing * 5, kStarSize});
  panel.SetAnchors({1, 0.5f}, {1, 0.5f});
  ui::Place(panel, {-kStarPanelRight - kStarSpacing * 2.5f, 0});
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& slot = ui::MakeImage(world, panel, "StarSlot" + std::to_string(i + 1), {kStarSize, kStarSize},
                                              ui::kPanelColour, "Object/star_empty");
    slot.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Place(slot, {(i - 2) * kStarSpacing, 0});
    engine::SceneObject& star =
        ui::MakeImage(world, slot, "Star", {kStarSize, kStarSize}, ui::kPanelColour, "Object/star");
    star.GetComponent<engine::Image>()->SetRaycastTarget(false);
    star.SetLocalScale({0, 0, 0});
  }
  engine::SceneObject& trail = ui::MakeNode(world, panel, "StarParticle", {kStarSize, kStarSize});
  // Longer than a flight: the flight's end stops it.
  trail.AddComponent<engine::ParticleSystem>().SetDuration(2.0f);
  trail.SetLocalScale({0, 0, 0});
  panel.AddComponent<CStarUnlockManager>();
  return panel;
}

// Backdrop (its own image), light with two turning layers (child 0), panel (child 1) with the
// shaking decoration, the message and the close button.
void BuildCongratulationDialog(engine::Engine& world, engine::SceneObject& canvas) {
  engine::SceneObject& dialog =
      ui::MakeBackdrop(world, canvas, "CongratulationDialog", engine::Color::Bytes(0, 0, 0, 0));
  engine::SceneObject& light = ui::MakeNode(world, dialog, "Light", {900, 900});
  light.SetLocalScale({0, 0, 0});
  for (const char* name : {"Light1", "Light2"}) {
    engine::SceneObject& rays = ui::MakeImage(world, light, name, {900, 900}, ui::kPanelColour, "Object/light");
    rays.GetComponent<engine::Image>()->SetRaycastTarget(false);
  }
  engine::SceneObject& panel = ui::MakeImage(world, dialog, "Panel", {600, 480}, ui::kPanelColour);
  panel.SetLocalScale({0, 0, 0});
  engine::SceneObject& decoration =
      ui::MakeImage(world, panel, "Decoration", {180, 180}, ui::kPanelColour, "Object/star");
  decoration.GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui::Place(decoration, {0, 240});
  engine::SceneObject& message = ui::MakeText(world, panel, "Message", "", 40, {520, 200});
  ui::Place(message, {0, 30});
  engine::SceneObject& close = ui::MakeImage(world, panel, "CloseButton", {280, 110}, ui::kButtonColour);
  ui::Place(close, {0, -160});
  ui::MakeLabel(world, close, "Text", "とじる", 44);
  CCongratulationDialogManager& manager = dialog.AddComponent<CCongratulationDialogManager>();
  close.AddComponent<engine::EventTrigger>().AddPointerDown(
      [owner = engine::Ref<CCongratulationDialogManager>(manager)](const engine::PointerEvent&) {
        if (CCongratulationDialogManager* d = owner.Get()) d->DialogCloseButtonAnimation();
      });
}

// The layer spans the canvas; its strokes are world-space lines, drawn under the bar and dialogs.
void BuildFreeDraw(engine::Engine& world, engine::SceneObject& canvas) {
  engine::SceneObject& layer = ui::MakeNode(world, canvas, "FreeDraw");
  layer.Stretch();
  layer.AddComponent<engine::LineRenderer>().SetColor(kStrokeColour);
  layer.AddComponent<CLineList>();
}

// Left of the star panel.
engine::SceneObject& BuildFreeDrawButton(engine::Engine& world, engine::SceneObject& topBar) {
  engine::SceneObject& button =
      ui::MakeImage(world, topBar, "FreeDrawButton", {kFreeDrawButtonSize, kFreeDrawButtonSize}, ui::kPanelColour,
                    "Object/pencil_icon");
  button.SetAnchors({1, 0.5f}, {1, 0.5f});
  ui::Place(button, {-(kStarPanelRight + kStarSpacing * 5 + kFreeDrawButtonGap + kFreeDrawButtonSize / 2), 0});
  return button;
}

engine::SceneObject& BuildDrawLineTemplate(engine::Engine& world) {
  engine::SceneObject& stroke = world.CreateUiObject("drawline");
  stroke.AddComponent<engine::LineRenderer>().SetColor(kStrokeColour);
  stroke.AddComponent<CDrawLine>();
  return stroke;
}

engine::SceneObject& BuildFadeScreenTemplate(engine::Engine& world) {
  engine::SceneObject& curtain = world.CreateUiObject("FadeScreenPrefabs");
  curtain.SetSizeDelta({720 * 1.2f, 1280 * 1.2f});
  curtain.AddComponent<engine::Image>();  // coloured by every fade
  curtain.AddComponent<engine::CanvasGroup>();
  ui::MakeLabel(world, curtain, "Title", "", 60);
  curtain.AddComponent<CFadeScreenManager>();
  return curtain;
}

}  // namespace

PracticeSharedObjects BuildPracticeSharedObjects(engine::Engine& world, bool wantsInterstitial) {
  // Built as one tree, also outside a scene load, so the adverts see their request flags when
  // they are created.
  world.BeginConstruction();
  PracticeSharedObjects shared{};
  engine::SceneObject& canvas = ui::MakeCanvas(world, "TopBarCanvase", ui::kTopBarCanvasOrder, 0.0f);
  shared.topBarCanvas = &canvas;

  BuildFreeDraw(world, canvas);
  engine::SceneObject& topBar = ui::MakeImage(world, canvas, "TopBar", {0, kTopBarHeight}, ui::kTopBarColour);
  topBar.SetAnchors({0, 1}, {1, 1});
  ui::Place(topBar, {0, -kTopBarHeight / 2});
  shared.topBar = &topBar;

  shared.freeDrawButton = &BuildFreeDrawButton(world, topBar);
  shared.starPanel = &BuildStarPanel(world, topBar);
  shared.rightItemsWidth = kRightItemsWidth;
  BuildCongratulationDialog(world, canvas);

  auto& ads = world.CreateObject("AdmobManager").AddComponent<CAdmobManager>();
  ads.m_IsRequestBanner = true;
  ads.m_IsRequestInterstitial = wantsInterstitial;
  world.EndConstruction();
  return shared;
}

engine::SceneObject& BuildCommonDialogBox(engine::Engine& world, engine::SceneObject& canvas) {
  engine::SceneObject& box = ui::MakeBackdrop(world, canvas, "CommonDialogBox", engine::Color::Bytes(0, 0, 0, 0));
  engine::SceneObject& panel = ui::MakeImage(world, box, "Panel", {640, 600}, ui::kPanelColour);
  panel.SetLocalScale({0, 0, 0});
  ui::Place(ui::MakeText(world, panel, "Title", "", 48, {580, 80}), {0, 230});
  ui::Place(ui::MakeText(world, panel, "Body", "", 38, {580, 260}), {0, 50});
  engine::SceneObject& area = ui::MakeNode(world, panel, "ButtonArea", {580, 120});
  ui::Place(area, {0, -210});

  auto makeButton = [&](engine::SceneObject& group, const char* name, const char* label, float x) {
    engine::SceneObject& button = ui::MakeImage(world, group, name, {260, 110}, ui::kButtonColour);
    button.AddComponent<engine::Button>();
    ui::MakeLabel(world, button, "Text", label, 44);
    ui::Place(button, {x, 0});
  };
  engine::SceneObject& okGroup = ui::MakeNode(world, area, "OkGroup", {580, 120});
  makeButton(okGroup, "OkButton", "OK", 0);
  engine::SceneObject& yesNoGroup = ui::MakeNode(world, area, "YesNoGroup", {580, 120});
  makeButton(yesNoGroup, "YesButton", "はい", -145);
  makeButton(yesNoGroup, "NoButton", "いいえ", 145);

  box.AddComponent<CCommonDialgoBox>();
  return box;
}

void RegisterSharedTemplates(engine::Engine& world) {
  world.RegisterTemplate("Prefabs/FadeScreenPrefabs", BuildFadeScreenTemplate);
  world.RegisterTemplate("Prefabs/drawline", BuildDrawLineTemplate);
}

}  // namespace shell
