/*
 * Builds the chapter menu's objects in the state they have before the opening animation: bars and
 * stars off their resting places, page 1 below the screen, the other pages scaled to zero, the
 * page controls transparent. BuildMainMenuScene works down from the canvas through pages and
 * panels to the unit entries, then adds the dialog box and the scripts. The menu scripts later
 * find these objects by name or by child index, so names and creation order have to stay in step
 * with them.
 */
#include "shell/main_menu/main_menu_scene_builder.h"

#include <string>
#include <tuple>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "shell/main_menu/chapter_names.h"
#include "shell/main_menu/main_menu_scene_button_script.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/main_menu/main_menu_scene_key_maneger.h"
#include "shell/managers/analytice.h"
#include "shell/practice_shared_objects.h"
#include "shell/sub_menu/sub_menu_chapters.h"
#include "shell/ui_kit.h"
#include "shell/unit_catalog.h"

namespace shell {
namespace {

// A panel and the two page buttons beside it, held at the canvas's edges, fit side by side on the
// narrowest canvas.
constexpr engine::Vec2 kPanelSize{500, 390};
constexpr engine::Vec2 kPageButtonSize{60, 170};
constexpr float kEdgeMargin = 4;
// With these sizes the sum is 500 + 2 * (60 + 4) = 628, so a wider panel, button or margin stops
// the build once it exceeds the narrowest canvas.
static_assert(kPanelSize.x + 2 * (kPageButtonSize.x + kEdgeMargin) <= ui::kNarrowestCanvasWidth);
constexpr float kRowHeight = 70;
constexpr float kPageNumberSpacing = 74;
constexpr float kPageNumbersY = -575;
const engine::Color kChapterColours[] = {
    engine::Color::Bytes(255, 120, 90), engine::Color::Bytes(70, 160, 230),  engine::Color::Bytes(90, 185, 110),
    engine::Color::Bytes(245, 165, 35), engine::Color::Bytes(165, 110, 215),
};
const engine::Color kMarkColour = engine::Color::Bytes(255, 255, 255);
const engine::Color kEmptyStarColour = engine::Color::Bytes(215, 210, 200);
const engine::Color kDecorationColour = engine::Color::Bytes(215, 210, 200, 90);
const engine::Color kPageBoxColour = engine::Color::Bytes(255, 255, 255);

// An entry shows an empty star; its cleared mark (a star) and its lock mark (a lock on a disc
// that hides the empty star) lie over it. Single-unit chapters show one large entry, no label.
void BuildUnitEntries(engine::Engine& world, engine::SceneObject& panel, int chapter) {
  // SetMenuLock takes the entry of unit u as child u - 1 of this node, so the catalog has to list
  // a chapter's units in order from 1 without gaps.
  engine::SceneObject& units = ui::MakeNode(world, panel, "Units", {kPanelSize.x - 40, 280});
  ui::Place(units, {0, -45});
  const auto entries = UnitsOfChapter(chapter);
  const SubMenuChapter* labels = FindSubMenuChapter(chapter);
  // A chapter without sub-menu labels counts as single-unit, which also keeps the null pointer
  // away from the label code at the end of the loop.
  const bool single = !labels;
  const float mark = single ? 120.0f : 52.0f;
  // Centres the rows on the node: three units give top = 2 * 70 / 2 = 70, and the rows sit at 70,
  // 0 and -70. One unit gives 0.
  const float top = (static_cast<float>(entries.size()) - 1) * kRowHeight / 2;
  for (const UnitEntry& unit : entries) {
    engine::SceneObject& entry = ui::MakePicture(world, units, "Unit" + std::to_string(unit.unit), {mark, mark},
                                                 kEmptyStarColour, "Object/star_empty");
    if (single)
      ui::Place(entry, {0, -10});
    else
      ui::Anchor(entry, {0, 0.5f}, {10, top - (unit.unit - 1) * kRowHeight});
    // Has to stay the entry's first child, with the lock second: SetMenuLock picks them by index 0
    // and 1.
    engine::SceneObject& cleared = ui::MakePicture(world, entry, "Cleared", {mark, mark}, kMarkColour, "Object/star");
    // A new entry reads as locked and not cleared. SetMenuLock only changes marks away from that
    // state, so both starting scales matter.
    cleared.SetLocalScale({0, 0, 0});
    // Ten units larger than the star (62 against 52, or 130 against 120) and in the panel's
    // colour, so no edge of the empty star shows around it.
    engine::SceneObject& lock =
        ui::MakePicture(world, entry, "Lock", {mark + 10, mark + 10}, ui::kPanelColour, "Object/circle_fill");
    ui::MakePicture(world, lock, "Icon", {mark, mark}, ui::kPanelColour, "Object/lock");
    if (single) continue;
    engine::SceneObject& label = ui::MakeText(world, entry, "Label", labels->labels[unit.unit - 1], 36,
                                              {kPanelSize.x - 120, kRowHeight - 6}, engine::TextAlign::MiddleLeft);
    // Anchored to the entry's right edge with the pivot on its own left edge, the label starts 16
    // units right of the star whatever the star's size.
    label.SetAnchors({1, 0.5f}, {1, 0.5f});
    label.SetPivot({0, 0.5f});
    ui::Place(label, {16, 0});
  }
}

// Children are created in the order button, header, units, reset icon; SetMenuLock relies on the
// units being child 2. The panel's own name is also the start of its settings keys, as in
// "Menu4_2_Unlock", so renaming it would lose the stored progress.
engine::SceneObject& BuildChapterPanel(engine::Engine& world, engine::SceneObject& page, int chapter) {
  engine::SceneObject& panel = ui::MakeNode(world, page, "Menu" + std::to_string(chapter), kPanelSize);
  const std::string number = std::to_string(chapter);
  // The zero size is a placeholder: Stretch makes the button fill the panel, so a press anywhere
  // on the panel that nothing else takes opens the chapter.
  engine::SceneObject& button =
      ui::MakeImage(world, panel, "Menu_" + number + "_StartButton", {0, 0}, ui::kPanelColour, "Object/rounded_rect");
  button.Stretch();
  button.AddComponent<CMainMenuSceneButtonScript>();

  engine::SceneObject& header = ui::MakeNode(world, panel, "Header", {kPanelSize.x - 40, 96});
  ui::Anchor(header, {0.5f, 1}, {0, -12});
  // The five colours repeat: chapter 1 takes index 0, chapter 5 index 4 and chapter 6 index 0
  // again.
  const engine::Color colour = kChapterColours[(chapter - 1) % std::size(kChapterColours)];
  engine::SceneObject& badge = ui::MakePicture(world, header, "NumberBadge", {76, 76}, colour, "Object/circle_fill");
  ui::Anchor(badge, {0, 0.5f}, {0, 0});
  ui::MakeLabel(world, badge, "Number", number, 42);
  // The longest name, "小数のかけ算とわり算", takes ten characters: at 35 they fit on one line.
  engine::SceneObject& title = ui::MakeText(world, header, "TitleText", std::string(ChapterName(chapter)), 35,
                                            {kPanelSize.x - 40 - 88, 96}, engine::TextAlign::MiddleLeft);
  ui::Anchor(title, {0, 0.5f}, {88, 0});

  BuildUnitEntries(world, panel, chapter);

  // Built at full scale; StartAnimation hides it unless the managing mode is on.
  engine::SceneObject& reset =
      ui::MakeImage(world, panel, "Menu_" + number + "_ResetIcon", {96, 96}, ui::kTextColour, "Object/reset_icon");
  ui::Anchor(reset, {1, 0}, {-10, 10});
  reset.AddComponent<CMainMenuSceneButtonScript>();
  return panel;
}

// The lower panel of the last page: no chapter, and a reset icon that shows nothing.
engine::SceneObject& BuildLastPanel(engine::Engine& world, engine::SceneObject& page) {
  engine::SceneObject& panel = ui::MakeNode(world, page, "Menu16", kPanelSize);
  ui::MakePicture(world, panel, "Background", {0, 0}, ui::kPanelColour, "Object/rounded_rect").Stretch();
  engine::SceneObject& stars = ui::MakeNode(world, panel, "Decoration", {400, 160});
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 150.0f : 110.0f;
    engine::SceneObject& star =
        ui::MakePicture(world, stars, "Star", {size, size}, kDecorationColour, "Object/star_empty");
    ui::Place(star, {(i - 1) * 130.0f, i == 1 ? 20.0f : -10.0f});
  }
  // Keeps the units at child 2 as in the chapter panels, but without entries; SetLockState stops
  // at the chapter count and does not visit this panel.
  ui::MakeNode(world, panel, "Units");
  // Carries no button script, so it takes no press even when StartAnimation scales it to 1.
  ui::MakeNode(world, panel, "Menu_16_ResetIcon", {96, 96});
  return panel;
}

// Page p holds panels 2p - 1 and 2p: page 3 holds 5 and 6, page 8 holds 15 and the chapterless 16.
void BuildPages(engine::Engine& world, engine::SceneObject& canvas) {
  constexpr int kPanels = 2 * CMainMenuSceneEventScript::MaxPageNumber;
  for (int p = 1; p <= CMainMenuSceneEventScript::MaxPageNumber; ++p) {
    engine::SceneObject& page = ui::MakeNode(world, canvas, "Page" + std::to_string(p));
    page.Stretch();
    // A zero scale hides a page together with its panels; MovePage sets it back to 1 before the
    // page slides in.
    if (p != 1) page.SetLocalScale({0, 0, 0});
    for (int n = 2 * p - 1; n <= 2 * p; ++n) {
      engine::SceneObject& panel = n < kPanels ? BuildChapterPanel(world, page, n) : BuildLastPanel(world, page);
      // Page 1 slides in from below when the menu opens; the others wait beside the screen.
      const bool upper = n % 2 == 1;
      // The opening animates only y, so page 1 needs its final x of 0 here. MovePage places the
      // panels of an entering page itself.
      ui::Place(panel, p == 1 ? engine::Vec2{0, -1000} : engine::Vec2{800, upper ? 210.0f : -210.0f});
    }
  }
}

void BuildPageControls(engine::Engine& world, engine::SceneObject& canvas) {
  engine::SceneObject& controls = ui::MakeNode(world, canvas, "PageMoveUI");
  controls.Stretch();
  // Transparent until StartAnimation fades the group in.
  controls.AddComponent<engine::CanvasGroup>().SetAlpha(0);

  // Held at the canvas's side edges, whatever its width.
  for (const auto& [name, arrow, side] :
       {std::tuple{"Prev_Button", "Object/arrow_left", 0.0f}, std::tuple{"Next_Button", "Object/arrow_right", 1.0f}}) {
    engine::SceneObject& button =
        ui::MakeImage(world, controls, name, kPageButtonSize, ui::kButtonColour, "Object/rounded_rect");
    // The side value serves as the horizontal anchor, 0 for left and 1 for right, and the margin
    // changes sign with it so that it points inwards on both sides.
    ui::Anchor(button, {side, 0.5f}, {side == 0 ? kEdgeMargin : -kEdgeMargin, 0});
    ui::MakePicture(world, button, "Arrow", {48, 48}, ui::kButtonTextColour, arrow);
    button.AddComponent<CMainMenuSceneButtonScript>();
  }
  controls.FindChild("Prev_Button")->SetLocalScale({0, 0, 0});  // page 1 comes first

  engine::SceneObject& numbers = ui::MakeNode(world, controls, "PageNumbers", {8 * kPageNumberSpacing, 100});
  ui::Place(numbers, {0, kPageNumbersY});
  // Centres the row: -74 * 7 / 2 = -259 for page 1, up to 259 for page 8.
  const float firstX = -kPageNumberSpacing * (CMainMenuSceneEventScript::MaxPageNumber - 1) / 2;
  engine::SceneObject& box =
      ui::MakePicture(world, numbers, "PageNumber_Box", {76, 76}, kPageBoxColour, "Object/circle_fill");
  // The same -1.5 shift is used when PageNumberBoxMovieAndChangeFontColor moves the box; change
  // both together or the box jumps on the first turn.
  ui::Place(box, {firstX - 1.5f, 0});
  for (int p = 1; p <= CMainMenuSceneEventScript::MaxPageNumber; ++p) {
    // These two colours repeat kCurrentPageColour and kOtherPageColour of the event script, which
    // fades between them on a turn.
    const engine::Color colour = p == 1 ? engine::Color::Bytes(54, 4, 61) : engine::Color::Bytes(255, 255, 255);
    // The object's name is the bare digit: ButtonNumberOf reads the page from it, and the event
    // script finds the number by it.
    engine::SceneObject& number = ui::MakeText(world, numbers, std::to_string(p), std::to_string(p), 48,
                                               {kPageNumberSpacing, 100}, engine::TextAlign::MiddleCenter, colour);
    // The number has no image of its own, so its text has to receive the pointer.
    number.GetComponent<engine::Text>()->SetRaycastTarget(true);
    ui::Place(number, {firstX + (p - 1) * kPageNumberSpacing, 0});
    number.AddComponent<CMainMenuSceneButtonScript>();
  }
}

void BuildTopBar(engine::Engine& world) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "TopBarCanvase", ui::kTopBarCanvasOrder, 0.0f);
  engine::SceneObject& bar = ui::MakeImage(world, canvas, "TopBar", {0, 142}, ui::kTopBarColour);
  ui::StretchAcross(bar);
  // The starting height is also where PlayCloseAnimation sends the bar; StartAnimation brings it
  // down to its resting place.
  ui::Place(bar, {0, 800});
  engine::SceneObject& star = ui::MakePicture(world, bar, "ClearIcon", {60, 60}, ui::kPanelColour, "Object/star");
  ui::Anchor(star, {0, 0.5f}, {24, 0});
  // Placeholder text; StartAnimation writes the real count here and the month below.
  engine::SceneObject& count = ui::MakeText(world, bar, "ClearNumber_Text", "0/30", 48, {200, 100},
                                            engine::TextAlign::MiddleLeft, ui::kButtonTextColour);
  ui::Anchor(count, {0, 0.5f}, {92, 0});
  engine::SceneObject& month =
      ui::MakeText(world, bar, "Month_Text", "", 48, {160, 100}, engine::TextAlign::MiddleRight, ui::kButtonTextColour);
  ui::Anchor(month, {1, 0.5f}, {-28, 0});

  engine::SceneObject& stars = ui::MakeNode(world, canvas, "Stars", {260, 100});
  ui::Place(stars, {0, 800});
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 90.0f : 64.0f;
    engine::SceneObject& s = ui::MakePicture(world, stars, "Star", {size, size}, kMarkColour, "Object/star");
    ui::Place(s, {(i - 1) * 84.0f, i == 1 ? 8.0f : -4.0f});
  }
}

}  // namespace

