// The common dialog box: opens over a dimmed backdrop, closes itself after any of its buttons.
#include "shell/managers/common_dialgo_box.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/managers/component_lookup.h"
#include "shell/managers/manager_instance.h"

engine::Ref<CCommonDialgoBox> CCommonDialgoBox::modalPanel;

namespace {

constexpr const char* kWho = "CCommonDialgoBox";
constexpr engine::Vec3 kShown{1, 1, 1};
constexpr engine::Vec3 kHidden{0, 0, 0};
constexpr int kOkBox = 1;
constexpr int kYesNoBox = 2;

// A null group passes through as null without a second log line, so a broken layout costs only the
// buttons concerned.
engine::Button* ButtonAt(const engine::SceneObject* group, int index) {
  return shell::Need<engine::Button>(group ? group->GetChildAt({index}, kWho) : nullptr, kWho, "Button");
}

engine::Text* LabelOf(const engine::Button* button) {
  if (!button) return nullptr;
  return shell::Need<engine::Text>(button->Object().GetChildAt({0}, kWho), kWho, "Text");
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

CCommonDialgoBox* CCommonDialgoBox::Instance() {
  return shell::SceneInstance(modalPanel, [] {
    engine::LogError("CCommonDialgoBox: one active CCommonDialgoBox is needed on an object of the scene");
  });
}

// Hides the box by zero scale and caches the texts and buttons. The ShowDialogBox forms work
// through these references and skip the ones that are null, so before this has run they would bind
// no button and set no text.
void CCommonDialgoBox::OnStart() {
  m_nDialogType = 0;
  m_IsAnimation = false;
  Object().SetLocalScale(kHidden);
  m_TextTitle = shell::Need<engine::Text>(Object().GetChildAt({0, 0}, kWho), kWho, "Text");
  m_TextNaiyou = shell::Need<engine::Text>(Object().GetChildAt({0, 1}, kWho), kWho, "Text");
  m_OkButton = ButtonAt(Group(0), 0);
  m_YesButton = ButtonAt(Group(1), 0);
  m_NoButton = ButtonAt(Group(1), 1);
  // The labels are reached through the buttons, so the three button references above have to be
  // filled first.
  m_TextButtonOK = LabelOf(m_OkButton.Get());
  m_TextButtonYES = LabelOf(m_YesButton.Get());
  m_TextButtonNO = LabelOf(m_NoButton.Get());
}

engine::SceneObject* CCommonDialgoBox::Panel() const { return Object().GetChildAt({0}, kWho); }

engine::SceneObject* CCommonDialgoBox::Group(int index) const { return Object().GetChildAt({0, 2, index}, kWho); }

// The button keeps the label it has, whether from the layout or from an earlier call that named
// it.
void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, Event OkEvent) {
  // A refused opening returns before any binding, so the box on screen keeps its own actions and
  // the new request is dropped, not queued.
  if (!Open(kOkBox, strTitle, strNaiyou)) return;
  Bind(m_OkButton, std::move(OkEvent));
}

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou,
                                     const std::string& strOkButtonName, Event OkEvent) {
  if (!Open(kOkBox, strTitle, strNaiyou)) return;
  Bind(m_OkButton, std::move(OkEvent));
  SetText(m_TextButtonOK, strOkButtonName);
}

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou, Event YesEvent,
                                     Event NoEvent) {
  if (!Open(kYesNoBox, strTitle, strNaiyou)) return;
  Bind(m_YesButton, std::move(YesEvent));
  Bind(m_NoButton, std::move(NoEvent));
}

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou,
                                     const std::string& strYesButtonName, const std::string& strNoButtonName,
                                     Event YesEvent, Event NoEvent) {
  if (!Open(kYesNoBox, strTitle, strNaiyou)) return;
  Bind(m_YesButton, std::move(YesEvent));
  Bind(m_NoButton, std::move(NoEvent));
  SetText(m_TextButtonYES, strYesButtonName);
  SetText(m_TextButtonNO, strNoButtonName);
}

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou,
                                     const std::string& strYesButtonName, const std::string& strNoButtonName,
                                     Event YesEvent) {
  if (!Open(kYesNoBox, strTitle, strNaiyou)) return;
  Bind(m_YesButton, std::move(YesEvent));
  // With no action given, the No button is still rebound: that drops the action of an earlier call
  // and leaves a button that only closes the box.
  Bind(m_NoButton, nullptr);
  SetText(m_TextButtonYES, strYesButtonName);
  SetText(m_TextButtonNO, strNoButtonName);
}

