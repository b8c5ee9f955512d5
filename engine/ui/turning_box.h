#pragma once
// A box (cuboid) seen from the front without perspective, for the solids drills: coloured faces,
// dark edges, and marks on faces (a short label), vertices (a dot) and edges (a coloured edge).
//
//   auto& box = o.AddComponent<engine::TurningBox>();      // a unit cube about the object's origin
//   o.SetLocalScale({100, 300, 200});                        // its size per axis
//   o.SetLocalEulerAngles({90, 0, 0});                       // turned like any object
//   box.SetFaceColor(engine::TurningBox::kFront, engine::Color::Bytes(120, 190, 250));
//   box.SetVertexMark(0, {0, 0, 0, 1});
//
// The box is a unit cube, -0.5..0.5 along the object's own axes, and the object's world matrix
// places, turns and scales it. The viewer looks along +z, so a face shows
// when its outward normal points to -z; the unturned box shows its front face (-z) only.
// Vertices are numbered by bits: 1 for +x, 2 for +y, 4 for +z. Edges 0..3 run along x, 4..7
// along y, 8..11 along z, each from the vertex without that bit (in increasing order of it).
// Edge widths, dot radii and label sizes are canvas units and do not grow with the object's scale.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class TurningBox final : public Component {
 public:
  static constexpr int kFaces = 6, kVertices = 8, kEdges = 12;
  // Faces by outward direction.
  static constexpr int kRight = 0, kLeft = 1, kTop = 2, kBottom = 3, kBack = 4, kFront = 5;

  struct FaceLabel {
    std::string text;  // empty: none
    Color color{0, 0, 0, 1};
    int fontSize = 40;
  };
  struct ProjectedFace {
    int face;
    std::array<Vec2, 4> corners;  // world x, y
    Vec2 centre;
    float facing;  // 1 when it faces the viewer squarely, towards 0 when seen edge-on
  };
  struct Projection {
    std::array<Vec2, kVertices> vertices;  // world x, y
    std::vector<ProjectedFace> faces;      // the visible ones
    std::array<bool, kEdges> edgeVisible{};
    std::array<bool, kVertices> vertexVisible{};
  };

  TurningBox() {
    // No marks until set (a colour's default is opaque white).
    m_vertexMarks.fill({0, 0, 0, 0});
    m_edgeMarks.fill({0, 0, 0, 0});
  }

  Color FaceColor(int face) const { return m_faceColors[Clamp(face, kFaces)]; }
  void SetFaceColor(int face, Color c);
  const FaceLabel& Label(int face) const { return m_labels[Clamp(face, kFaces)]; }
  void SetFaceLabel(int face, std::string text, Color color, int fontSize = 40);
  // A mark colour with zero alpha means no mark.
  Color VertexMark(int vertex) const { return m_vertexMarks[Clamp(vertex, kVertices)]; }
  void SetVertexMark(int vertex, Color c);
  Color EdgeMark(int edge) const { return m_edgeMarks[Clamp(edge, kEdges)]; }
  void SetEdgeMark(int edge, Color c);
  Color EdgeColor() const { return Color::Bytes(60, 50, 40); }
  float EdgeWidth() const { return kEdgeWidth; }
  float MarkedEdgeWidth() const { return kEdgeWidth * 2.5f; }
  float VertexMarkRadius() const { return kVertexRadius; }
  // Changes whenever anything drawn changes, other than the object's transform.
  uint64_t Revision() const { return m_revision; }

  // The two vertices of an edge.
  static std::array<int, 2> EdgeVertices(int edge);
  Projection Project(const Affine& world) const;

  bool Draws() const override { return true; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<TurningBox>(*this); }
  std::string_view TypeName() const override { return "TurningBox"; }
  ComponentRole Role() const override { return ComponentRole::Box; }

 private:
  static constexpr float kEdgeWidth = 3, kVertexRadius = 9;  // canvas units

  static int Clamp(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
  void Touch() {
    ++m_revision;
    NoteDrawChange();
  }

  std::array<Color, kFaces> m_faceColors{Color::Bytes(250, 140, 120), Color::Bytes(250, 140, 120),
                                         Color::Bytes(130, 200, 140), Color::Bytes(130, 200, 140),
                                         Color::Bytes(120, 180, 240), Color::Bytes(120, 180, 240)};
  std::array<FaceLabel, kFaces> m_labels;
  std::array<Color, kVertices> m_vertexMarks{};
  std::array<Color, kEdges> m_edgeMarks{};
  uint64_t m_revision = 0;
};

}  // namespace engine
