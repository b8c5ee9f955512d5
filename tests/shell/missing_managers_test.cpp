// The per-scene managers in a scene that lacks them (null, with their line in the log each time),
// and on objects that lack their layout (logged, no crash, callbacks still come).
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/harness.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/fade_screen_manager.h"
#include "shell/managers/line_list.h"
#include "shell/managers/star_unlock_manager.h"

namespace {

// Runs every accessor in a scene that holds nothing but an empty "FreeDraw" object, and counts its
// log line.
TEST(MissingManagers, EachAccessorSaysWhatTheSceneLacks) {
  struct Case {
    // The accessors return pointers to different classes, so each is wrapped in a check that
    // yields a bool and fits one table.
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
  // A new harness for each case keeps the log to the lines of one accessor.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::Harness h;
    // "FreeDraw" without its layer component counts as missing too.
    h.World().RegisterScene("Bare", [](engine::Engine& world) { world.CreateObject("FreeDraw"); });
    h.Load("Bare");
    h.Frames(1);
    EXPECT_TRUE(c.missing());
    // The second call must fail and log again: a missing manager is neither remembered nor
    // reported just once.
    EXPECT_TRUE(c.missing());
    int lines = 0;
    // Compares the whole text and adds 1 for each match, so a line that merely contains the
    // message does not count.
    for (const engine::LogRecord& r : h.Log().Records()) lines += r.text == c.line;
    EXPECT_EQ(lines, 2);
  }
}

// Here the components exist but their objects have no children, so each call has to get past a
// missing part and still finish.
TEST(MissingManagers, ManagersOnBareObjectsLogAndCarryOn) {
  engine::Harness h;
  h.World().RegisterScene("Bare", [](engine::Engine& world) {
    world.CreateUiObject("Stars").AddComponent<CStarUnlockManager>();
    world.CreateUiObject("Congratulation").AddComponent<CCongratulationDialogManager>();
    world.CreateUiObject("Box").AddComponent<CCommonDialgoBox>();
    world.CreateUiObject("FreeDraw").AddComponent<CLineList>();
    // With this canvas present, the curtain's accessor gets past its first check and fails at the
    // template instead, which gives a different log line from the test above.
    world.CreateUiObject("TopBarCanvase");  // but no curtain template
  });
  h.Load("Bare");
  h.Frames(1);

  CStarUnlockManager::Instance()->SetUnlockStar(3);
  int landed = 0;
  CStarUnlockManager::Instance()->PlayUnlockAnimation(2, [&] { ++landed; });
  // No frame has run since the call: a star that cannot fly calls back before PlayUnlockAnimation
  // returns.
  EXPECT_EQ(landed, 1);

  CCongratulationDialogManager* dialog = CCongratulationDialogManager::Instance();
  dialog->ShowDialog("すべてクリアしました。");
  dialog->DialogCloseButtonAnimation();
  h.Wait(0.5);
  EXPECT_FALSE(dialog->m_bDialogShow);

  CCommonDialgoBox* box = CCommonDialgoBox::Instance();
  box->ShowDialogBox("T", "B", "はい", "いいえ", [] {});
  h.Wait(0.5);
  box->ClosePanel();
  h.Wait(0.5);
  // A flag left set would mean the closing never finished; scale 0 is the closed state of the box.
  EXPECT_FALSE(box->m_IsAnimation);
  EXPECT_EQ(box->Object().LocalScale(), (engine::Vec3{0, 0, 0}));

  // Switches drawing on without its button, then sends a press and a release and clears the lines,
  // to show that none of these steps needs the missing layout.
  CLineList::Instance()->Showtoggle();
  h.PressAt(100, 100);
  h.Release();
  CLineList::Instance()->LineInitilize();

  EXPECT_EQ(CFadeScreenManager::Instance(), nullptr);
  // Child indexes start at 0 while stars count from 1, so star 2 belongs to child 1.
  EXPECT_TRUE(h.Log().Contains("CStarUnlockManager: Stars has no child 1"));
  EXPECT_TRUE(h.Log().Contains("CCongratulationDialogManager: Congratulation has no child 0"));
  EXPECT_TRUE(h.Log().Contains("CCommonDialgoBox: Box has no child 0"));
  EXPECT_TRUE(h.Log().Contains("Object not found: FreeDrawButton"));
  EXPECT_TRUE(h.Log().Contains("Instantiate: no template at \"Prefabs/FadeScreenPrefabs\""));
}

}  // namespace