// Refuses only while an animation runs. A box that is fully open accepts another call, which
// replaces its type, texts and actions in place.
bool CCommonDialgoBox::Open(int type, const std::string& strTitle, const std::string& strNaiyou) {
  if (m_IsAnimation) return false;
  // Taken before the tweens start and given back by OnAnimationComplete, after the panel's 0.1 s
  // delay plus 0.3 s of scaling.
  m_IsAnimation = true;
  m_nDialogType = type;
  Object().SetLocalScale(kShown);
  if (auto* backdrop = shell::Need<engine::Image>(&Object(), kWho, "Image")) engine::Tween::Fade(*backdrop, 0.8f, 0.2f);
  if (engine::SceneObject* panel = Panel()) {
    engine::Tween::Scale(*panel, kShown, 0.3f).SetDelay(0.1f).SetEase(engine::Ease::OutBack).OnComplete([this] {
      OnAnimationComplete();
    });
  } else {
    // Without a panel no tween would report the end, so a timer of the same 0.4 s clears the flag;
    // otherwise the box would refuse every later opening and closing.
    engine::Tween::DelayedCall(
        0.4f, [this] { OnAnimationComplete(); }, *this);
  }
  // Both groups are set on each opening, because the previous call may have shown the other one.
  if (engine::SceneObject* ok = Group(0)) ok->SetLocalScale(type == kOkBox ? kShown : kHidden);
  if (engine::SceneObject* yesNo = Group(1)) yesNo->SetLocalScale(type == kYesNoBox ? kShown : kHidden);
  SetText(m_TextTitle, strTitle);
  SetText(m_TextNaiyou, strNaiyou);
  return true;
}

// Replaces everything bound earlier, so a press runs the current caller's action and not one left
// from a previous dialog. The order of adding puts that action ahead of the closing.
void CCommonDialgoBox::Bind(const engine::Ref<engine::Button>& button, Event event) {
  engine::Button* b = button.Get();
  if (!b) return;
  b->RemoveAllListeners();
  if (event) b->AddListener(std::move(event));
  b->AddListener([this] { ClosePanel(); });
}

void CCommonDialgoBox::OnAnimationComplete() { m_IsAnimation = false; }

// Does nothing while the box is animating, so two closings cannot overlap. The panel shrinks in
// 0.2 s; the backdrop waits 0.1 s and fades for 0.2 s, so the end comes after 0.3 s.
void CCommonDialgoBox::ClosePanel() {
  if (m_IsAnimation) return;
  m_IsAnimation = true;
  m_nDialogType = 0;
  if (engine::SceneObject* panel = Panel()) engine::Tween::Scale(*panel, kHidden, 0.2f);
  if (auto* backdrop = shell::Need<engine::Image>(&Object(), kWho, "Image")) {
    engine::Tween::Fade(*backdrop, 0, 0.2f).SetDelay(0.1f).OnComplete([this] { CloseDialogAnimationComplete(); });
  } else {
    // Stands in for the missing backdrop's 0.3 s, so that the box is still hidden and its flag
    // released.
    engine::Tween::DelayedCall(
        0.3f, [this] { CloseDialogAnimationComplete(); }, *this);
  }
}

// The whole object is hidden only now, since doing it earlier would cut off the shrinking panel
// and the fade. Clearing the flag lets the next ShowDialogBox through.
void CCommonDialgoBox::CloseDialogAnimationComplete() {
  Object().SetLocalScale(kHidden);
  m_IsAnimation = false;
}
