// Unit 10_1's figures as data: each square-counting picture holds its table's count (the last four
// unlike any earlier shape), and for every draw each composite figure has its table's sides and
// area, its outline, labelled sides and hint lines give that area, which the keypad takes, and the
// lengths stand clear of the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drills/geometry/menu10_1/area_figures.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/figure_ink.h"

namespace {

using drills::menu10_1::Cell;
using Shape = std::set<std::pair<int, int>>;

// The shape moved to the origin, in its least form over the eight turns and flips.
Shape Canonical(const std::vector<Cell>& cells) {
  // The empty set stands for "no candidate yet". Each of the eight candidates is moved to the
  // origin, and the least by set order is kept, so two pictures compare equal exactly when one can
  // be turned or flipped into the other.
  Shape best;
  for (int t = 0; t < 8; ++t) {
    Shape s;
    // The minima start above any grid coordinate and are taken after turning, because a quarter
    // turn makes coordinates negative.
    int x0 = 1 << 20, y0 = 1 << 20;
    std::vector<std::pair<int, int>> p;
    for (const Cell& c : cells) {
      int x = c.column, y = c.row;
      // One quarter turn takes (x, y) to (-y, x). The pair is built before std::tie assigns, so y
      // still gets the old x. From t = 4 on a mirror follows the turns: t = 5 is one turn, then
      // the flip.
      for (int r = 0; r < t % 4; ++r) std::tie(x, y) = std::pair{-y, x};
      if (t >= 4) x = -x;
      p.push_back({x, y});
      x0 = std::min(x0, x), y0 = std::min(y0, y);
    }
    for (auto [x, y] : p) s.insert({x - x0, y - y0});
    if (best.empty() || s < best) best = s;
  }
  return best;
}

// Flood fill from one cell: a cell leaves `left` when it is reached, so anything remaining at the
// end is cut off. It needs at least one cell, since it starts from *left.begin().
bool Connected(const std::vector<Cell>& cells) {
  std::set<std::pair<int, int>> left;
  for (const Cell& c : cells) left.insert({c.column, c.row});
  std::vector<std::pair<int, int>> todo = {*left.begin()};
  left.erase(left.begin());
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    // Only neighbours across an edge count, so squares touching at a corner are not joined. erase
    // returns 1 just once for a cell, so no cell is queued twice and the loop ends.
    for (auto n : {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}})
      if (left.erase(n)) todo.push_back(n);
  }
  return left.empty();
}

TEST(Menu10_1Figures, EachPictureHoldsItsCountAndTheLastFourAreNewShapes) {
  const int kCounts[15] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 10, 8, 7, 7};
  const auto& pictures = drills::menu10_1::MensekiCells();
  std::vector<Shape> shapes;
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE("picture " + std::to_string(i + 1));
    const auto& cells = pictures[i];
    EXPECT_EQ(static_cast<int>(cells.size()), kCounts[i]);
    EXPECT_TRUE(Connected(cells));
    for (const Cell& c : cells) {
      EXPECT_LT(c.column, drills::menu10_1::kGridColumns);
      EXPECT_LT(c.row, drills::menu10_1::kGridRows);
    }
    shapes.push_back(Canonical(cells));
    EXPECT_EQ(std::set<Shape>(shapes.begin(), shapes.end()).size(), shapes.size()) << "a shape came again";
  }
  // Pictures 12 to 15 are no rectangles, so they ask to count, not to multiply.
  for (int i = 11; i < 15; ++i) {
    int w = 0, h = 0;
    for (auto [x, y] : shapes[i]) w = std::max(w, x + 1), h = std::max(h, y + 1);
    EXPECT_LT(static_cast<int>(shapes[i].size()), w * h) << "picture " << i + 1;
  }
}

// A small reader of the hint lines: whole numbers, + - × and brackets.
class Expression {
 public:
  explicit Expression(const std::string& text) : m_text(text) {}
  // Evaluates the whole text and reports whatever is left unread. The read position is never
  // reset, so an Expression gives its value once.
  long Value() {
    const long v = Sum();
    Skip();
    EXPECT_EQ(m_at, m_text.size()) << "unread: " << m_text.substr(m_at);
    return v;
  }

