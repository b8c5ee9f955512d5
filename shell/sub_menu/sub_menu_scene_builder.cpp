/*
 * Builds the unit menu in its state before the entrance: all three row containers at scale 0, each
 * row folded, and the bars and back button parked at y 800 or -800. The event script later shows
 * the container that matches the chapter's unit count and moves everything into place. It reaches
 * objects by name and rows, panels and buttons by child index, so the order of creation in a row
 * is part of the contract. The button script reads the unit number out of the object names.
 */
#include "shell/sub_menu/sub_menu_scene_builder.h"

#include <string>

#include "shell/managers/admob_manager.h"
#include "shell/managers/analytice.h"
#include "shell/sub_menu/sub_menu_scene_button_script.h"
#include "shell/sub_menu/sub_menu_scene_event_script.h"
#include "shell/sub_menu/sub_menu_scene_key_maneger.h"
#include "shell/ui_kit.h"

namespace shell {
namespace {

// An open row runs from the button's open place (x -245) to the panel's right edge: it fits the
// narrowest canvas.
constexpr engine::Vec2 kRowSize{620, 200};
constexpr engine::Vec2 kButtonSize{130, 180};
constexpr engine::Vec2 kPanelSize{495, 180};
constexpr float kOpenButtonX = -245, kPanelLeft = -190;
// An open row spans from -245 - 65 = -310 to -190 + 495 = 305, so the narrowest canvas must be at
// least 620 wide. The panel starts 10 units left of the open button's right edge at -180, which
// leaves no gap between them.
static_assert(-(kOpenButtonX - kButtonSize.x / 2) <= ui::kNarrowestCanvasWidth / 2 &&
              kPanelLeft + kPanelSize.x <= ui::kNarrowestCanvasWidth / 2);
constexpr float kBackButtonMargin = 20;
constexpr float kRowSpacing = 230, kRowsCentreY = -97;
const engine::Color kRowColours[] = {
    engine::Color::Bytes(255, 120, 90),
    engine::Color::Bytes(70, 160, 230),
    engine::Color::Bytes(90, 185, 110),
    engine::Color::Bytes(245, 165, 35),
};
const engine::Color kPlayColour = engine::Color::Bytes(90, 185, 110);

// The panel must be made before the button: the event script takes child 0 of the row as the panel
// and child 1 as the button. The same holds inside the panel (label, then play button) and inside
// the button (indicator, then face).
void BuildRow(engine::Engine& world, engine::SceneObject& menu, int unit, float y) {
  const std::string u = std::to_string(unit);
  engine::SceneObject& row = ui::MakeNode(world, menu, "Row" + u, kRowSize);
  ui::Place(row, {0, y});

  // The panel unfolds rightwards from just behind the button's open place.
  engine::SceneObject& panel =
      ui::MakePicture(world, row, "Panel", kPanelSize, ui::kPanelColour, "Object/rounded_rect");
  // With the pivot on the left edge, scaling x from 0 to 1 grows the panel to the right while that
  // edge stays at -190.
  panel.SetPivot({0, 0.5f});
  ui::Place(panel, {kPanelLeft, 0});
  // Only the width is folded; the closing animation returns to this same {0, 1, 1}.
  panel.SetLocalScale({0, 1, 1});
  // Untagged labels run to nine characters ("何十、何百のわり算"): at 34 they fit on one line.
  engine::SceneObject& label = ui::MakeText(world, panel, "Label", "", 34, {325, 170});
  ui::Anchor(label, {0, 0.5f}, {20, 0});
  label.SetLocalScale({0, 0, 0});
  // The name starts with the unit number, as in "3PlayButton", and the button script parses it to
  // learn which unit to play.
  engine::SceneObject& play =
      ui::MakeImage(world, panel, u + "PlayButton", {136, 110}, kPlayColour, "Object/rounded_rect");
  ui::Anchor(play, {1, 0.5f}, {-10, 0});
  play.SetLocalScale({0, 0, 0});
  ui::MakeLabel(world, play, "Text", "はじめる", 30);
  play.AddComponent<CSubMenuSceneButtonScript>();

  // Units 1 to 4 each get their own colour; the modulo would start over at the first for a fifth.
  engine::SceneObject& button = ui::MakeImage(world, row, "Menu" + u + "_Button", kButtonSize,
                                              kRowColours[(unit - 1) % std::size(kRowColours)], "Object/rounded_rect");
  // Turned by 90 degrees while the row is open: pointing down when folded, at the panel when open.
  engine::SceneObject& indicator = ui::MakeNode(world, button, "Indicator", {32, 32});
  indicator.SetAnchors({1, 1}, {1, 1});
  ui::Place(indicator, {-24, -24});
  ui::MakePicture(world, indicator, "Arrow", {32, 32}, ui::kButtonTextColour, "Object/arrow_right")
      .SetLocalEulerAngles({0, 0, -90});
  // Unit 1 is open from the start and needs no lock. For the others the event script swaps this
  // sprite when the unit before has been cleared.
  engine::SceneObject& face = ui::MakePicture(world, button, "Face", {76, 76}, ui::kButtonTextColour,
                                              unit == 1 ? "Object/Menu_1" : "Object/lock");
  ui::Place(face, {0, -36});
  engine::SceneObject& number =
      ui::MakeText(world, button, "Number", u, 64, {120, 80}, engine::TextAlign::MiddleCenter, ui::kButtonTextColour);
  ui::Place(number, {0, 40});
  button.AddComponent<CSubMenuSceneButtonScript>();
}

void BuildRows(engine::Engine& world, engine::SceneObject& canvas) {
  // One container for each unit count from 2 to 4. The event script builds the name from the
  // number of labels, so a chapter with another count would need a container here, and more than 4
  // units a wider digit range in the button script.
  for (int count = 2; count <= 4; ++count) {
    engine::SceneObject& menu = ui::MakeNode(world, canvas, "SubMenu" + std::to_string(count));
    menu.Stretch();
    menu.SetLocalScale({0, 0, 0});
    // Centres the rows on kRowsCentreY. For four rows the top is -97 + 3 * 230 / 2 = 248, giving
    // 248, 18, -212 and -442; for two rows it is 18 and -212.
    const float top = kRowsCentreY + (count - 1) * kRowSpacing / 2;
    for (int unit = 1; unit <= count; ++unit) BuildRow(world, menu, unit, top - (unit - 1) * kRowSpacing);
  }
}

void BuildHeader(engine::Engine& world) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "TopBarCanvase", ui::kTopBarCanvasOrder, 0.0f);
  engine::SceneObject& bar = ui::MakeImage(world, canvas, "TopBar", {0, 142}, ui::kTopBarColour);
  ui::StretchAcross(bar);
  // Parked at 800 until the entrance moves the bar to its resting height.
  ui::Place(bar, {0, 800});
  engine::SceneObject& title =
      ui::MakeText(world, bar, "TitleText", "", 48, {0, 76}, engine::TextAlign::MiddleCenter, ui::kButtonTextColour);
  ui::StretchAcross(title);
  title.SetSizeDelta({-20, 76});
  ui::Place(title, {0, 26});  // below the top edge also where the bar rests 5 units higher (taller than 2:1)
  engine::SceneObject& star = ui::MakePicture(world, bar, "ClearIcon", {44, 44}, ui::kPanelColour, "Object/star");
  ui::Anchor(star, {0, 0.5f}, {24, -38});
  engine::SceneObject& count = ui::MakeText(world, bar, "ClearNumber_Text", "", 36, {220, 60},
                                            engine::TextAlign::MiddleLeft, ui::kButtonTextColour);
  ui::Anchor(count, {0, 0.5f}, {76, -38});
  engine::SceneObject& month =
      ui::MakeText(world, bar, "Month_Text", "", 36, {160, 60}, engine::TextAlign::MiddleRight, ui::kButtonTextColour);
  ui::Anchor(month, {1, 0.5f}, {-28, -38});
}

}  // namespace

