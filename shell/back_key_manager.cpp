#include "shell/back_key_manager.h"

namespace shell {

void BackKeyManager::OnGui(const engine::GuiEvent& e) {
  if (!e.IsBackKeyDown()) return;
  const bool acts = SceneAllows() && !m_bDelay;
  if (acts) {
    m_bDelay = true;
    Act();
  }
  if (acts || m_release == Release::AfterEveryPress) Invoke("DelayRelease", 0.5f);
}

const engine::MethodTable* BackKeyManager::Methods() const {
  static const auto table = engine::MakeMethods<BackKeyManager>({{"DelayRelease", &BackKeyManager::DelayRelease}});
  return &table;
}

}  // namespace shell
