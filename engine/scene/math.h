#pragma once
// Small value types: vectors, colours and the affine transform of the scene.
//
// Euler angles are degrees, applied about z first, then x, then y (so a pure z
// rotation turns a picture in the screen plane, and x or y tip it out of it).
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  static Vec3 One() { return {1, 1, 1}; }
};

// Colour with components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color Bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(Color, Color) = default;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Affine 3D transform, column vectors: p' = M p. Row-major 3x4.
struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  static Affine Translation(Vec3 t);
  static Affine Scale(Vec3 s);
  static Affine Rotation(Vec3 eulerDegrees);
  // The transform of an object: translate * rotate * scale.
  static Affine Trs(Vec3 t, Vec3 eulerDegrees, Vec3 s);

  Vec3 Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  Vec3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
  // Inverse; a singular transform (a zero scale) gives false.
  bool Inverse(Affine& out) const;
  friend Affine operator*(const Affine& a, const Affine& b);
};

}  // namespace engine
