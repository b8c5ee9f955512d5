#pragma once
// The content of "SubMenuScene": under "Canvas" the row containers "SubMenu2".."SubMenu4"
// (hidden; the chapter's one is shown by the menu), "ModoruButton" and "BottomBar"; under
// "TopBarCanvase" the header ("TitleText", "ClearNumber_Text", "Month_Text"); "AdmobManager"
// with an interstitial for the way back; and the scene's scripts.
//
//   world.RegisterScene("SubMenuScene", shell::BuildSubMenuScene);
//
// Row i of "SubMenu<n>" is unit i + 1: child 0 the folded panel (child 0 the label, child 1
// "<u>PlayButton", both hidden), child 1 "Menu<u>_Button" (child 0 the indicator, child 1 the
// face showing the locked look, or for unit 1 its open look "Object/Menu_1").
#include "engine/scene/engine.h"

namespace shell {

void BuildSubMenuScene(engine::Engine& world);

}  // namespace shell
