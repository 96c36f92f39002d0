// Where the canvas sits in a window, and window pixels as canvas points.
#ifdef QM_HAVE_WINDOW
#include <gtest/gtest.h>

#include "platform/backend/sdl/CanvasViewport.h"

namespace {

TEST(CanvasViewport, FitsTheCanvasAndCentresItBetweenBars) {
  struct Case {
    int w, h;
    int x, y, width, height;
  } cases[] = {
      {540, 960, 0, 0, 540, 960},      // exactly the canvas shape
      {700, 960, 80, 0, 540, 960},     // bars left and right
      {540, 1200, 0, 120, 540, 960},   // bars above and below
      {1080, 1920, 0, 0, 1080, 1920},  // full size
  };
  for (const Case& c : cases) {
    qm::CanvasViewport v = qm::CanvasViewport::Fit(c.w, c.h);
    EXPECT_EQ(v.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.height) << c.w << "x" << c.h;
  }
}

TEST(CanvasViewport, WindowPixelsMapToCanvasUnitsWithYUp) {
  qm::CanvasViewport v = qm::CanvasViewport::Fit(700, 960);
  qm::Vec2 lowerLeft = v.ToCanvas(80, 960), upperRight = v.ToCanvas(620, 0), centre = v.ToCanvas(350, 480);
  EXPECT_NEAR(lowerLeft.x, 0, 1e-3);
  EXPECT_NEAR(lowerLeft.y, 0, 1e-3);
  EXPECT_NEAR(upperRight.x, 1080, 1e-3);
  EXPECT_NEAR(upperRight.y, 1920, 1e-3);
  EXPECT_NEAR(centre.x, 540, 1e-3);
  EXPECT_NEAR(centre.y, 960, 1e-3);
  // In a bar: outside the canvas, not clamped.
  EXPECT_LT(v.ToCanvas(10, 480).x, 0);
  qm::Vec2 px = v.ToAreaPixels({1080, 1920});
  EXPECT_NEAR(px.x, 540, 1e-3);
  EXPECT_NEAR(px.y, 0, 1e-3);
}

TEST(CanvasViewport, ADegenerateWindowStillGivesAnArea) {
  qm::CanvasViewport v = qm::CanvasViewport::Fit(0, 0);
  EXPECT_GE(v.width, 1);
  EXPECT_GE(v.height, 1);
}

}  // namespace
#endif
