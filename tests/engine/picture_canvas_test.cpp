// What figure drawings need from the picture canvas: strokes with their ends, joins and dashes,
// closed and open outlines, graded paints and clipping.
#include "engine/render/picture_canvas.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Pixels are four bytes each, row after row without padding, with alpha last. In a canvas 64 wide,
// (32, 32) is at (32 * 64 + 32) * 4 + 3 = 8323.
int AlphaAt(const PictureCanvas& c, int x, int y) {
  return c.Pixels()[(static_cast<size_t>(y) * c.Width() + x) * 4 + 3];
}
int RedAt(const PictureCanvas& c, int x, int y) { return c.Pixels()[(static_cast<size_t>(y) * c.Width() + x) * 4]; }

PicturePath Line(Vec2 a, Vec2 b) {
  PicturePath p;
  p.MoveTo(a);
  p.LineTo(b);
  return p;
}

TEST(PictureCanvas, StrokesEndAsAskedAndDashesLeaveGaps) {
  PictureCanvas butt(64, 64), round(64, 64), dashed(64, 64);
  butt.Stroke(Line({10, 32}, {54, 32}), StrokeStyle(8).Cap(LineCap::Butt), Color{0, 0, 0, 1});
  // Without a Cap call the ends are round. Half of the width 8 reaches back from x = 10 to 6, so
  // pixel 7 is covered here and empty with the flat end.
  round.Stroke(Line({10, 32}, {54, 32}), StrokeStyle(8), Color{0, 0, 0, 1});
  // The pattern starts at the first point: drawn from 10 to 18, empty to 26, drawn to 34. The
  // checks at 14, 22 and 30 sit mid-stretch.
  dashed.Stroke(Line({10, 32}, {54, 32}), StrokeStyle(8).Cap(LineCap::Butt).Dashes({8, 8}), Color{0, 0, 0, 1});
  EXPECT_EQ(AlphaAt(butt, 32, 32), 255);
  EXPECT_EQ(AlphaAt(butt, 7, 32), 0) << "a flat end stops at the point";
  EXPECT_EQ(AlphaAt(round, 7, 32), 255) << "a round end goes half the width past it";
  EXPECT_EQ(AlphaAt(dashed, 14, 32), 255);
  EXPECT_EQ(AlphaAt(dashed, 22, 32), 0);
  EXPECT_EQ(AlphaAt(dashed, 30, 32), 255);
}

TEST(PictureCanvas, OnlyClosedOutlinesAreStrokedRoundTheirLastEdge) {
  PicturePath open;
  open.MoveTo({10, 10});
  open.LineTo({50, 10});
  open.LineTo({50, 50});
  open.LineTo({10, 50});
  PicturePath closed = open;
  closed.Close();
  PicturePath square;
  square.Polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
  for (const PicturePath* p : {&open, &closed, &square}) {
    PictureCanvas c(64, 64);
    c.Stroke(*p, StrokeStyle(4), Color{0, 0, 0, 1});
    // (10, 30) lies on the edge from the last point back to the first. Only the open path lacks
    // it; Polygon closes its outline by itself.
    EXPECT_EQ(AlphaAt(c, 10, 30), p == &open ? 0 : 255);
    EXPECT_EQ(AlphaAt(c, 30, 10), 255);
  }
}

TEST(PictureCanvas, GradesAndClips) {
  PictureCanvas c(64, 64);
  PicturePath all;
  all.Polygon({{0, 0}, {64, 0}, {64, 64}, {0, 64}});
  PicturePath left;
  left.Polygon({{0, 0}, {32, 0}, {32, 64}, {0, 64}});
  // Stays in force until ResetClip, so the fill of the whole canvas below colours just the left
  // half.
  c.Clip(left);
  c.Fill(all, Paint::Linear({0, 0}, {32, 0}, Color{0, 0, 0, 1}, Color{1, 0, 0, 1}));
  // The ramp runs over 32 pixels, so red is about 20 at x = 2 and 243 at x = 30; the limits leave
  // room for rounding.
  EXPECT_LT(RedAt(c, 2, 10), 40);
  EXPECT_GT(RedAt(c, 30, 10), 215);
  EXPECT_EQ(AlphaAt(c, 40, 10), 0) << "outside the clip";
  c.ResetClip();
  c.Fill(all, Color{0, 0, 1, 1});
  EXPECT_EQ(AlphaAt(c, 40, 10), 255);
}

}  // namespace
