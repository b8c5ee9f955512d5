/*
 * Turns a press on a named menu object into an action of the event script. OnStart maps the
 * object's name to a number, a pointer press plays the bounce, and only when the bounce ends does
 * ClickAnimationComplete act on the number. A static flag shared by the buttons covers the time in
 * between.
 */
#include "shell/main_menu/main_menu_scene_button_script.h"

#include <charconv>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/event_trigger.h"
#include "shell/main_menu/chapter_names.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/managers/bgm_maneger.h"
#include "shell/managers/sound_maneger.h"
#include "shell/menu_dialogs.h"
#include "shell/press_animation.h"

bool CMainMenuSceneButtonScript::m_bIsAnimation = false;

namespace {

// Chapters use 1 to 15, page numbers 21 to 28 and reset icons 30 to 44; the ranges must not
// overlap, since ClickAnimationComplete tells actions apart by number alone.
constexpr int kPrevButton = 19, kNextButton = 20, kFirstPageNumber = 21, kFirstResetIcon = 30;

// The chapter in "Menu_<c><suffix>", or 0.
int ChapterIn(std::string_view name, std::string_view suffix) {
  constexpr std::string_view prefix = "Menu_";
  // Demands at least one character between prefix and suffix, so digits[0] below exists.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
  const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  int chapter = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), chapter);
  // The whole middle part must be a number without a leading zero: "4x" and "04" give 0. A minus
  // sign parses but fails the range check.
  if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '0') return 0;
  return chapter >= 1 && chapter <= shell::kChapterCount ? chapter : 0;
}

}  // namespace

int CMainMenuSceneButtonScript::ButtonNumberOf(std::string_view name) {
  if (const int chapter = ChapterIn(name, "_StartButton")) return chapter;
  if (name == "Prev_Button") return kPrevButton;
  if (name == "Next_Button") return kNextButton;
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '0' + CMainMenuSceneEventScript::MaxPageNumber)
    return kFirstPageNumber + (name[0] - '1');
  if (const int chapter = ChapterIn(name, "_ResetIcon")) return kFirstResetIcon - 1 + chapter;
  return 0;
}

void CMainMenuSceneButtonScript::OnStart() {
  // The flag is static and outlives the scene, so a bounce cut off by a scene change would
  // otherwise block the next menu.
  m_bIsAnimation = false;
  m_nButtonNumber = ButtonNumberOf(Object().Name());
  engine::EventTrigger* trigger = Object().GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = &Object().AddComponent<engine::EventTrigger>();
  trigger->AddPointerDown([this](const engine::PointerEvent& e) { OnPointerDownHandler(e); });
}

CMainMenuSceneEventScript* CMainMenuSceneButtonScript::EventScript() const {
  engine::SceneObject* holder = World().GetObject("MainMenuSceneEventScript", TypeName());
  return holder ? holder->GetComponent<CMainMenuSceneEventScript>() : nullptr;
}

void CMainMenuSceneButtonScript::OnPointerDownHandler(const engine::PointerEvent&) {
  const CMainMenuSceneEventScript* menu = EventScript();
  if (m_bIsAnimation || shell::DialogIsOpen() || !menu || menu->m_bAnimation || menu->m_bIsLeaving) return;
  shell::PlayPressAnimation(Object(), [this] { ClickAnimationComplete(); });
  const bool chapter = m_nButtonNumber >= 1 && m_nButtonNumber <= shell::kChapterCount;
  if (chapter)
    CSoundManeger::Instance()->PlayKira1();
  else
    CSoundManeger::Instance()->PlayClick(1);
  // Raised after the bounce is started, so the completion must come later and not from inside
  // PlayPressAnimation; otherwise the flag would stay up.
  m_bIsAnimation = true;
}

void CMainMenuSceneButtonScript::ClickAnimationComplete() {
  CMainMenuSceneEventScript* menu = EventScript();
  const int number = m_nButtonNumber;
  // The chapter is stored before leaving because OutAnimationComplate reads it back to choose the
  // scene.
  if (menu && number >= 1 && number <= shell::kChapterCount) {
    World().Settings().SetInt("SelectMainMenuNumber", number);
    NextScene();
  } else if (menu && number == kPrevButton) {
    menu->PrevButtonAnimationComplete();
  } else if (menu && number == kNextButton) {
    menu->NextButtonAnimationComplete();
  } else if (menu && number >= kFirstPageNumber &&
             number < kFirstPageNumber + CMainMenuSceneEventScript::MaxPageNumber) {
    const int page = number - kFirstPageNumber + 1;
    // Turning to the page already shown must be skipped, as the end of a turn hides the page that
    // was left.
    if (page != menu->m_nPageNumber) menu->PageNumberBoxMovieAndChangeFontColor(menu->m_nPageNumber, page);
  } else if (menu && number >= kFirstResetIcon) {
    menu->ResetStar(number - kFirstResetIcon + 1);
  }
  // Lowered last: a page turn or a leave has raised its own guard by now.
  m_bIsAnimation = false;
}

void CMainMenuSceneButtonScript::NextScene() {
  if (CMainMenuSceneEventScript* menu = EventScript()) menu->OutAnimation();
  // Follows the fade that OutAnimation requests with 1, so 0.4 is the last value the music manager
  // receives.
  CBGMManeger::Instance()->VolumeFadeOut(0.4f);
}
