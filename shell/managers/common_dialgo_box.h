#pragma once
// The modal message box of the start scene and the chapter menu: a title, a body and either an OK
// button or Yes and No buttons, with the caller's labels and actions.
//
//   CCommonDialgoBox::Instance()->ShowDialogBox("終了", "アプリを終了しますか？", "はい", "いいえ", [] { Quit(); });
//
// Layout: child 0 the panel (0 title, 1 body, 2 button area: 0 the OK group with the OK button,
// 1 the Yes/No group with the Yes and No buttons; each button's child 0 is its label).
// Instance() finds it by type; without one it logs an error line and returns null.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class CCommonDialgoBox final : public engine::Component {
 public:
  using Event = std::function<void()>;
  static CCommonDialgoBox* Instance();

  void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, Event OkEvent);
  void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, const std::string& strOkButtonName,
                     Event OkEvent);
  void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, Event YesEvent, Event NoEvent);
  void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, const std::string& strYesButtonName,
                     const std::string& strNoButtonName, Event YesEvent, Event NoEvent);
  void ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, const std::string& strYesButtonName,
                     const std::string& strNoButtonName, Event YesEvent);
  void ClosePanel();

  int m_nDialogType = 0;
  bool m_IsAnimation = false;

  void OnStart() override;
  std::string_view TypeName() const override { return "CCommonDialgoBox"; }

 private:
  void OnAnimationComplete();
  void CloseDialogAnimationComplete();
  // What every form does first (type, backdrop, panel, groups, title and body); false while the
  // box is opening or closing.
  bool Open(int type, const std::string& strTitle, const std::string& strNaiyou);
  // The button runs `event` (if any), then ClosePanel.
  void Bind(const engine::Ref<engine::Button>& button, Event event);
  engine::SceneObject* Panel() const;
  engine::SceneObject* Group(int index) const;

  engine::Ref<engine::Button> m_OkButton, m_YesButton, m_NoButton;
  engine::Ref<engine::Text> m_TextTitle, m_TextNaiyou, m_TextButtonOK, m_TextButtonYES, m_TextButtonNO;

  static engine::Ref<CCommonDialgoBox> modalPanel;
};
