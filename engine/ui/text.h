#pragma once
// A text in the object's rect: content (rich text), font size, colour, alignment, line spacing.
//
//   auto& t = o.AddComponent<engine::Text>();
//   t.SetText("<color=#ff0000>3</color> あまり 1");
//   t.SetFontSize(56);
//   t.SetAlignment(engine::TextAlign::MiddleCenter);
//
// The text wraps by character at the rect's width unless wrapping is off; lines beyond the rect's
// height still show. A text that shrinks to fit stays on its lines (no wrapping) and, when they are
// wider or taller than the rect, is set smaller until they fit. Runs() is parsed once per change
// of text, colour or size.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return m_text; }
  void SetText(std::string text);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  TextAlign Alignment() const { return m_alignment; }
  void SetAlignment(TextAlign a) { SetDrawn(m_alignment, a); }
  float LineSpacing() const { return m_lineSpacing; }
  void SetLineSpacing(float s) { SetDrawn(m_lineSpacing, s); }
  bool Wrap() const { return m_wrap; }
  void SetWrap(bool on) { SetDrawn(m_wrap, on); }
  bool ShrinkToFit() const { return m_shrinkToFit; }
  void SetShrinkToFit(bool on) { SetDrawn(m_shrinkToFit, on); }
  // The runs to draw, with the base colour and size applied.
  const std::vector<TextRun>& Runs() const;
  // Changes whenever what Runs() returns changes (renderers cache their layout by it).
  uint64_t Revision() const;

  bool Draws() const override { return true; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
  std::string_view TypeName() const override { return "Text"; }
  ComponentRole Role() const override { return ComponentRole::Text; }

 private:
  std::string m_text;
  int m_fontSize = 14;
  TextAlign m_alignment = TextAlign::UpperLeft;
  float m_lineSpacing = 1;
  bool m_wrap = true;
  bool m_shrinkToFit = false;
  mutable std::vector<TextRun> m_runs;
  mutable Color m_runsColor{-1, -1, -1, -1};
  mutable int m_runsSize = -1;
  mutable bool m_runsValid = false;
  mutable uint64_t m_revision = 0;
};

}  // namespace engine
