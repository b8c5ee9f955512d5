#pragma once
// A picture (by resource path, "Object/circle") or a plain colour filling the object's rect.
//
//   auto& img = o.AddComponent<engine::Image>();
//   img.SetSprite("Object/pencil_icon");
//   img.SetFill(engine::FillMethod::Radial360, engine::FillOrigin360::Top, /*clockwise=*/true);
//   img.SetFillAmount(0.25f);
//
// With a fill method, only the fill amount (0..1) of the picture is drawn: horizontal from the
// left or right edge, vertical from the bottom or top edge, radial about the centre from the
// origin edge, clockwise or not. An empty sprite draws the plain colour.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left; Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
// Radial180 0 bottom, 1 left, 2 top, 3 right.
namespace FillOrigin {
inline constexpr int Left = 0, Right = 1;
inline constexpr int Bottom = 0, Top = 1;
inline constexpr int RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3;
}  // namespace FillOrigin

class Image final : public Graphic {
 public:
  const std::string& Sprite() const { return m_sprite; }
  void SetSprite(std::string path) { SetDrawn(m_sprite, std::move(path)); }
  FillMethod GetFillMethod() const { return m_fillMethod; }
  int FillOriginIndex() const { return m_fillOrigin; }
  bool FillClockwise() const { return m_fillClockwise; }
  void SetFill(FillMethod method, int origin = 0, bool clockwise = true) {
    SetDrawn(m_fillMethod, method);
    SetDrawn(m_fillOrigin, origin);
    SetDrawn(m_fillClockwise, clockwise);
  }
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { SetDrawn(m_fillAmount, amount < 0 ? 0 : (amount > 1 ? 1 : amount)); }

  bool Draws() const override { return true; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
  std::string_view TypeName() const override { return "Image"; }
  ComponentRole Role() const override { return ComponentRole::Image; }

 private:
  std::string m_sprite;
  FillMethod m_fillMethod = FillMethod::None;
  int m_fillOrigin = 0;
  bool m_fillClockwise = true;
  float m_fillAmount = 1;
};

}  // namespace engine
