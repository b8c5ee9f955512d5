// The title curtain: made per scene under "TopBarCanvase", slid in from a side and away again.
#include "shell/managers/fade_screen_manager.h"

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/managers/component_lookup.h"

// Slides a coloured curtain with a title over the scene before a change and away again after one.
// Instance() reuses the curtain already in the scene or hangs a new one from the template, then
// caches it in the static handle below. Both animations begin with Cover(), which sets text,
// colour, size and start position at once; tweens then run by themselves and the caller's callback
// comes from the last of them.
engine::Ref<CFadeScreenManager> CFadeScreenManager::m_FadeScreenManager;

namespace {

constexpr const char* kWho = "CFadeScreenManager";
const engine::Color kCurtainColour = engine::Color::Bytes(54, 4, 61, 255);
constexpr float kCurtainZ = -11;
// The curtain overhangs its parent by a fifth, and waits that far beside it.
constexpr float kOversize = 1.2f;

}  // namespace

// The handle reads as null once its curtain has gone, so a new scene falls through to the search
// and, if that finds nothing, to the template. Each failure returns before the cache is written,
// so the next call tries again.
CFadeScreenManager* CFadeScreenManager::Instance() {
  if (CFadeScreenManager* cached = m_FadeScreenManager.Get()) return cached;
  engine::Engine& world = engine::Engine::Current();
  CFadeScreenManager* found = world.FindComponent<CFadeScreenManager>();
  if (!found) {
    engine::SceneObject* parent = world.GetObject("TopBarCanvase", kWho);
    if (!parent) return nullptr;
    engine::SceneObject* curtain = world.Instantiate("Prefabs/FadeScreenPrefabs");
    if (!curtain) return nullptr;
    curtain->SetName("FadeScreenManager");
    curtain->SetParent(parent, true);
    found = shell::Need<CFadeScreenManager>(curtain, kWho, "CFadeScreenManager");
    if (!found) return nullptr;
  }
  // An empty title handle marks a curtain that has not been through Init() yet, whether it was
  // just made or already stood in the scene.
  if (!found->m_TitleText) found->Init();
  m_FadeScreenManager = found;
  return found;
}

void CFadeScreenManager::Init() {
  m_BGImgObject = shell::Need<engine::Image>(&Object(), kWho, "Image");
  m_TitleText = shell::Need<engine::Text>(Object().GetChildAt({0}, kWho), kWho, "Text");
}

// x is a factor, not a position: -1 is fully off to the left, 0 covers the parent, 1 is fully off
// to the right.
float CFadeScreenManager::Cover(const std::string& strTitle, int nFontSize, float titleAlpha, float x) {
  if (engine::Image* background = m_BGImgObject.Get()) background->SetColor(kCurtainColour);
  if (engine::Text* title = m_TitleText.Get()) {
    title->SetText(strTitle);
    title->SetFontSize(nFontSize);
    title->SetColor({1, 1, 1, titleAlpha});
  }
  engine::Vec2 parentSize{720, 1280};
  if (const engine::SceneObject* parent = Object().Parent())
    parentSize = parent->RectSize();
  else
    engine::LogError("CFadeScreenManager: " + Object().Path() + " has no parent to cover; using 720 x 1280");
  // For a parent 720 wide this is 1.2 * 720 = 864, which is also the curtain's own width.
  const float distance = kOversize * parentSize.x;
  Object().SetPosition({x * distance, 0, kCurtainZ});
  Object().SetSizeDelta(parentSize * kOversize);
  return distance;
}

void CFadeScreenManager::FadeInAndMoveNextScene(std::function<void()> FadeInCompleteCallBack,
                                                const std::string& strTitle, int nFontSize, bool bLeftStart) {
  Cover(strTitle, nFontSize, 0, bLeftStart ? -1.0f : 1.0f);
  engine::Tween::MoveX(Object(), 0, 0.7f).SetEase(engine::Ease::InOutQuint);
  auto done = [callback = std::move(FadeInCompleteCallBack)] {
    if (callback) callback();
  };
  // The title's fade starts when the slide ends and finishes at 0.7 + 0.5 = 1.2 s. Without a title
  // there is no tween to carry the callback, so a plain delay of the same length does.
  if (engine::Text* title = m_TitleText.Get())
    engine::Tween::Fade(*title, 1, 0.5f).SetDelay(0.7f).OnComplete(done);
  else
    engine::Tween::DelayedCall(1.2f, done, *this);
  // FadeOutScreen() leaves the group at alpha 0; a curtain used again would slide in unseen
  // without this.
  if (auto* group = shell::Need<engine::CanvasGroup>(&Object(), kWho, "CanvasGroup"))
    engine::Tween::Fade(*group, 1, 0.1f);
  // The level menu stops taking presses while the scene is left.
  if (engine::SceneObject* menu = World().FindObject("LevelSelectMenu"))
    if (auto* menuGroup = shell::Need<engine::CanvasGroup>(menu, kWho, "CanvasGroup"))
      menuGroup->SetBlocksRaycasts(false);
}

void CFadeScreenManager::FadeOutScreen(std::function<void()> FadeOutCompleteCallBack, const std::string& strTitle,
                                       int nFontSize, bool bLeftMove) {
  const float distance = Cover(strTitle, nFontSize, 1, 0);
  // Starts from the centre, where Cover() has just put it, and ends at 0.3 + 0.7 = 1.0 s together
  // with the group's fade below.
  engine::Tween::MoveX(Object(), bLeftMove ? -distance : distance, 0.7f)
      .SetDelay(0.3f)
      .SetEase(engine::Ease::OutQuint)
      .OnComplete([callback = std::move(FadeOutCompleteCallBack)] {
        if (callback) callback();
      });
  if (auto* group = shell::Need<engine::CanvasGroup>(&Object(), kWho, "CanvasGroup"))
    engine::Tween::Fade(*group, 0, 0.7f).SetDelay(0.3f);
}
