// The per-scene managers in a scene that lacks them: null, with their line in the log each time.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/harness.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/line_list.h"
#include "shell/managers/star_unlock_manager.h"

namespace {

TEST(MissingManagers, EachAccessorSaysWhatTheSceneLacks) {
  struct Case {
    std::function<bool()> missing;
    const char* line;
  };
  const Case cases[] = {
      {[] { return CStarUnlockManager::Instance() == nullptr; }, "CStarUnlockManager - Instance error"},
      {[] { return CCongratulationDialogManager::Instance() == nullptr; }, "축하다이얼로그를 추가해주십시오"},
      {[] { return CCommonDialgoBox::Instance() == nullptr; },
       "CCommonDialgoBox: one active CCommonDialgoBox is needed on an object of the scene"},
      {[] { return CLineList::Instance() == nullptr; }, "FreeDrawを追加してください。"},
      {[] { return CFadeScreenManager::Instance() == nullptr; },
       "Object not found: TopBarCanvase (in scene Bare, looked for by CFadeScreenManager)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::Harness h;
    // "FreeDraw" without its layer component counts as missing too.
    h.World().RegisterScene("Bare", [](engine::Engine& world) { world.CreateObject("FreeDraw"); });
    h.Load("Bare");
    h.Frames(1);
    EXPECT_TRUE(c.missing());
    EXPECT_TRUE(c.missing());
    int lines = 0;
    for (const engine::LogRecord& r : h.Log().Records()) lines += r.text == c.line;
    EXPECT_EQ(lines, 2);
  }
}

}  // namespace
