#pragma once
// What the start scene and the chapter menu ask of their common dialog box.
//
//   if (shell::DialogIsOpen()) return;                 // a press while a question shows
//   shell::CloseDialogOrAskToQuit(engine::GuardedCall(*this, &CStartSceneKeyManeger::QuitApp));
//
// A scene without a dialog box gets the box's own error line, and counts as having none open.
#include <functional>

namespace shell {

// The box is open (neither closed nor closing).
bool DialogIsOpen();
// The back key: closes the open box without running an action, or else asks
// "アプリをおわりますか。" with yes "おわる" (runs `quitApp`) and no "まだ" (only closes).
void CloseDialogOrAskToQuit(std::function<void()> quitApp);

}  // namespace shell
