#pragma once
// The free-drawing layer over a practice question: a pencil/eraser toggle and finished strokes.
//
//   if (CLineList* draw = CLineList::Instance()) draw->LineInitilize();
//
// The component of the scene object "FreeDraw" (with the live stroke's line renderer); finished
// strokes are its children, made from "Prefabs/drawline". Instance() logs
// "FreeDrawを追加してください。" and returns null when the scene has none.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class Image;
class LineRenderer;
}  // namespace engine

class CLineList final : public engine::Component {
 public:
  static CLineList* Instance();

  void Showtoggle();
  void LineInitilize();
  void LineClear();

  bool m_bisMousePressed = false;
  bool m_isShow = false;

  void OnStart() override;
  void OnUpdate() override;
  std::string_view TypeName() const override { return "CLineList"; }

 private:
  void LineReset();
  void MouseUp();
  void SetButtonIcon(const std::string& sprite);

  engine::Ref<engine::LineRenderer> m_LineRenderer;
  std::vector<engine::Vec3> m_vecPointList;
  engine::Vec3 m_vecMousePos;
  engine::Ref<engine::Image> m_ButtonImgObj;
  std::string m_sprPenIcon = "Object/pencil_icon", m_sprKeshgomuIcon = "Object/eraser_icon";

  static engine::Ref<CLineList> m_DrawLineManager;
};