// Objects the event script looks up are created before the script itself, so they exist by the
// time its OnStart runs.
void BuildMainMenuScene(engine::Engine& world) {
  engine::SceneObject& canvas = ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0.0f);
  canvas.AddComponent<CAnalytice>();  // first to start: the canvases are fitted before the bars aim at their edges
  ui::MakeBackdrop(world, canvas, "Background", ui::kBackgroundColour);
  BuildPages(world, canvas);
  engine::SceneObject& bottomBar = ui::MakeImage(world, canvas, "BottomBar", {0, 320}, ui::kTopBarColour);
  ui::StretchAcross(bottomBar);
  ui::Place(bottomBar, {0, -800});
  BuildPageControls(world, canvas);
  BuildTopBar(world);

  engine::SceneObject& dialogs = ui::MakeCanvas(world, "DialogCanvas", ui::kDialogCanvasOrder, 0.0f);
  BuildCommonDialogBox(world, dialogs);

  // The button script finds the event script through this object name; under another name presses
  // would be ignored.
  engine::SceneObject& scripts = world.CreateObject("MainMenuSceneEventScript");
  scripts.AddComponent<CMainMenuSceneEventScript>();
  world.CreateObject("MainMEnuSceneKeyManeger").AddComponent<CMainMEnuSceneKeyManeger>();
}

}  // namespace shell
