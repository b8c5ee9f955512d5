/*
 * Keeps the colours, labels and marks of a box and works out, for a given world matrix, where its
 * corners land and which faces, edges and vertices the viewer sees. The setters clamp the index
 * and raise the revision, while Project() stores nothing and reads none of the colours. Vertices,
 * edges and faces are tied together by the axis bits in kAxisBit.
 */
#include "engine/ui/turning_box.h"

#include <cmath>

namespace engine {
namespace {

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

constexpr int kAxisBit[3] = {1, 2, 4};

// Face f lies on axis f / 2, on its + side when f is even.
int FaceAxis(int face) { return face / 2; }
bool FacePositive(int face) { return face % 2 == 0; }
int FaceOf(int axis, bool positive) { return axis * 2 + (positive ? 0 : 1); }

}  // namespace

void TurningBox::SetFaceColor(int face, Color c) {
  m_faceColors[Clamp(face, kFaces)] = c;
  Touch();
}

void TurningBox::SetFaceLabel(int face, std::string text, Color color, int fontSize) {
  m_labels[Clamp(face, kFaces)] = {std::move(text), color, fontSize};
  Touch();
}

void TurningBox::SetVertexMark(int vertex, Color c) {
  m_vertexMarks[Clamp(vertex, kVertices)] = c;
  Touch();
}

void TurningBox::SetEdgeMark(int edge, Color c) {
  m_edgeMarks[Clamp(edge, kEdges)] = c;
  Touch();
}

std::array<int, 2> TurningBox::EdgeVertices(int edge) {
  edge = Clamp(edge, kEdges);
  const int bit = kAxisBit[edge / 4];
  // The four vertices without that bit, in increasing order.
  int found = 0;
  for (int v = 0; v < kVertices; ++v) {
    if (v & bit) continue;
    // Edge 6 runs along y, so the bit is 2; the vertices without it are 0, 1, 4 and 5, and the
    // third gives {4, 6}.
    if (found++ == edge % 4) return {v, v | bit};
  }
  return {0, bit};
}

TurningBox::Projection TurningBox::Project(const Affine& world) const {
  Projection out;
  std::array<Vec3, kVertices> w;
  for (int v = 0; v < kVertices; ++v) {
    const Vec3 local{v & 1 ? 0.5f : -0.5f, v & 2 ? 0.5f : -0.5f, v & 4 ? 0.5f : -0.5f};
    w[v] = world.Apply(local);
    out.vertices[v] = Flat(w[v]);
  }
  const Vec3 centre = world.Apply({0, 0, 0});
  std::array<bool, kFaces> visible{};
  for (int f = 0; f < kFaces; ++f) {
    const int axis = FaceAxis(f);
    const int b = kAxisBit[(axis + 1) % 3], c = kAxisBit[(axis + 2) % 3];
    const int base = FacePositive(f) ? kAxisBit[axis] : 0;
    // The corners go round the face, so entries 0 and 2 are diagonal and their midpoint is the
    // face's centre.
    const int quad[4] = {base, base | b, base | b | c, base | c};
    Vec3 normal = Cross(w[quad[1]] - w[quad[0]], w[quad[3]] - w[quad[0]]);
    const Vec3 faceCentre = (w[quad[0]] + w[quad[2]]) * 0.5f;
    // Opposite faces use the same corner order, so one of the two normals points inwards until it
    // is flipped here.
    if (Dot(normal, faceCentre - centre) < 0) normal = normal * -1;
    const float length = std::sqrt(Dot(normal, normal));
    // Drops faces without area, which also keeps the division by length below sound, and faces
    // seen edge-on or from behind.
    if (length < 1e-9f || normal.z >= -1e-6f * length) continue;
    visible[f] = true;
    ProjectedFace pf{f, {}, Flat(faceCentre), -normal.z / length};
    for (int i = 0; i < 4; ++i) pf.corners[i] = out.vertices[quad[i]];
    out.faces.push_back(pf);
  }
  for (int v = 0; v < kVertices; ++v)
    for (int axis = 0; axis < 3; ++axis)
      if (visible[FaceOf(axis, (v & kAxisBit[axis]) != 0)]) out.vertexVisible[v] = true;
  // The axis along the edge is skipped: it would name a face at the edge's end, not one of the two
  // beside it.
  for (int e = 0; e < kEdges; ++e) {
    const int v = EdgeVertices(e)[0];
    const int along = e / 4;
    for (int axis = 0; axis < 3; ++axis)
      if (axis != along && visible[FaceOf(axis, (v & kAxisBit[axis]) != 0)]) out.edgeVisible[e] = true;
  }
  return out;
}

}  // namespace engine
