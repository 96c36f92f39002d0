#include <algorithm>
#include <cmath>

#include "platform/world/Collisions.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using qm::Collider;
using qm::Vec3;
using CollisionsTest = qmtest::EngineTest;

void ExpectNearPoint(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// One shape per kind whose near surface lies 4 units along +z from the origin (centre at
// z = 5 for the solid ones; the ground and the mesh quad face the origin at z = 4).
Collider* MakeShape(Collider::Kind kind, qm::Transform* parent = nullptr) {
  auto* go = qm::Entity::Create("shape", parent);
  go->transform()->SetLocalPosition({0, 0, 5});
  switch (kind) {
    case Collider::Kind::Sphere: {
      auto* s = go->Add<qm::SphereShape>();
      s->radius = 1;
      return s;
    }
    case Collider::Kind::Capsule: {
      auto* c = go->Add<qm::CapsuleShape>();
      c->radius = 1;
      c->height = 4;
      return c;
    }
    case Collider::Kind::Box: {
      auto* b = go->Add<qm::BoxShape>();
      b->size = {2, 2, 2};
      return b;
    }
    case Collider::Kind::Ground:
      go->transform()->SetLocalPosition({0, 0, 4});
      go->transform()->SetLocalEulerAngles({-90, 0, 0});  // its up axis points back at the origin
      return go->Add<qm::GroundShape>();
    case Collider::Kind::Mesh: {
      go->transform()->SetLocalPosition({0, 0, 4});
      auto* m = go->Add<qm::MeshShape>();
      m->SetTriangles({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
      return m;
    }
  }
  return nullptr;
}

struct RayCase {
  const char* what;
  Collider::Kind kind;
  Vec3 origin;
  Vec3 direction;
  float maxDistance = qm::Collisions::kEndless;
  qm::LayerBits mask = qm::kAllLayers;
  bool trigger = false;
  bool zeroScale = false;
  float turnY = 0;  // degrees the shape is turned about y
  bool hits = false;
  float distance = 0;
  Vec3 normal{};
};

TEST_F(CollisionsTest, RayCastAgainstEachShape) {
  using K = Collider::Kind;
  const Vec3 fwd{0, 0, 1};
  const qm::LayerBits noEnemy = ~qm::Layers::Bit(11);
  const RayCase cases[] = {
      // what, kind, origin, direction, max distance, mask, trigger, zero scale, turn, hits, distance, normal
      {"sphere hit", K::Sphere, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 4, {0, 0, -1}},
      {"sphere grazing miss", K::Sphere, {1.01f, 0, 0}, fwd},
      {"sphere behind the ray", K::Sphere, {0, 0, 10}, fwd},
      {"sphere start inside", K::Sphere, {0, 0, 5}, fwd},
      {"sphere trigger", K::Sphere, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, true},
      {"sphere masked out", K::Sphere, {}, fwd, qm::Collisions::kEndless, noEnemy},
      {"sphere beyond reach", K::Sphere, {}, fwd, 3.99f},
      {"sphere just in reach", K::Sphere, {}, fwd, 4.01f, qm::kAllLayers, false, false, 0, true, 4, {0, 0, -1}},
      {"sphere zero scale", K::Sphere, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, true},
      {"capsule side", K::Capsule, {0, 0.5f, 0}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 4, {0, 0, -1}},
      {"capsule round end", K::Capsule, {0, -5, 5}, {0, 1, 0}, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 3, {0, -1, 0}},
      {"capsule past its end", K::Capsule, {0, 3.01f, 0}, fwd},
      {"capsule start inside", K::Capsule, {0, 1.5f, 5}, fwd},
      {"capsule trigger", K::Capsule, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, true},
      {"capsule masked out", K::Capsule, {}, fwd, qm::Collisions::kEndless, noEnemy},
      {"capsule beyond reach", K::Capsule, {}, fwd, 3.99f},
      {"capsule zero scale", K::Capsule, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, true},
      {"box face", K::Box, {0.9f, -0.9f, 0}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 4, {0, 0, -1}},
      {"box turned", K::Box, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, false, 30, true, 5 - 1 / std::cos(qm::Calc::PI / 6), {-0.5f, 0, -0.8660254f}},
      {"box side face", K::Box, {-5, 0, 5}, {1, 0, 0}, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 4, {-1, 0, 0}},
      {"box miss beside", K::Box, {1.01f, 0, 0}, fwd},
      {"box start inside", K::Box, {0, 0, 5}, fwd},
      {"box trigger", K::Box, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, true},
      {"box masked out", K::Box, {}, fwd, qm::Collisions::kEndless, noEnemy},
      {"box beyond reach", K::Box, {}, fwd, 3.99f},
      {"box zero scale", K::Box, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, true},
      {"ground slanted", K::Ground, {3, 0, 0}, {0.6f, 0, 0.8f}, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 5, {0, 0, -1}},
      {"ground parallel", K::Ground, {}, {1, 0, 0}},
      {"ground from below", K::Ground, {0, 0, 5}, {0, 0, -1}},
      {"ground trigger", K::Ground, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, true},
      {"ground masked out", K::Ground, {}, fwd, qm::Collisions::kEndless, noEnemy},
      {"ground beyond reach", K::Ground, {}, fwd, 3.99f},
      {"ground zero scale", K::Ground, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, true},
      {"mesh front", K::Mesh, {0.5f, 0.5f, 0}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 4, {0, 0, -1}},
      {"mesh back", K::Mesh, {-0.5f, 0.2f, 5}, {0, 0, -1}, qm::Collisions::kEndless, qm::kAllLayers, false, false, 0, true, 1, {0, 0, 1}},
      {"mesh miss outside the quad", K::Mesh, {1.2f, 0, 0}, fwd},
      {"mesh trigger", K::Mesh, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, true},
      {"mesh masked out", K::Mesh, {}, fwd, qm::Collisions::kEndless, noEnemy},
      {"mesh beyond reach", K::Mesh, {}, fwd, 3.99f},
      {"mesh zero scale", K::Mesh, {}, fwd, qm::Collisions::kEndless, qm::kAllLayers, false, true},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    Collider* shape = MakeShape(c.kind);
    shape->entity()->layer = 11;
    shape->isTrigger = c.trigger;
    if (c.zeroScale) shape->transform()->SetLocalScale({1, 0, 1});
    if (c.turnY != 0) shape->transform()->SetLocalEulerAngles({0, c.turnY, 0});
    auto hit = qm::Collisions::CastRay(qm::Ray(c.origin, c.direction), c.maxDistance, c.mask);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (c.hits) {
      EXPECT_EQ(hit->collider, shape);
      EXPECT_EQ(hit->entity(), shape->entity());
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
      ExpectNearPoint(hit->point, c.origin + c.direction.normalized() * c.distance);
      ExpectNearPoint(hit->normal, c.normal);
    }
    qm::Destroy(shape->entity());
    Step();
  }
}

TEST_F(CollisionsTest, RayCastTakesTheNearestLiveShape) {
  auto* farBox = MakeShape(Collider::Kind::Box);
  auto* nearSphere = MakeShape(Collider::Kind::Sphere);
  nearSphere->transform()->SetLocalPosition({0, 0, 2.5f});
  qm::Ray ray({}, {0, 0, 1});
  auto hit = qm::Collisions::CastRay(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, nearSphere);  // made second, but nearer
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);

  nearSphere->SetEnabled(false);
  EXPECT_EQ(qm::Collisions::CastRay(ray)->collider, farBox);
  nearSphere->SetEnabled(true);
  nearSphere->entity()->SetShown(false);
  EXPECT_EQ(qm::Collisions::CastRay(ray)->collider, farBox);

  // Scale from the parent: a sphere of radius 1 under a parent scaled 2 is 2 wide.
  auto* parent = qm::Entity::Create("big")->transform();
  parent->SetLocalScale({2, 2, 2});
  parent->SetLocalPosition({0, 10, 0});
  auto* scaled = MakeShape(Collider::Kind::Sphere, parent);
  scaled->transform()->SetLocalPosition({0, 0, 2});  // world centre (0, 10, 4)
  auto up = qm::Collisions::CastRay(qm::Ray({0, 10, 0}, {0, 0, 1}));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider, scaled);
  EXPECT_NEAR(up->distance, 2, 1e-4f);
  // Queries see changes made since the last one, in the same frame.
  static_cast<qm::SphereShape*>(scaled)->radius = 1.5f;
  scaled->Reshaped();
  EXPECT_NEAR(qm::Collisions::CastRay(qm::Ray({0, 10, 0}, {0, 0, 1}))->distance, 1, 1e-4f);
  parent->SetLocalPosition({0, 10, 3});
  EXPECT_NEAR(qm::Collisions::CastRay(qm::Ray({0, 10, 0}, {0, 0, 1}))->distance, 4, 1e-4f);
}

TEST_F(CollisionsTest, SphereOverlapListsTouchingShapesInCreationOrder) {
  auto at = [](Collider* c, Vec3 p) {
    c->transform()->SetLocalPosition(p);
    return c;
  };
  // Around a blast at the origin with radius 4.
  Collider* box = at(MakeShape(Collider::Kind::Box), {4.9f, 0, 0});        // face 3.9 away
  Collider* farSphere = at(MakeShape(Collider::Kind::Sphere), {0, 5.1f, 0});  // surface 4.1 away
  Collider* capsule = at(MakeShape(Collider::Kind::Capsule), {0, 5.9f, 0});  // lower end 3.9 away, centre 5.9
  Collider* trigger = at(MakeShape(Collider::Kind::Sphere), {0, 0, -2});
  trigger->isTrigger = true;
  Collider* enemy = at(MakeShape(Collider::Kind::Sphere), {-3, 0, 0});
  enemy->entity()->layer = 11;
  Collider* ground = at(MakeShape(Collider::Kind::Ground), {0, -3.5f, 0});
  ground->transform()->SetLocalEulerAngles({});
  Collider* mesh = at(MakeShape(Collider::Kind::Mesh), {0, 0, 9});  // quad 9 away
  (void)farSphere;
  (void)mesh;

  EXPECT_EQ(qm::Collisions::InSphere({}, 4), (std::vector<Collider*>{box, capsule, trigger, enemy, ground}));
  EXPECT_EQ(qm::Collisions::InSphere({}, 4, qm::Layers::Bit(11)), (std::vector<Collider*>{enemy}));
  box->transform()->SetLocalScale({0, 0, 0});
  capsule->SetEnabled(false);
  EXPECT_EQ(qm::Collisions::InSphere({}, 4), (std::vector<Collider*>{trigger, enemy, ground}));
}

// Turned and scaled shapes under a turned and scaled parent, their far points probed with
// tiny spheres: a probe on the surface touches the shape, so the box a query first looks
// at must reach every far point of the shape.
struct FarPointCase {
  const char* what;
  Collider::Kind kind;
  float parentScale;
  Vec3 ownScale{1, 1, 1};  // box
  int axis = 1;            // capsule
};

TEST_F(CollisionsTest, EveryFarPointOfAPlacedShapeIsFound) {
  using K = Collider::Kind;
  const FarPointCase cases[] = {
      {"box, scaled unevenly", K::Box, 1.5f, {2, 0.5f, 1.25f}},
      {"box, scaled evenly", K::Box, 0.75f},
      {"sphere", K::Sphere, 1.5f},
      {"capsule along x", K::Capsule, 1.5f, Vec3::one(), 0},
      {"capsule along y", K::Capsule, 1.5f, Vec3::one(), 1},
      {"capsule along z", K::Capsule, 0.75f, Vec3::one(), 2},
  };
  for (const FarPointCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto* parent = qm::Entity::Create("carrier")->transform();
    parent->SetLocalPosition({3, -1, 8});
    parent->SetLocalEulerAngles({20, 35, 10});
    parent->SetLocalScale(Vec3::one() * c.parentScale);
    auto* go = qm::Entity::Create("shape", parent);
    go->transform()->SetLocalPosition({0.5f, 1, -0.5f});
    go->transform()->SetLocalEulerAngles({15, -40, 65});
    go->transform()->SetLocalScale(c.ownScale);
    const Vec3 center{0.3f, -0.2f, 0.1f};
    std::vector<Vec3> farPoints;  // in the shape's local space, where not said otherwise
    const qm::Mat4& m = go->transform()->localToWorld();
    Collider* shape = nullptr;
    if (c.kind == K::Box) {
      auto* box = go->Add<qm::BoxShape>();
      box->size = {1, 2, 3};
      for (float x : {-0.5f, 0.5f})
        for (float y : {-1.0f, 1.0f})
          for (float z : {-1.5f, 1.5f}) farPoints.push_back(m.ApplyToPoint(center + Vec3(x, y, z)));
      shape = box;
    } else {
      // Round shapes scaled evenly: the world radius is the local one times the scale.
      const float scale = c.parentScale, radius = 0.4f;
      std::vector<Vec3> middles;
      if (c.kind == K::Sphere) {
        auto* ball = go->Add<qm::SphereShape>();
        ball->radius = radius;
        middles.push_back(m.ApplyToPoint(center));
        shape = ball;
      } else {
        auto* capsule = go->Add<qm::CapsuleShape>();
        capsule->radius = radius;
        capsule->height = 2;
        capsule->axis = c.axis;
        Vec3 end;
        (c.axis == 0 ? end.x : c.axis == 1 ? end.y : end.z) = 1 - radius;
        middles.push_back(m.ApplyToPoint(center + end));
        middles.push_back(m.ApplyToPoint(center - end));
        shape = capsule;
      }
      for (Vec3 mid : middles)
        for (Vec3 dir : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
          farPoints.push_back(mid + dir * (radius * scale));
    }
    shape->center = center;
    for (int frame = 0; frame < 2; ++frame) {  // as made, and kept into the next frame
      for (Vec3 p : farPoints) {
        auto touching = qm::Collisions::InSphere(p, 0.01f);
        EXPECT_NE(std::find(touching.begin(), touching.end(), shape), touching.end())
            << "frame " << frame << " at " << p.x << " " << p.y << " " << p.z;
      }
      Step();
    }
    qm::Destroy(parent->entity());
    Step();
  }
}

// A row of many small spheres, so queries go through a tree deep enough that its order is
// not the creation order. Sphere i sits at x = i, its near surface 4.5 along +z.
class KeptShapesTest : public CollisionsTest {
 protected:
  void SetUp() override {
    CollisionsTest::SetUp();
    for (int i = 0; i < 60; ++i) row.push_back(Sphere({static_cast<float>(i), 0, 5}));
    Step();
  }
  qm::SphereShape* Sphere(Vec3 at) {
    auto* go = qm::Entity::Create("ball");
    go->transform()->SetLocalPosition(at);
    auto* s = go->Add<qm::SphereShape>();
    s->radius = 0.5f;
    return s;
  }
  // What a ray along +z from (x, 0, 0) hits first.
  static Collider* HitAt(float x) {
    auto hit = qm::Collisions::CastRay(qm::Ray({x, 0, 0}, {0, 0, 1}));
    return hit ? hit->collider : nullptr;
  }
  std::vector<qm::SphereShape*> row;
};

TEST_F(KeptShapesTest, ShapesFollowTheirTransformsAcrossFrames) {
  for (int i : {0, 17, 59}) EXPECT_EQ(HitAt(static_cast<float>(i)), row[static_cast<size_t>(i)]);
  // A parent moved: its child follows in the same frame and in the next ones.
  auto* parent = qm::Entity::Create("carrier")->transform();
  row[17]->transform()->SetParent(parent);
  parent->SetLocalPosition({300, 0, 0});
  EXPECT_EQ(HitAt(317), row[17]);
  EXPECT_EQ(HitAt(17), nullptr);
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    parent->SetLocalPosition({300 + 10.0f * static_cast<float>(frame), 0, 0});
    EXPECT_EQ(HitAt(317 + 10.0f * static_cast<float>(frame)), row[17]) << frame;
  }
  // Moved back among the others.
  parent->SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(HitAt(17), row[17]);
  EXPECT_EQ(HitAt(16), row[16]);
}

TEST_F(KeptShapesTest, ScaledToZeroDisabledAndResizedShapesLeaveAndRejoin) {
  qm::SphereShape* s = row[30];
  s->transform()->SetLocalScale({0, 0, 0});
  EXPECT_EQ(HitAt(30), nullptr);
  Step();
  EXPECT_EQ(HitAt(30), nullptr);
  s->transform()->SetLocalScale({1, 1, 1});
  EXPECT_EQ(HitAt(30), s);  // back in the same frame

  s->SetEnabled(false);
  EXPECT_EQ(HitAt(30), nullptr);
  Step();
  s->SetEnabled(true);
  EXPECT_EQ(HitAt(30), s);

  // Grown without a word: seen from the next frame on, wide enough to meet a ray at 30.4
  // before its neighbour.
  s->radius = 1.5f;
  Step();
  auto hit = qm::Collisions::CastRay(qm::Ray({30.4f, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, s);
  EXPECT_NEAR(hit->distance, 5 - std::sqrt(1.5f * 1.5f - 0.4f * 0.4f), 1e-4f);
  // Shrunk and said so: seen at once.
  s->radius = 0.2f;
  s->Reshaped();
  EXPECT_EQ(HitAt(30.4f), nullptr);
  EXPECT_EQ(HitAt(30), s);
}

TEST_F(KeptShapesTest, TiesAndOverlapsKeepCreationOrder) {
  // A twin of sphere 40 made last: the ray meets both at one distance, the older wins.
  qm::SphereShape* twin = Sphere({40, 0, 5});
  EXPECT_EQ(HitAt(40), row[40]);
  qm::Destroy(row[40]->entity());
  Step();
  EXPECT_EQ(HitAt(40), twin);

  qm::SphereShape* early = Sphere({45, 0, 5});
  auto touching = qm::Collisions::InSphere({44.5f, 0, 5}, 1.2f);
  EXPECT_EQ(touching, (std::vector<Collider*>{row[43], row[44], row[45], row[46], early}));
}

}  // namespace
