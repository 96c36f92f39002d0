/*
 * Exercises two object pools and the component that hands effects back. The compound pool keeps
 * its copies in a cache by key, treats a hidden copy as free and hides copies itself when their
 * time is up. The battle pool builds from templates under "Prefabs/" and gets copies back through
 * RecycleObj, which RecyclePool brings about once an effect's particles have stopped. Pointer
 * equality shows whether a copy was reused or newly made.
 */
#include <string>

#include "framework/CompoundObjectPool.h"
#include "framework/ObjectPool.h"
#include "framework/RecyclePool.h"
#include "platform/Engine.h"
#include "support/EngineFixture.h"

namespace {

using qm::Entity;

// The key is passed to the pool separately, so one template can serve several keys.
qm::Template Effect() {
  return qm::Template{"Effects/Spark", [](qm::Transform* parent) { return Entity::Create("Spark", parent); }};
}

class CompoundPoolTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pool = CompoundInterface::ObjectPool::Instance();
  }
  CompoundInterface::ObjectPool* pool = nullptr;
};

TEST_F(CompoundPoolTest, CopiesAreCollectedAfterTheirTimeAndReusedFromTheFront) {
  Entity* a = pool->CreateObject("spark", Effect(), 2);
  // The first copy is still shown and therefore in use, so a second one is made.
  Entity* b = pool->CreateObject("spark", Effect(), 2);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name, "Spark(Clone)");
  EXPECT_EQ(a->transform()->parent(), nullptr);
  StepSeconds(1.9);
  EXPECT_TRUE(a->shownSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(a->shownSelf());
  EXPECT_FALSE(b->shownSelf());
  Entity* again = pool->CreateObject("spark", Effect(), 2);
  // Both copies are free, and the search from the front finds the older one.
  EXPECT_EQ(again, a);
  EXPECT_FALSE(again->shownSelf());  // handed out as it was; the caller activates it
  EXPECT_EQ(pool->cache["spark"].size(), 2u);
}

TEST_F(CompoundPoolTest, TimeZeroInTheParentFormIsNeverCollected) {
  auto* parent = Entity::Create("Audio");
  Entity* a = pool->CreateObject("music", Effect(), parent->transform(), 0);
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  StepSeconds(30);
  EXPECT_TRUE(a->shownSelf());
  // Still shown after 30 s, so a new copy has to be made; once hidden by hand the first one is
  // given out again.
  EXPECT_NE(pool->CreateObject("music", Effect(), parent->transform(), 0), a);
  a->SetShown(false);
  EXPECT_EQ(pool->CreateObject("music", Effect(), parent->transform(), 0), a);
}

// The first hand-out would end at 1.0 s, but the copy is handed out again at 0.5 s and is due at
// 1.5 s. It must be shown at 1.1 s and hidden at 1.6 s, so the older timer may not act on it.
TEST_F(CompoundPoolTest, AnEarlierCollectDoesNotTakeACopyHandedOutAgain) {
  Entity* a = pool->CreateObject("spark", Effect(), 1);
  StepSeconds(0.5);
  a->SetShown(false);  // the caller is done early
  ASSERT_EQ(pool->CreateObject("spark", Effect(), 1), a);
  a->SetShown(true);
  StepSeconds(0.6);  // the first hand-out's time is over
  EXPECT_TRUE(a->shownSelf());
  StepSeconds(0.5);
  EXPECT_FALSE(a->shownSelf());
}

TEST_F(CompoundPoolTest, ThePlacingFormMovesAndActivatesTheCopy) {
  Entity* a = pool->CreateObject("spark", Effect(), qm::Vec3(1, 2, 3), qm::Quat::identity());
  EXPECT_TRUE(a->shownSelf());
  EXPECT_EQ(pool->i, 1);
  a->SetShown(false);
  Entity* b = pool->CreateObject("spark", Effect(), qm::Vec3(4, 5, 6), qm::Quat::identity());
  EXPECT_EQ(b, a);
  EXPECT_TRUE(b->shownSelf());
  EXPECT_EQ(b->transform()->position(), qm::Vec3(4, 5, 6));
  EXPECT_EQ(pool->i, 1);
  // This form takes no time, and the copy is not collected.
  StepSeconds(5);
  EXPECT_TRUE(b->shownSelf());
}

TEST_F(CompoundPoolTest, ClearAllDestroysEveryCopyOfEveryKey) {
  qm::Handle<Entity> a = pool->CreateObject("a", Effect(), 5);
  qm::Handle<Entity> b = pool->CreateObject("b", Effect(), 5);
  // A key that was never used is accepted.
  pool->Clear("none");
  pool->ClearAll();
  EXPECT_TRUE(pool->cache.empty());
  // The cache is empty at once, but the handles are checked after a frame, when the copies are
  // really gone.
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_NE(pool->CreateObject("a", Effect(), 5), nullptr);
}