void BuildSubMenuScene(engine::Engine& world) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
  canvas.AddComponent<CAnalytice>();  // first to start: the canvases are fitted before the bars aim at their edges
  ui::MakeBackdrop(world, canvas, "Background", ui::kBackgroundColour);
  BuildRows(world, canvas);

  engine::SceneObject& back =
      ui::MakeImage(world, canvas, "ModoruButton", {220, 96}, ui::kButtonColour, "Object/rounded_rect");
  // Starts at the same 800 as the top bar; the entrance brings it down to 445.
  ui::Anchor(back, {0, 0.5f}, {kBackButtonMargin, 800});
  engine::SceneObject& arrow =
      ui::MakePicture(world, back, "Arrow", {48, 48}, ui::kButtonTextColour, "Object/back_arrow");
  ui::Anchor(arrow, {0, 0.5f}, {18, 0});
  engine::SceneObject& backLabel = ui::MakeText(world, back, "Text", "もどる", 40, {140, 96},
                                                engine::TextAlign::MiddleCenter, ui::kButtonTextColour);
  ui::Anchor(backLabel, {1, 0.5f}, {-10, 0});
  back.AddComponent<CSubMenuSceneButtonScript>();

  engine::SceneObject& bottomBar = ui::MakeImage(world, canvas, "BottomBar", {0, 200}, ui::kTopBarColour);
  ui::StretchAcross(bottomBar);
  ui::Place(bottomBar, {0, -800});
  BuildHeader(world);

  // The interstitial is requested as the scene is built because the way back ends by showing it.
  world.CreateObject("AdmobManager").AddComponent<CAdmobManager>().m_IsRequestInterstitial = true;
  engine::SceneObject& scripts = world.CreateObject("SubMenuSceneEventScript");
  scripts.AddComponent<CSubMenuSceneEventScript>();
  world.CreateObject("SubMenuSceneKeyManeger").AddComponent<CSubMenuSceneKeyManeger>();
}

}  // namespace shell
