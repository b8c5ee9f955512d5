#pragma once
// The content of "MainMenuScene": under "Canvas" the pages "Page1".."Page8" holding the chapter
// panels "Menu1".."Menu16", the bottom bar and the page controls ("PageMoveUI"); under
// "TopBarCanvase" the top bar with the "n/30" count and the month, and the "Stars"; the common
// dialog box; and the scene's scripts.
//
//   world.RegisterScene("MainMenuScene", shell::BuildMainMenuScene);
//
// Panel n (chapter n; 16 is an empty last panel): child 0 its button "Menu_<n>_StartButton",
// child 1 the header, child 2 one entry per unit (child 0 the cleared mark, hidden; child 1 the
// lock mark, shown; child 2 the label), child 3 "Menu_<n>_ResetIcon".
#include "engine/scene/engine.h"

namespace shell {

void BuildMainMenuScene(engine::Engine& world);

}  // namespace shell