TEST_F(CompoundPoolTest, ThePoolOutlivesASceneAndForgetsTheCopiesThatDidNot) {
  engine->RegisterScene("other", [] {});
  qm::Handle<Entity> a = pool->CreateObject("spark", Effect(), 0.5f);
  StepSeconds(1);
  // The copy is free at this point, so only the scene change can keep it from being reused.
  ASSERT_FALSE(a->shownSelf());
  qm::SceneLoader::LoadScene("other");
  Step();
  EXPECT_EQ(CompoundInterface::ObjectPool::Instance(), pool);
  EXPECT_FALSE(a);
  Entity* fresh = pool->CreateObject("spark", Effect(), 0.5f);
  ASSERT_NE(fresh, nullptr);
  // One and not two: the entry of the destroyed copy was removed from the cache.
  EXPECT_EQ(pool->cache["spark"].size(), 1u);
}

class BattlePoolTest : public qmtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The name, the root offset and the SKIN offset all differ from what the pool sets, so the
    // tests can tell which of them it changes.
    qm::Assets::RegisterTemplate("Prefabs/bullet2", [](qm::Transform* parent) {
      auto* go = Entity::Create("bulletModel", parent);
      auto* skin = Entity::Create("SKIN", go->transform());
      skin->transform()->SetLocalPosition({0, 5, 0});
      go->transform()->SetLocalPosition({7, 0, 0});
      return go;
    });
  }
};

TEST_F(BattlePoolTest, MakesNamedCopiesAndReusesRecycledOnesOnce) {
  ObjectPool* pool = ObjectPool::Instance();
  EXPECT_EQ(pool->entity()->name, "MyObjectPool");
  Entity* a = pool->GetObj("bullet2");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name, "bullet2");
  pool->RecycleObj(a);
  pool->RecycleObj(a);  // handed back twice: filed once
  EXPECT_FALSE(a->shownSelf());
  EXPECT_EQ(pool->GetObj("bullet2"), a);
  EXPECT_TRUE(a->shownSelf());
  // Had the double return been filed twice, this call would hand out the same entity while it is
  // in use.
  EXPECT_NE(pool->GetObj("bullet2"), a);
}

TEST_F(BattlePoolTest, ThePlacingFormPutsTheCopyAndItsSkinAtTheSpot) {
  ObjectPool* pool = ObjectPool::Instance();
  auto* spot = Entity::Create("Point");
  spot->transform()->SetPosition({10, 0, 0});
  Entity* a = pool->GetObj("bullet2", spot->transform());
  EXPECT_EQ(a->transform()->parent(), spot->transform());
  EXPECT_EQ(a->transform()->localPosition(), qm::Vec3(7, 0, 0));  // a new copy keeps its own placement
  // Moves SKIN off zero so that the reset on reuse can be seen.
  a->transform()->Find("SKIN")->SetLocalPosition({1, 1, 1});
  pool->RecycleObj(a);
  auto* other = Entity::Create("Point2");
  EXPECT_EQ(pool->GetObj("bullet2", other->transform()), a);
  EXPECT_EQ(a->transform()->parent(), other->transform());
  // Unlike a new copy, a reused one has its own position and that of SKIN set to zero under the
  // new parent.
  EXPECT_EQ(a->transform()->localPosition(), qm::Vec3::zero());
  EXPECT_EQ(a->transform()->Find("SKIN")->localPosition(), qm::Vec3::zero());
  EXPECT_TRUE(a->shownSelf());
}

TEST_F(BattlePoolTest, AMissingTemplateGivesNothingAndSaysSo) {
  qm::Console::TakeNew();
  EXPECT_EQ(ObjectPool::Instance()->GetObj("nothing"), nullptr);
  auto lines = qm::Console::TakeNew();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("Prefabs/nothing"), std::string::npos);
}

TEST_F(BattlePoolTest, TheLastPoolCreatedIsUsedAndAGoneOneIsReplaced) {
  auto* first = Entity::Create("P1")->Add<ObjectPool>();
  auto* second = Entity::Create("P2")->Add<ObjectPool>();
  // The newest pool takes over as the instance.
  EXPECT_EQ(ObjectPool::Instance(), second);
  qm::Destroy(second->entity());
  qm::Destroy(first->entity());
  Step();
  EXPECT_EQ(ObjectPool::instance, nullptr);
  // With no pool left, the request makes a new host entity.
  EXPECT_EQ(ObjectPool::Instance()->entity()->name, "MyObjectPool");
}

TEST_F(BattlePoolTest, AnEffectWithoutParticleSystemsGoesBackInItsFirstFrame) {
  ObjectPool* pool = ObjectPool::Instance();
  Entity* hit = pool->GetObj("bullet2");
  hit->Add<RecyclePool>();
  EXPECT_TRUE(hit->shownSelf());
  // No particle system is running, so the first check already hands the entity back.
  Step();
  EXPECT_FALSE(hit->shownSelf());
  EXPECT_EQ(pool->GetObj("bullet2"), hit);
}

TEST_F(BattlePoolTest, AnEffectGoesBackWhenItsLastParticleSystemStops) {
  ObjectPool* pool = ObjectPool::Instance();
  Entity* hit = pool->GetObj("bullet2");
  auto* spark = Entity::Create("spark", hit->transform())->Add<qm::Particles>();
  spark->duration = 0.5f;
  // Started before RecyclePool is added, so its first check finds the system playing.
  spark->Play();
  hit->Add<RecyclePool>();
  StepSeconds(0.4);
  EXPECT_TRUE(hit->shownSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(hit->shownSelf());
}

}  // namespace
