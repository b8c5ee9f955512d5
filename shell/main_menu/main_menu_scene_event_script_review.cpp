// The chapter menu's store review request: asked at the end of the opening once 10 units are
// cleared, at most once a day after "また今度", never again after "評価".
#include <charconv>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "shell/main_menu/main_menu_scene_event_script.h"
#include "shell/managers/common_dialgo_box.h"
#include "shell/managers/unlock_state_manager.h"

namespace {

// When "また今度" was last chosen; a stored text that is not a decimal integer counts as never.
engine::DateTime LastPostponed(const engine::DateService& dates, const std::string& stored) {
  const engine::DateTime never = dates.Now().AddDays(-2);
  if (stored.empty()) return never;
  int64_t binary = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), binary);
  if (error != std::errc() || end != stored.data() + stored.size()) {
    engine::LogInfo("ReviewOnegaiTime \"" + stored + "\" is not a date; treated as empty");
    return never;
  }
  return dates.FromBinary(binary);
}

}  // namespace

void CMainMenuSceneEventScript::CheckReviewOnegai() {
  if (CUnlockStateManager::Instance()->GetTotalSubMenuUnlockCount() < 10) return;
  const engine::DateService& dates = World().Dates();
  const engine::DateTime last = LastPostponed(dates, World().Settings().GetString("ReviewOnegaiTime"));
  if (engine::WholeDaysBetween(last, dates.Now()) <= 0) return;
  if (CCommonDialgoBox* box = CCommonDialgoBox::Instance())
    box->ShowDialogBox("レビューのお願い", "もしよろしければアプリの評価をお願いいたします。", "評価", "また今度",
                       engine::GuardedCall(*this, &CMainMenuSceneEventScript::ReviewYesButtonEvent),
                       engine::GuardedCall(*this, &CMainMenuSceneEventScript::ReviewNoButtonEvent));
}

void CMainMenuSceneEventScript::ReviewYesButtonEvent() {
  World().App().OpenUrl(std::string("market://details?id=") + SANSU4_STORE_PACKAGE_ID);
  World().Settings().SetInt("ReviewOnegaiOK", 1);
}

void CMainMenuSceneEventScript::ReviewNoButtonEvent() {
  const engine::DateService& dates = World().Dates();
  World().Settings().SetString("ReviewOnegaiTime", std::to_string(dates.ToBinary(dates.Now())));
}
