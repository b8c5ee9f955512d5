#pragma once
// Where a figure's texts put their letters on screen, and what lies under them: each glyph's inked
// part in world coordinates (as the painter lays the text out with the app's font), the plain bars
// an object draws, and the dark pixels of a picture under a glyph.
//
//   tests::FigureInk ink;                                     // opens the app's font
//   ink.ExpectClear(*figure, "with the hint");                // every text of the figure, every line; their count
//   for (const tests::Quad& g : ink.Glyphs(label)) EXPECT_FALSE(ink.DarkUnder(picture, g));
//
// A quad is four world corners in turn; it may be turned with its object.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture_canvas.h"
#include "engine/render/picture_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/laid_text.h"

namespace tests {

using Quad = std::array<engine::Vec2, 4>;

inline Quad LocalQuad(const engine::SceneObject& o, float left, float bottom, float right, float top) {
  Quad q;
  const engine::Vec3 c[4] = {o.TransformPoint({left, bottom, 0}), o.TransformPoint({right, bottom, 0}),
                             o.TransformPoint({right, top, 0}), o.TransformPoint({left, top, 0})};
  for (int i = 0; i < 4; ++i) q[i] = {c[i].x, c[i].y};
  return q;
}

// The rect an object fills (a bar, a ray, a line picture), in world coordinates.
inline Quad RectQuad(const engine::SceneObject& o) {
  const engine::RectF r = o.Rect();
  return LocalQuad(o, r.x, r.y, r.x + r.width, r.y + r.height);
}

// Whether two convex quads share more than a strip `inset` deep along their common edge.
inline bool Overlap(const Quad& a, const Quad& b, float inset) {
  for (const Quad* q : {&a, &b})
    for (int i = 0; i < 4; ++i) {
      const engine::Vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
      const float n = std::hypot(e.x, e.y);
      if (n < 1e-6f) continue;
      const engine::Vec2 axis{-e.y / n, e.x / n};
      float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
      for (const engine::Vec2 p : a)
        a0 = std::min(a0, p.x * axis.x + p.y * axis.y), a1 = std::max(a1, p.x * axis.x + p.y * axis.y);
      for (const engine::Vec2 p : b)
        b0 = std::min(b0, p.x * axis.x + p.y * axis.y), b1 = std::max(b1, p.x * axis.x + p.y * axis.y);
      if (a1 - inset <= b0 || b1 - inset <= a0) return false;
    }
  return true;
}

class FigureInk {
 public:
  FigureInk() { EXPECT_TRUE(m_laid.Ready()) << m_laid.Error(); }

  // The inked part of each glyph of the text on `o`.
  std::vector<Quad> Glyphs(const engine::SceneObject& o) {
    std::vector<Quad> out;
    const auto* text = o.GetComponent<engine::Text>();
    if (!m_laid.Ready() || !text || text->GetText().empty() || text->GetColor().a <= 0) return out;
    const engine::RectF r = o.Rect();
    const engine::TextLayout laid = m_laid.Of(o, *text, kStep);
    for (const engine::LaidGlyph& g : laid.glyphs) {
      const engine::SdlGlyphCache::Glyph& ink = m_laid.Glyphs().Get(g.code, g.pixelSize);
      if (!ink.image || ink.width == 0) continue;
      const float x0 = r.x + (g.x + ink.offsetX) / kStep, x1 = x0 + ink.width / kStep;
      const float top = r.y + r.height - (g.baseline + ink.offsetY) / kStep, bottom = top - ink.height / kStep;
      out.push_back(LocalQuad(o, x0, bottom, x1, top));
    }
    return out;
  }

