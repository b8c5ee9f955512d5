#pragma once
// The full-screen title curtain of every scene change into or out of a practice scene.
//
//   CFadeScreenManager::Instance()->FadeInAndMoveNextScene([] { ... load ... }, "わり算", 60, true);
//
// Made per scene from the template "Prefabs/FadeScreenPrefabs" under "TopBarCanvase" (named
// "FadeScreenManager", its title text as child 0); the colour is always (54, 4, 61).
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CFadeScreenManager final : public engine::Component {
 public:
  // Null only when the scene has no "TopBarCanvase" to hang the curtain on (logged).
  static CFadeScreenManager* Instance();

  // Covers the screen (0.7 s), fades the title in (to 1.2 s), then calls back.
  void FadeInAndMoveNextScene(std::function<void()> FadeInCompleteCallBack, const std::string& strTitle, int nFontSize,
                              bool bLeftStart);
  // Shows the covering curtain with the title, slides it away after 0.3 s, calls back at 1.0 s.
  void FadeOutScreen(std::function<void()> FadeOutCompleteCallBack, const std::string& strTitle, int nFontSize,
                     bool bLeftMove);

  std::string_view TypeName() const override { return "CFadeScreenManager"; }

 private:
  void Init();
  // Colours and texts the curtain, sizes it from its parent and places it at x * the off-screen
  // distance; returns that distance.
  float Cover(const std::string& strTitle, int nFontSize, float titleAlpha, float x);

  engine::Ref<engine::Image> m_BGImgObject;
  engine::Ref<engine::Text> m_TitleText;

  static engine::Ref<CFadeScreenManager> m_FadeScreenManager;
};
