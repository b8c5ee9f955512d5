/*
 * Builds the state the shell tests start from: a dated harness with the app's scenes registered,
 * plus bare canvases for unit scenes that have none. The Open functions store what a scene reads,
 * load it and wait long enough for its entry. The remaining functions read the dialog and curtain
 * back or drive the quit question.
 */
#include "shell_scene_harness.h"

#include <gtest/gtest.h>

#include "app/system_registry.h"
#include "engine/ui/text.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/ui_kit.h"
#include "shell/unit_catalog.h"

namespace {

engine::Harness::Options WithFixedDate(engine::Harness::Options options) {
  // A caller's own date service is kept. Otherwise it is 9:00 on 1 April 2026, so the menus show
  // "4月".
  if (!options.dates)
    options.dates = std::make_unique<engine::FixedDateService>(engine::DateTime::FromCivil(2026, 4, 1, 9));
  return options;
}

const engine::Text* CurtainText(const engine::Harness& h) {
  const engine::SceneObject* curtain = h.Find("TopBarCanvase/FadeScreenManager");
  // The title is found by position: it has to stay the curtain's first child.
  const engine::SceneObject* title = curtain ? curtain->Child(0) : nullptr;
  return title ? title->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

ShellSceneHarness::ShellSceneHarness() : ShellSceneHarness(engine::Harness::Options{}) {}

ShellSceneHarness::ShellSceneHarness(engine::Harness::Options options) : h(WithFixedDate(std::move(options))) {
  app::RegisterSystem(h.World());
  for (const shell::UnitEntry& unit : shell::Units()) {
    const std::string name = "Menu" + std::to_string(unit.chapter) + "_" + std::to_string(unit.unit) + "ContentsScene";
    // RegisterSystem has run by now, so a scene it registered under this name is kept, not
    // replaced by the bare canvas.
    if (h.World().HasScene(name)) continue;
    h.World().RegisterScene(name,
                            [](engine::Engine& world) { ui::MakeCanvas(world, "Canvas", ui::kMainCanvasOrder, 0); });
  }
}

void ShellSceneHarness::OpenStartScene(std::optional<int> storedMode) {
  // Without a mode the key is left unwritten, which is what makes it a first start.
  if (storedMode) h.Settings().SetInt("PlayModeNumber", *storedMode);
  h.Load("StartScene");
  h.Wait(1);
}

void ShellSceneHarness::OpenMainMenu() {
  h.Load("MainMenuScene");
  h.Wait(1.5);
}

void ShellSceneHarness::OpenSubMenu(int chapter) {
  h.Settings().SetInt("SelectMainMenuNumber", chapter);
  h.Load("SubMenuScene");
  h.Wait(2.5);
}

engine::FixedDateService& ShellSceneHarness::Dates() {
  return dynamic_cast<engine::FixedDateService&>(h.World().Dates());
}

int ShellSceneHarness::DialogType() const {
  const CCommonDialgoBox* box = CCommonDialgoBox::Instance();
  return box ? box->m_nDialogType : -1;
}

std::string ShellSceneHarness::CurtainTitle() const {
  const engine::Text* text = CurtainText(h);
  return text ? text->GetText() : std::string();
}

int ShellSceneHarness::CurtainFontSize() const {
  const engine::Text* text = CurtainText(h);
  return text ? text->FontSize() : 0;
}

void ShellSceneHarness::CheckQuitQuestion() {
  h.Back();
  h.Wait(0.6);
  // A failed ASSERT leaves this function only; the calling test goes on.
  ASSERT_EQ(DialogType(), 2);
  EXPECT_NE(h.FindText("アプリをおわりますか。"), "");
  ASSERT_TRUE(h.TapText("まだ")) << h.Error();
  h.Wait(0.5);
  EXPECT_EQ(DialogType(), 0);
  EXPECT_FALSE(h.World().App().QuitRequested());

  h.Back();
  h.Wait(0.6);
  ASSERT_TRUE(h.TapText("おわる")) << h.Error();
  EXPECT_TRUE(h.World().App().QuitRequested());
}