 private:
  void Skip() {
    while (m_at < m_text.size() && m_text[m_at] == ' ') ++m_at;
  }
  bool Take(const std::string& token) {
    Skip();
    if (m_text.compare(m_at, token.size(), token) != 0) return false;
    m_at += token.size();
    return true;
  }
  long Sum() {
    long v = Product();
    for (;;) {
      if (Take("+"))
        v += Product();
      else if (Take("-"))
        v -= Product();
      else
        return v;
    }
  }
  long Product() {
    long v = Factor();
    while (Take("×")) v *= Factor();
    return v;
  }
  long Factor() {
    if (Take("(")) {
      const long v = Sum();
      EXPECT_TRUE(Take(")")) << m_text;
      return v;
    }
    Skip();
    long v = 0;
    const size_t start = m_at;
    while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
      v = v * 10 + (m_text[m_at++] - '0');
    EXPECT_GT(m_at, start) << "no number at " << m_text.substr(start);
    return v;
  }
  std::string m_text;
  size_t m_at = 0;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

// Shoelace formula, signed by the direction of the corners: (0,0), (2,0), (2,1), (0,1) sums to 4
// and gives 2, the reverse order -2. The test compares it with a positive answer, so it fixes the
// outline's direction too.
float Area(const std::vector<engine::Vec2>& v) {
  float a = 0;
  for (size_t i = 0; i < v.size(); ++i) a += v[i].x * v[(i + 1) % v.size()].y - v[(i + 1) % v.size()].x * v[i].y;
  return a / 2;
}

// Figure t's sides L0 to L5 and its area, for its draws: b and c (figure 0), k, or m (figure 4).
std::pair<drills::menu10_1::Sides, int> TableFigure(int t, int n, int c) {
  switch (t) {
    case 0: return {{n + c, n + c, n, c, c, n}, n * n + 2 * n * c};
    case 1: return {{4 * n, 4 * n, n, n, 3 * n, 2 * n}, 10 * n * n};
    case 2: return {{4 * n, n, n, n, 2 * n, n}, 14 * n * n};
    case 3: return {{4 * n, 2 * n, 2 * n, 3 * n, n, n}, 13 * n * n};
    case 4: return {{2 * n, 2 * n, n, n, n, n}, 7 * n * n};
    default: return {{4 * n, 4 * n, 3 * n, n, n, 3 * n}, 15 * n * n};
  }
}

TEST(Menu10_1Figures, EveryOutlineSideAndHintLineGivesTheAnswerForEveryDraw) {
  struct Figure {
    int t, lo, hi;  // figure 0 draws b (2..4) and c (5..7); the others k or m
  };
  tests::DrillLevel level(10, 1, 3, {1, 3}, 5);
  auto& mode = level.ModeAs<CMenu10_1ContentsSceneDifficultMode>();
  tests::FigureInk ink;
  int largest = 0;
  for (const Figure f :
       {Figure{0, 2, 4}, Figure{1, 3, 5}, Figure{2, 3, 5}, Figure{3, 3, 5}, Figure{4, 2, 5}, Figure{5, 3, 5}})
    for (int n = f.lo; n <= f.hi; ++n)
      for (int c = 5; c <= (f.t == 0 ? 7 : 5); ++c) {
        SCOPED_TRACE("figure " + std::to_string(f.t) + " draws " + std::to_string(n) + " " + std::to_string(c));
        mode.m_nQuestionType = (f.t + 1) % 6;
        // This question's draws, then the next one's after the right answer.
        std::vector<int> draws = f.t == 0 ? std::vector<int>{0, n, c} : std::vector<int>{f.t, n};
        draws.insert(draws.end(), {(f.t + 1) % 6, 3, 5});
        level.Script(draws);
        mode.SetQuestion();
        ASSERT_EQ(mode.m_nQuestionType, f.t);
        const auto [sides, answer] = TableFigure(f.t, n, c);
        ASSERT_EQ(mode.m_nNumberList, std::vector<int>(sides.begin(), sides.end()));
        largest = std::max(largest, answer);
        const auto& figure = drills::menu10_1::CompositeFigures()[f.t];
        EXPECT_FLOAT_EQ(Area(drills::menu10_1::Outline(figure, sides)), static_cast<float>(answer)) << "the outline";
        for (int i = 0; i < 6; ++i) {
          const auto& [a, b] = figure.labelled[i];
          const float dx = drills::menu10_1::Evaluate(b.x, sides) - drills::menu10_1::Evaluate(a.x, sides);
          const float dy = drills::menu10_1::Evaluate(b.y, sides) - drills::menu10_1::Evaluate(a.y, sides);
          EXPECT_FLOAT_EQ(std::hypot(dx, dy), static_cast<float>(sides[i])) << "label " << i + 1;
          EXPECT_EQ(level.TextAt({1, 0, f.t, i + 1}), std::to_string(sides[i]) + "cm");
        }
        // The lengths stand beside their sides, clear of the outline however many figures they have.
        level.p.h.Wait(0.2);
        ink.ExpectClear(*level.ObjectAt({1, 0, f.t}), "the figure");
        const std::vector<std::string> lines = Lines(level.TextAt({1, 1, 0}));
        EXPECT_EQ(lines.size(), f.t == 1 ? 3u : 2u);
        for (size_t i = 0; i < lines.size(); ++i) {
          const std::string head = "式" + std::to_string(i + 1) + ":";
          ASSERT_EQ(lines[i].rfind(head, 0), 0u) << lines[i];
          EXPECT_EQ(Expression(lines[i].substr(head.size())).Value(), answer) << lines[i];
        }
        const int stars = level.Stars();
        level.Type(std::to_string(answer));
        level.Tap("KakuninnButton");
        EXPECT_EQ(level.Stars(), stars + 1) << answer << " was not taken";
      }
  EXPECT_EQ(largest, 375);
}

TEST(Menu10_1Figures, TheHintOfTheCrossReadsAsWritten) {
  // Both lines come to the same area: 25 + 100 + 50 = 175, and 400 - (25 + 50 + 50 + 100) = 175.
  EXPECT_EQ(drills::menu10_1::CompositeHint(4, {10, 10, 5, 5, 5, 5}),
            "式1:(5×5)+((5+5+10)×5) + (10×5)\r\n式2:((5+5+10)×(5+5+10)) - (5×5+5×10+10×5+10×10)");
  EXPECT_EQ(drills::menu10_1::CompositeHint(2, {12, 3, 3, 3, 6, 3}),
            "式1:(12×3) + ((12 - (3+3)) ×3) + (12×6)\r\n式2:(12×(3+3+6)) - (3×3) - (3×3)");
}

}  // namespace
