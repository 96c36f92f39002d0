#include <cmath>

#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using TransformTest = qmtest::EngineTest;

void ExpectNearVec(qm::Vec3 a, qm::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(TransformTest, ParentChangeKeepsWorldOrLocalPlacement) {
  auto* p = qm::Entity::Create("p")->transform();
  p->SetLocalPosition({10, 20, 0});
  p->SetLocalScale({2, 2, 2});
  p->SetLocalEulerAngles({0, 0, 90});
  auto* c = qm::Entity::Create("c")->transform();
  c->SetPosition({5, 5, 0});
  c->SetParent(p, true);
  ExpectNearVec(c->position(), {5, 5, 0});
  ExpectNearVec(c->localScale(), {0.5f, 0.5f, 0.5f});
  c->SetParent(nullptr, false);
  ExpectNearVec(c->position(), c->localPosition());
  EXPECT_NEAR(c->localEulerAngles().z, 270, 1e-3f);  // the world rotation was kept on the way in
  c->SetLocalEulerAngles({});
  c->SetParent(p, false);
  // Kept local values: rotated by 90 degrees, doubled, then moved.
  qm::Vec3 local = c->localPosition();
  ExpectNearVec(c->position(), qm::Vec3(10 - 2 * local.y, 20 + 2 * local.x, 0));
  EXPECT_EQ(c->localEulerAngles(), qm::Vec3());
}

TEST_F(TransformTest, EulerAnglesReadBackAsSetAndRotationsCompose) {
  auto* t = qm::Entity::Create("t")->transform();
  t->SetLocalEulerAngles({0, 0, -30});
  EXPECT_EQ(t->localEulerAngles(), qm::Vec3(0, 0, 330));  // read back in 0..360
  ExpectNearVec(t->rotation().eulerAngles(), {0, 0, 330});
  t->SetLocalEulerAngles({180, 370, -360});
  ExpectNearVec(t->localEulerAngles(), {180, 10, 0});  // kept as set, not re-derived as (0, 190, 180)
  t->SetLocalEulerAngles({350, 0, 0});
  EXPECT_EQ(t->localEulerAngles().x, 350);
  ExpectNearVec(qm::Quat::Euler(30, 45, 60).eulerAngles(), {30, 45, 60});
}

// Euler angles turn about z, then x, then y: the written-out product must equal the
// product of the three turns to the last bit (a part that is zero may differ in sign),
// zero angles and wrapped ones included.
TEST(EulerRotation, EqualsTheProductOfItsThreeTurns) {
  const float angles[] = {0, 5, -5, 10, 37.5f, 90, -90, 179.9f, 180, 270, -360, 725};
  for (float ex : angles)
    for (float ey : angles)
      for (float ez : angles) {
        qm::Quat turns = qm::Quat::AboutAxis(ey, qm::Vec3::up()) * qm::Quat::AboutAxis(ex, qm::Vec3::right()) *
                         qm::Quat::AboutAxis(ez, qm::Vec3::forward());
        qm::Quat q = qm::Quat::Euler(ex, ey, ez);
        ASSERT_TRUE(q.x == turns.x && q.y == turns.y && q.z == turns.z && q.w == turns.w)
            << ex << " " << ey << " " << ez;
      }
}

// The world rotation and scale are made when first read: read before and after the chain
// above them changes, and after only the matrix was read, they are the products of the
// chain's local values.
TEST_F(TransformTest, WorldTurnAndScaleFollowTheChainAboveWhenRead) {
  auto* top = qm::Entity::Create("top")->transform();
  auto* mid = qm::Entity::Create("mid", top)->transform();
  auto* leaf = qm::Entity::Create("leaf", mid)->transform();
  mid->SetLocalEulerAngles({0, 30, 0});
  mid->SetLocalScale({1, 2, 1});
  leaf->SetLocalEulerAngles({10, 0, 0});
  leaf->SetLocalScale({3, 1, 1});
  auto expect = [&](const char* when) {
    SCOPED_TRACE(when);
    qm::Quat want = top->localRotation() * mid->localRotation() * leaf->localRotation();
    qm::Quat got = leaf->rotation();
    EXPECT_EQ(got, want);
    ExpectNearVec(leaf->worldScale(), qm::Vec3::Scale(qm::Vec3::Scale(top->localScale(), mid->localScale()), leaf->localScale()));
  };
  expect("first read");
  top->SetLocalEulerAngles({0, 0, 45});
  expect("after the top turned");
  top->SetLocalScale({0.5f, 0.5f, 4});
  (void)leaf->localToWorld();  // the matrix refreshed alone first
  expect("after the top was scaled and the matrix read");
  mid->SetLocalEulerAngles({0, -60, 20});
  (void)mid->localToWorld();
  expect("after the middle turned and only its matrix was read");
}

TEST_F(TransformTest, OneConventionForTurningAndLooking) {
  auto* t = qm::Entity::Create("view")->transform();
  t->SetLocalEulerAngles({10, 0, 0});  // positive x pitches down
  EXPECT_LT(t->forward().y, -0.17f);
  t->SetLocalEulerAngles({0, 90, 0});  // positive y turns right
  ExpectNearVec(t->forward(), {1, 0, 0});
  ExpectNearVec(t->up(), {0, 1, 0});
  t->SetLocalEulerAngles({0, 0, 0});
  t->SetPosition({1, 2, 3});
  t->LookAt({1, 2, -7});
  ExpectNearVec(t->forward(), {0, 0, -1});
  // Own axes turn with the object, world axes stay put.
  t->SetLocalEulerAngles({0, 90, 0});
  t->Rotate({30, 0, 0}, qm::Axes::Local);  // pitch about its own right axis (world -z)
  ExpectNearVec(t->forward(), {std::cos(30 * qm::Calc::Deg2Rad), -std::sin(30 * qm::Calc::Deg2Rad), 0});
  t->SetLocalEulerAngles({0, 90, 0});
  t->Rotate({30, 0, 0}, qm::Axes::World);  // about world x: the forward axis (+x) stays
  ExpectNearVec(t->forward(), {1, 0, 0});
  ExpectNearVec(t->up(), {0, std::cos(30 * qm::Calc::Deg2Rad), std::sin(30 * qm::Calc::Deg2Rad)});
}

TEST_F(TransformTest, RectAnchorsFollowTheParentSize) {
  auto* canvas = qm::Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  Step();
  qm::Rect r = canvas->uiTransform()->worldRect();
  EXPECT_EQ(r, qm::Rect(0, 0, 1080, 1920));
  auto* board = qm::Entity::CreateUI("board", canvas->transform())->uiTransform();
  board->SetSize({650, 400});
  auto* corner = qm::Entity::CreateUI("corner", board->transform())->uiTransform();
  corner->SetAnchors({1, 1});  // pinned to the board's upper right
  corner->SetSize({10, 10});
  ExpectNearVec(corner->position(), {540 + 325, 960 + 200, 0});
  board->SetSize({1150, 400});
  ExpectNearVec(corner->position(), {540 + 575, 960 + 200, 0});
  corner->SetPosition({100, 100, 0});
  ExpectNearVec(corner->position(), {100, 100, 0});
}

TEST_F(TransformTest, GridLayoutPlacesChildrenRowByRowInTheNextFrame) {
  auto* canvas = qm::Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  auto* board = qm::Entity::CreateUI("board", canvas->transform());
  board->uiTransform()->SetSize({650, 650});
  auto* grid = board->Add<qm::GridLayout>();
  grid->cellSize = {200, 200};
  grid->spacing = {25, 25};
  grid->childAlign = qm::Align::Top;
  std::vector<qm::UiTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(qm::Entity::CreateUI(std::to_string(i), board->transform())->uiTransform());
  Step();
  // Three per row in 650 units: 0 1 2 on the first row, 3 below 0.
  EXPECT_NEAR(cells[0]->position().x, 540 - 225, 1e-3f);
  EXPECT_NEAR(cells[1]->position().x, 540, 1e-3f);
  EXPECT_NEAR(cells[3]->position().x, cells[0]->position().x, 1e-3f);
  EXPECT_NEAR(cells[0]->position().y - cells[3]->position().y, 225, 1e-3f);
  EXPECT_NEAR(cells[0]->position().y, 960 + 325 - 100, 1e-3f);
}

}  // namespace
