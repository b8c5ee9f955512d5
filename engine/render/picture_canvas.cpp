#include "engine/render/picture_canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSubRows = 8;

struct Edge {
  float x0, y0, x1, y1;
  int winding;
};

}  // namespace

PictureCanvas::PictureCanvas(int width, int height, float pixelsPerUnit)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_pixelsPerUnit(pixelsPerUnit),
      m_premultiplied(static_cast<size_t>(m_width) * m_height * 4, 0.0f) {}

void PictureCanvas::Fill(const PicturePath& path, const Paint& paint, FillRule rule) {
  std::vector<Edge> edges;
  float top = 1e30f, bottom = -1e30f;
  for (const PicturePath::Subpath& s : path.Subpaths()) {
    for (size_t i = 0; i < s.size() && s.size() >= 3; ++i) {
      const Vec2 a = s[i], b = s[(i + 1) % s.size()];
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
      top = std::min(top, std::min(a.y, b.y));
      bottom = std::max(bottom, std::max(a.y, b.y));
    }
  }
  if (edges.empty()) return;
  const int row0 = std::max(0, static_cast<int>(std::floor(top)));
  const int row1 = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)));

  std::vector<float> cover(m_width + 2);
  std::vector<std::pair<float, int>> crossings;
  for (int row = row0; row <= row1; ++row) {
    std::fill(cover.begin(), cover.end(), 0.0f);
    bool any = false;
    for (int sub = 0; sub < kSubRows; ++sub) {
      const float y = row + (sub + 0.5f) / kSubRows;
      crossings.clear();
      for (const Edge& e : edges)
        if (y >= e.y0 && y < e.y1) crossings.push_back({e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.winding});
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end());
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].second;
        const bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
        if (!inside) continue;
        const float xa = std::clamp(crossings[i].first, 0.0f, static_cast<float>(m_width));
        const float xb = std::clamp(crossings[i + 1].first, 0.0f, static_cast<float>(m_width));
        if (xb <= xa) continue;
        any = true;
        // The span covers its end pixels in part and the pixels between in full.
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        const float w = 1.0f / kSubRows;
        if (ia == ib) {
          cover[ia] += (xb - xa) * w;
          continue;
        }
        cover[ia] += (ia + 1 - xa) * w;
        for (int x = ia + 1; x < ib; ++x) cover[x] += w;
        if (ib < m_width) cover[ib] += (xb - ib) * w;
      }
    }
    if (!any) continue;
    for (int x = 0; x < m_width; ++x) {
      const float c = std::min(cover[x], 1.0f);
      if (c <= 0) continue;
      Color col = paint.inner;
      if (paint.radial) {
        const float dx = x + 0.5f - paint.centre.x, dy = row + 0.5f - paint.centre.y;
        const float t = paint.radius > 0 ? std::min(std::sqrt(dx * dx + dy * dy) / paint.radius, 1.0f) : 1.0f;
        col = Lerp(paint.inner, paint.outer, t);
      }
      const float a = col.a * c;
      float* p = &m_premultiplied[(static_cast<size_t>(row) * m_width + x) * 4];
      p[0] = col.r * a + p[0] * (1 - a);
      p[1] = col.g * a + p[1] * (1 - a);
      p[2] = col.b * a + p[2] * (1 - a);
      p[3] = a + p[3] * (1 - a);
    }
  }
}

std::vector<uint8_t> PictureCanvas::Pixels() const {
  std::vector<uint8_t> out(m_premultiplied.size());
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (size_t i = 0; i < m_premultiplied.size(); i += 4) {
    const float a = m_premultiplied[i + 3];
    const float k = a > 0 ? 1 / a : 0;
    out[i] = byte(m_premultiplied[i] * k);
    out[i + 1] = byte(m_premultiplied[i + 1] * k);
    out[i + 2] = byte(m_premultiplied[i + 2] * k);
    out[i + 3] = byte(a);
  }
  return out;
}

}  // namespace engine
