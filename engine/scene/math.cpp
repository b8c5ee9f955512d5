/*
 * Builds, multiplies and inverts the 3x4 transforms of the scene. The missing fourth row counts as
 * 0 0 0 1, so the last column is a translation kept apart from the 3x3 part.
 */
#include "engine/scene/math.h"

namespace engine {

Affine Affine::Translation(Vec3 t) {
  Affine a;
  a.m[0][3] = t.x;
  a.m[1][3] = t.y;
  a.m[2][3] = t.z;
  return a;
}

Affine Affine::Scale(Vec3 s) {
  Affine a;
  a.m[0][0] = s.x;
  a.m[1][1] = s.y;
  a.m[2][2] = s.z;
  return a;
}

Affine Affine::Rotation(Vec3 e) {
  constexpr float kDeg = 3.14159265358979323846f / 180.0f;
  const float cx = std::cos(e.x * kDeg), sx = std::sin(e.x * kDeg);
  const float cy = std::cos(e.y * kDeg), sy = std::sin(e.y * kDeg);
  const float cz = std::cos(e.z * kDeg), sz = std::sin(e.z * kDeg);
  Affine rx, ry, rz;
  rx.m[1][1] = cx;
  rx.m[1][2] = -sx;
  rx.m[2][1] = sx;
  rx.m[2][2] = cx;
  ry.m[0][0] = cy;
  ry.m[0][2] = sy;
  ry.m[2][0] = -sy;
  ry.m[2][2] = cy;
  rz.m[0][0] = cz;
  rz.m[0][1] = -sz;
  rz.m[1][0] = sz;
  rz.m[1][1] = cz;
  // z first, then x, then y.
  return ry * rx * rz;
}

Affine Affine::Trs(Vec3 t, Vec3 e, Vec3 s) {
  // With no rotation the full product comes down to the scales on the diagonal and t in the last
  // column, so the sines and two multiplications are skipped.
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    Affine a = Scale(s);
    a.m[0][3] = t.x;
    a.m[1][3] = t.y;
    a.m[2][3] = t.z;
    return a;
  }
  return Translation(t) * Rotation(e) * Scale(s);
}

Affine operator*(const Affine& a, const Affine& b) {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      float v = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
      // The implied 1 at the foot of b's last column brings in a's own translation.
      if (j == 3) v += a.m[i][3];
      r.m[i][j] = v;
    }
  }
  return r;
}

bool Affine::Inverse(Affine& out) const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  // Cofactors of the first row: they give the determinant and, scaled, the first column of the
  // inverse.
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  // Leaves out untouched on failure.
  if (std::fabs(det) < 1e-12f) return false;
  const float inv = 1.0f / det;
  out.m[0][0] = A * inv;
  out.m[0][1] = -(b * i - c * h) * inv;
  out.m[0][2] = (b * f - c * e) * inv;
  out.m[1][0] = B * inv;
  out.m[1][1] = (a * i - c * g) * inv;
  out.m[1][2] = -(a * f - c * d) * inv;
  out.m[2][0] = C * inv;
  out.m[2][1] = -(a * h - b * g) * inv;
  out.m[2][2] = (a * e - b * d) * inv;
  const Vec3 t = Translation();
  // From p' = Lp + t follows p = L⁻¹p' - L⁻¹t, so this needs the inverted 3x3 part already in
  // place.
  for (int r = 0; r < 3; ++r) out.m[r][3] = -(out.m[r][0] * t.x + out.m[r][1] * t.y + out.m[r][2] * t.z);
  return true;
}

}  // namespace engine
