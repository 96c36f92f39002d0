/*
 * Checks how a camera maps between screen pixels and world rays, which camera counts as the main
 * one, and how layers are masked, named and assigned. The projection test sends pixels out as rays
 * and projects points on them back, so the two directions of the mapping check each other. Angles
 * against the camera's own axes then rule out a pair of errors that would cancel in the round
 * trip.
 */
#include <cmath>

#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using qm::Vec3;

class CameraTest : public qmtest::EngineTest {
 protected:
  void TearDown() override {
    // The screen size is set through a static call and would otherwise carry over into the next
    // test.
    qm::ScreenPixels::Reset();
    EngineTest::TearDown();
  }
  qm::Camera* MakeCamera(const char* name = "Main Camera", const char* tag = "MainCamera") {
    auto* go = qm::Entity::Create(name);
    go->tag = tag;
    return go->Add<qm::Camera>();
  }
};

TEST_F(CameraTest, ScreenRayAndScreenPointRoundTripAtSeveralFieldsOfView) {
  qm::ScreenPixels::Set(1080, 2340);
  qm::Camera* cam = MakeCamera();
  cam->transform()->SetPosition({3, 7, -2});
  cam->transform()->SetLocalEulerAngles({12, -25, 0});  // pitched down, turned left
  // The centre, two opposite corners, points 60 pixels left of and above the centre, and one
  // arbitrary pixel.
  const Vec3 pixels[] = {{540, 1170, 0}, {0, 0, 0}, {1080, 2340, 0}, {480, 1170, 0}, {540, 1230, 0}, {77, 1999, 0}};
  for (float fov : {90.0f, 60.0f, 33.0f, 7.5f}) {
    SCOPED_TRACE(fov);
    cam->fieldOfView = fov;
    for (Vec3 px : pixels) {
      qm::Ray ray = cam->RayThroughScreen(px);
      Vec3 far = ray.PointAt(40);
      Vec3 back = cam->ScreenPointOf(far);
      EXPECT_NEAR(back.x, px.x, 0.05f);
      EXPECT_NEAR(back.y, px.y, 0.05f);
      EXPECT_GT(back.z, 0);
      Vec3 vp = cam->ViewportPointOf(far);
      EXPECT_NEAR(vp.x, px.x / 1080, 1e-4f);
      EXPECT_NEAR(vp.y, px.y / 2340, 1e-4f);
    }
    // The centre ray is the view axis; the top edge lies half the field of view above it.
    qm::Ray centre = cam->RayThroughScreen({540, 1170, 0});
    Vec3 forward = cam->transform()->forward();
    EXPECT_NEAR(Vec3::Angle(centre.direction, forward), 0, 1e-2f);
    // Rays start on the near plane, not at the camera, so the centre ray's origin lies nearClip
    // away.
    EXPECT_NEAR(Vec3::Distance(centre.origin, cam->transform()->position()), cam->nearClip, 1e-4f);
    qm::Ray top = cam->RayThroughScreen({540, 2340, 0});
    // The field of view is the vertical one: at 60 degrees the top edge is 30 degrees off the
    // axis, whatever the screen's width.
    EXPECT_NEAR(Vec3::Angle(top.direction, forward), fov / 2, 1e-2f);
    EXPECT_GT(Vec3::Dot(top.direction, cam->transform()->up()), 0);  // screen y up is world up
    qm::Ray right = cam->RayThroughScreen({1080, 1170, 0});
    EXPECT_GT(Vec3::Dot(right.direction, cam->transform()->right()), 0);
  }
  // A point behind the camera reports a negative depth.
  EXPECT_LT(cam->ViewportPointOf(cam->transform()->position() - cam->transform()->forward()).z, 0);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOneAndLayersHideByBit) {
  EXPECT_EQ(qm::Camera::main(), nullptr);
  MakeCamera("overlay", "Overlay");
  qm::Camera* first = MakeCamera();
  qm::Camera* second = MakeCamera("spare");
  // The overlay camera was made earlier, but its tag rules it out; between the two tagged ones the
  // first made wins.
  EXPECT_EQ(qm::Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(qm::Camera::main(), second);
  // Hiding the entity drops its camera just as disabling the component does.
  second->entity()->SetShown(false);
  EXPECT_EQ(qm::Camera::main(), nullptr);

  first->ShowLayer(9, false);
  // Layer 9 is bit 9, or 0x200, so hiding it clears that bit alone. The mask can be edited
  // although this camera is disabled.
  EXPECT_EQ(first->drawnLayers, ~0x200u);
  EXPECT_FALSE(first->Draws(9));
  EXPECT_TRUE(first->Draws(11));
  first->ShowLayer(9, true);
  EXPECT_EQ(first->drawnLayers, qm::kAllLayers);
}

TEST_F(CameraTest, LayersByNameAndForAWholeSubtree) {
  // The unknown name adds no bit and does not spoil the mask of the other two.
  EXPECT_EQ(qm::Layers::Mask({"Enemy", "Aircraft", "no such layer"}), (1u << 11) | (1u << 16));
  EXPECT_EQ(qm::Layers::NameOf(qm::Layers::FromName("OilDrumDestroy")), "OilDrumDestroy");
  EXPECT_NE(qm::Layers::FromName("Charactor"), -1);
  auto* bandit = qm::Entity::Create("bandit");
  auto* skin = qm::Entity::Create("SKIN", bandit->transform());
  auto* head = qm::Entity::Create("Bip001 Head", skin->transform());
  auto* other = qm::Entity::Create("other");
  // The head is a grandchild, so the layer must pass down more than one level; the unparented
  // entity keeps layer 0.
  qm::Layers::SetInTree(bandit, 11);
  EXPECT_EQ(bandit->layer, 11);
  EXPECT_EQ(skin->layer, 11);
  EXPECT_EQ(head->layer, 11);
  EXPECT_EQ(other->layer, 0);
}

}  // namespace
