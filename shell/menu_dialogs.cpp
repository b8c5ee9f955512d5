/*
 * Both calls look the box up afresh and treat a nonzero m_nDialogType as open; without a box, the
 * quit question is never asked.
 */
#include "shell/menu_dialogs.h"

#include "shell/managers/common_dialgo_box.h"

namespace shell {

bool DialogIsOpen() {
  const CCommonDialgoBox* box = CCommonDialgoBox::Instance();
  return box && box->m_nDialogType != 0;
}

void CloseDialogOrAskToQuit(std::function<void()> quitApp) {
  CCommonDialgoBox* box = CCommonDialgoBox::Instance();
  if (!box) return;
  if (box->m_nDialogType != 0)
    box->ClosePanel();
  else
    box->ShowDialogBox("メッセージ", "アプリをおわりますか。", "おわる", "まだ", std::move(quitApp));
}

}  // namespace shell
