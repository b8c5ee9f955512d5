// The free-drawing layer: while drawing is on, the pointer draws the live stroke, and each
// release turns it into a finished stroke, a child of "FreeDraw".
#include "shell/managers/line_list.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "shell/managers/component_lookup.h"
#include "shell/managers/draw_line.h"
#include "shell/managers/stroke_line.h"

// Turns pointer movement into strokes while drawing is switched on. OnUpdate() collects world
// points in m_vecPointList and mirrors them in the layer's own line renderer; on release MouseUp()
// hands the points to a new child object and LineReset() empties the live stroke. Erasing
// therefore means both resetting the live stroke and destroying the children.
engine::Ref<CLineList> CLineList::m_DrawLineManager;

namespace {

constexpr const char* kWho = "CLineList";
constexpr float kStrokeZ = 3;

}  // namespace

// Only a successful search is cached, so a layer that appears later is still found.
CLineList* CLineList::Instance() {
  if (CLineList* cached = m_DrawLineManager.Get()) return cached;
  engine::SceneObject* layer = engine::Engine::Current().FindObject("FreeDraw");
  CLineList* found = layer ? layer->GetComponent<CLineList>() : nullptr;
  if (!found) {
    engine::LogInfo("FreeDrawを追加してください。");
    return nullptr;
  }
  m_DrawLineManager = found;
  return found;
}

void CLineList::OnStart() {
  m_vecPointList.clear();
  m_isShow = false;
  m_ButtonImgObj = shell::Need<engine::Image>(World().GetObject("FreeDrawButton", kWho), kWho, "Image");
  m_LineRenderer = shell::Need<engine::LineRenderer>(&Object(), kWho, "LineRenderer");
  if (engine::LineRenderer* line = m_LineRenderer.Get()) shell::SetUpStrokeLine(*line);
}

// m_bisMousePressed carries the press from frame to frame, since the input reports down and up
// only as they happen. The release is handled before any point is added, so the release frame adds
// none.
void CLineList::OnUpdate() {
  if (!m_isShow) return;
  const engine::Input& input = World().Input();
  if (input.PointerWentDown()) m_bisMousePressed = true;
  if (input.PointerWentUp()) {
    m_bisMousePressed = false;
    MouseUp();
    LineReset();
  }
  if (!m_bisMousePressed) return;
  m_vecMousePos = engine::ScreenToWorldPoint(World(), input.PointerPosition(), kStrokeZ);
  // A pointer held still, or back on a point of this stroke, adds nothing.
  if (std::find(m_vecPointList.begin(), m_vecPointList.end(), m_vecMousePos) != m_vecPointList.end()) return;
  m_vecPointList.push_back(m_vecMousePos);
  // The count grows first so that the new last index exists: the third point sets the count to 3
  // and fills index 2.
  if (engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->SetPositionCount(static_cast<int>(m_vecPointList.size()));
    line->SetPosition(line->PositionCount() - 1, m_vecMousePos);
  }
}

// Switching off also erases every stroke. The icon shows what the next press does: an eraser while
// drawing is on, a pencil while it is off.
void CLineList::Showtoggle() {
  if (m_isShow) {
    LineClear();
    m_isShow = false;
    SetButtonIcon(m_sprPenIcon);
  } else {
    m_isShow = true;
    SetButtonIcon(m_sprKeshgomuIcon);
  }
}

// Ends in the same state as switching off, whatever the state before, so it can be called
// repeatedly.
void CLineList::LineInitilize() {
  m_isShow = false;
  SetButtonIcon(m_sprPenIcon);
  LineClear();
}

void CLineList::LineClear() {
  // Children are then removed from the last to the first, because each leaves the list at once and
  // would shift the indices of those after it.
  LineReset();
  // Detached at once, so a stroke finished later in this frame is not among the erased.
  for (int i = Object().ChildCount() - 1; i >= 0; --i) World().DestroyDetached(*Object().Child(i));
}

// Renderer and list are emptied together; OnUpdate() relies on their sizes matching.
void CLineList::LineReset() {
  if (engine::LineRenderer* line = m_LineRenderer.Get()) line->SetPositionCount(0);
  m_vecPointList.clear();
}

// The points must be handed over before the list is cleared. The live renderer still shows them
// until the LineReset() that follows in OnUpdate().
void CLineList::MouseUp() {
  engine::SceneObject* stroke = World().Instantiate("Prefabs/drawline", &Object());
  if (auto* finished = shell::Need<CDrawLine>(stroke, kWho, "CDrawLine")) finished->CurrentValue(m_vecPointList);
  m_vecPointList.clear();
}

void CLineList::SetButtonIcon(const std::string& sprite) {
  if (engine::Image* button = m_ButtonImgObj.Get()) button->SetSprite(sprite);
}