  // Over the shown part of `figure`: no letter of a text runs into a dark pixel of a picture, into
  // a dark plain bar (unless `bars` is false: where arms cross a scale on purpose), or comes within
  // `gap` units of a letter of another text. Returns how many texts with letters it measured.
  int ExpectClear(const engine::SceneObject& figure, const std::string& moment, bool bars = true, float gap = 4) {
    struct Label {
      const engine::SceneObject* object;
      std::vector<Quad> glyphs;
    };
    std::vector<Label> labels;
    std::vector<const engine::SceneObject*> pictures, plain;
    const_cast<engine::SceneObject&>(figure).Walk([&](engine::SceneObject& o) {
      if (!Shows(o)) return;
      if (o.GetComponent<engine::Text>()) {
        std::vector<Quad> glyphs = Glyphs(o);
        if (!glyphs.empty()) labels.push_back({&o, std::move(glyphs)});
      } else if (const auto* image = o.GetComponent<engine::Image>()) {
        const engine::Color c = image->GetColor();
        if (!image->Sprite().empty())
          pictures.push_back(&o);
        else if (bars && c.a > 0.5f && 0.299f * c.r + 0.587f * c.g + 0.114f * c.b < 0.55f)
          plain.push_back(&o);
      }
    });
    const auto name = [](const engine::SceneObject& o) {
      return "\"" + o.GetComponent<engine::Text>()->GetText() + "\" (" + o.Path() + ")";
    };
    for (size_t i = 0; i < labels.size(); ++i)
      for (const Quad& g : labels[i].glyphs) {
        for (const engine::SceneObject* p : pictures)
          EXPECT_FALSE(DarkUnder(*p, g)) << moment << ": " << name(*labels[i].object) << " runs into a line of "
                                         << p->Path();
        for (const engine::SceneObject* b : plain)
          EXPECT_FALSE(Overlap(RectQuad(*b), g, 0))
              << moment << ": " << name(*labels[i].object) << " runs into " << b->Path();
        for (size_t j = i + 1; j < labels.size(); ++j)
          for (const Quad& h : labels[j].glyphs)
            EXPECT_FALSE(Overlap(g, h, -gap))
                << moment << ": " << name(*labels[i].object) << " runs into " << name(*labels[j].object);
      }
    return static_cast<int>(labels.size());
  }

  // Whether the picture on `picture` draws a dark, opaque pixel (a line, a mark) inside `q`; the
  // fill of a radially filled picture counts whole.
  bool DarkUnder(const engine::SceneObject& picture, const Quad& q) {
    const auto* image = picture.GetComponent<engine::Image>();
    if (!image || image->Sprite().empty()) return false;
    const engine::PictureRegistry::DrawFunction* draw = engine::Pictures().Find(image->Sprite());
    if (!draw) return false;
    const engine::RectF r = picture.Rect();
    const int w = std::max(1, static_cast<int>(std::lround(r.width * kStep)));
    const int h = std::max(1, static_cast<int>(std::lround(r.height * kStep)));
    const std::string key = image->Sprite() + "@" + std::to_string(w) + "x" + std::to_string(h);
    auto found = m_pixels.find(key);
    if (found == m_pixels.end()) {
      engine::PictureCanvas canvas(w, h, kStep);
      (*draw)(canvas);
      found = m_pixels.emplace(key, canvas.Pixels()).first;
    }
    const std::vector<uint8_t>& px = found->second;
    const engine::Color tint = image->GetColor();  // the picture is drawn in its image's colour
    // Only the pixels under the quad's corners' span in the picture.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const engine::Vec2 c : q) {
      const engine::Vec3 l = picture.InverseTransformPoint({c.x, c.y, 0});
      const float px = (l.x - r.x) * kStep, py = (r.y + r.height - l.y) * kStep;
      x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    const int left = std::max(0, static_cast<int>(x0) - 1), right = std::min(w, static_cast<int>(x1) + 2);
    const int top = std::max(0, static_cast<int>(y0) - 1), bottom = std::min(h, static_cast<int>(y1) + 2);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        if (p[3] * tint.a < 128 || 0.299f * p[0] * tint.r + 0.587f * p[1] * tint.g + 0.114f * p[2] * tint.b > 140)
          continue;
        const engine::Vec3 at =
            picture.TransformPoint({r.x + (x + 0.5f) / kStep, r.y + r.height - (y + 0.5f) / kStep, 0});
        if (Inside(q, {at.x, at.y})) return true;
      }
    return false;
  }

 private:
  static constexpr float kStep = 2;  // pixels per unit

  static bool Shows(const engine::SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    for (const engine::SceneObject* a = &o; a; a = a->Parent())
      if (a->LocalScale().x == 0 || a->LocalScale().y == 0) return false;
    return true;
  }

  static bool Inside(const Quad& q, engine::Vec2 p) {
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
      const engine::Vec2 a = q[i], b = q[(i + 1) % 4];
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      pos = pos || cross > 0;
      neg = neg || cross < 0;
    }
    return !(pos && neg);
  }

  LaidText m_laid;
  std::map<std::string, std::vector<uint8_t>> m_pixels;
};

}  // namespace tests
