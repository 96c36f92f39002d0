/*
 * Carries seated bandits along a chain of tweens and releases them over two drop points. Start
 * seats the bandits and begins the first leg, and the legs hand over to each other through
 * completion callbacks until FinalLeg sets isCreat. Update answers that flag: the first time it
 * arms the bandits, then Deploy sends some out and the hover begins. Later deaths come in through
 * ControlCreat, which either sets isCreat again for one more bandit or, after the last death,
 * stops the hover and flies the aircraft away.
 */
#include "enemies/EnemyPlane.h"

#include "enemies/EnemyManager.h"
#include "enemies/PlaneEnemy.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "platform/world/Collider.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

namespace {

constexpr float kApproach = 3, kTurn1 = 3, kLevelOff = 1, kFinal = 4, kExit = 3, kClimb = 8, kClimbHeight = 200;
constexpr int kSeatedLayer = 16, kArmedLayer = 11;
constexpr const char* kTemplates[] = {"头套匪", "头套迷彩匪", "墨镜匪", "防毒面具匪"};

PointManager* PlaneMarker(const qm::Handle<qm::Entity>& e) { return e ? e->Get<PointManager>() : nullptr; }

}  // namespace

// Rows follow the field order of Legs. In each row turn2Time plus the 1 s level-off stays below
// diveTime (Level3: 5 + 1 < 6.2), so the level-off has ended before FinalLeg sets its angles; keep
// that when changing a time.
EnemyPlane::Legs EnemyPlane::LegsOf(const std::string& s) {
  using V = qm::Vec3;
  if (s == "Level1") return {V(22, 204, 7.5f), V(38, 204, 0), 3, 6, V(18, 204, 0), 0, V(-16.9f, 16, 0), true};
  if (s == "Level2") return {V(22, 176.6f, -7.5f), V(40, 176.6f, -7.5f), 4, 6.2f, V(18, 176.6f, -7.5f), 0, V(-14.8f, -10.6f, 0), true};
  if (s == "Level3") return {V(45, 180, 0), V(38, 180, 0), 5, 6.2f, V(18, 180, 0), 0, V(-20.69f, 0.78f, 0), true};
  if (s == "Level4") return {V(22, 187, 0), V(40, 187, 0), 3, 6, V(18, 187, 0), 0, V(-20.69f, 0.78f, 0), true};
  if (s == "Level5") return {V(22, 182, 0), V(35, 182, 0), 4, 6, V(18, 182, 0), 2, V(-14.8f, 0, 0), true};
  if (s == "Level6") return {V(22, 192, 0), V(38, 192, 0), 4, 6, V(18, 192, 0), 2, V(-20, 4.3f, 0), true};
  if (s == "Level7") return {V(36, 189, 0), V(38, 189, 0), 4.5f, 6, V(18, 189, 0), 0, V(-27.49f, 8.25f, 0), true};
  if (s == "Level8") return {V(22, 199, 0), V(45, 190, 0), 4.5f, 6, V(18, 190, 0), 0, V(-27.56f, 7.85f, 0), true};
  if (s == "Level9") return {V(22, 190, 0), V(22, 181, 0), 4, 6, V(18, 181, 0), 0, V(-15.54f, 5.1f, 0), true};
  if (s == "Level10") return {V(22, 181, 0), V(45, 181, 0), 4, 6, V(18, 181, 0), 2, V(-22.9f, 5.1f, 0), true};
  if (s == "5") return {V(22, 190, 0), V(45, 190, 0), 4, 6, V(18, 190, 0), 2, V(-16, -3, 2.3f), true};
  if (s == "4") return {V(22, 182, 0), V(45, 182, 0), 4, 6, V(18, 181, 0), 2, V(-16.7f, -3, 2.3f), true};
  if (s == "1" || s == "2" || s == "3") return {V(22, 182, 0), V(45, 182, 0), 4, 6, V(18, 181, 0), 2, V(-16.9f, 1, 0), true};
  // Other scenes have no final leg of their own: they fly the common one, so the carried
  // bandits still land and the level stays winnable.
  return {V(22, 182, 0), V(45, 182, 0), 4, 6, V(18, 181, 0), 2, V(-16.9f, 1, 0), false};
}

std::string EnemyPlane::MissingFor(int count) const {
  if (static_cast<int>(StartPosList.size()) < count) return "fewer seats than " + std::to_string(count);
  if (!PlaneMarker(TargetPos1) || !PlaneMarker(TargetPos2)) return "a drop point without its marker";
  if (!PlaneTargetPos0 || !PlaneTargetPos1 || !PlaneTargetPos2 || !PlaneTargetPos3) return "a path point";
  return {};
}

void EnemyPlane::OnDestroy() {
  // A newer aircraft may already have taken instance in OnCreate, so this one clears it only while
  // it is still its own.
  if (instance.get() == this) instance = nullptr;
}

int EnemyPlane::Count() const {
  const EnemyManager* d = EnemyManager::GetInstance();
  return d ? d->PlaneEnemyCount : 0;
}

void EnemyPlane::Start() {
  const qm::Scene* scene = entity()->scene();
  legs_ = LegsOf(scene ? scene->name() : std::string());
  // The hover swings around the end point of the final leg, so the bobbing starts where the flight
  // stops.
  oldPos = PlaneTargetPos2->position();
  // The handle reads null once the aircraft is gone, so a late tween callback does nothing.
  qm::Handle<EnemyPlane> self(this);
  qm::TweenMove(transform(), PlaneTargetPos0->position(), kApproach).WhenDone([self] {
    if (self) self->TurnToPlaneTargetPos1();
  });
  for (int i = 0; i < Count(); ++i) CreatEnemy(i);
}

void EnemyPlane::CreatEnemy(int index) {
  qm::Entity* host = ObjectPool::Instance()->GetObj(kTemplates[qm::Random::Range(0, 4)]);
  if (!host || static_cast<size_t>(index) >= StartPosList.size()) return;
  qm::Transform* t = host->transform();
  t->SetParent(StartPosList[static_cast<size_t>(index)].get(), false);
  t->SetLocalPosition({});
  t->SetLocalRotation(qm::Quat());
  t->SetLocalScale({1, 1, 1});
  if (qm::Transform* skin = t->Find("SKIN")) {
    skin->SetLocalPosition({});
    // The agent stays off during the ride so that it cannot steer a body hanging under the
    // aircraft.
    if (auto* agent = skin->entity()->Get<qm::NavAgent>()) agent->SetEnabled(false);
    if (auto* anim = skin->entity()->Get<qm::MotionPlayer>()) anim->SetGraph("EnemyPrefab/Animator/PlaneEnemy");
  }
  SetCollider(kSeatedLayer);
  // Appending in call order lets SeatBandit use the seat number as the index into EnemyList.
  EnemyList.emplace_back(host);
}

void EnemyPlane::SetCollider(int isShow) {
  for (qm::Collider* c : GetAllInTree<qm::Collider>(true))
    if (c->entity()->name != "Cube") c->entity()->layer = isShow;
}

void EnemyPlane::TurnToPlaneTargetPos1() {
  qm::Handle<EnemyPlane> self(this);
  qm::TweenLocalRotate(transform(), legs_.turn1, kTurn1).WhenDone([self] {
    if (self) self->ToMoveTargetPos1();
  });
}

void EnemyPlane::ToMoveTargetPos1() {
  qm::Handle<EnemyPlane> self(this);
  // Turn and dive run side by side, one on rotation and one on position. On Level1 the turn ends
  // after 3 s and the level-off after 4 s, while the dive takes 6 s and alone leads on to the
  // final leg.
  qm::TweenLocalRotate(transform(), legs_.turn2, legs_.turn2Time).WhenDone([self] {
    if (self) self->PingFei();
  });
  qm::TweenMove(transform(), PlaneTargetPos1->position(), legs_.diveTime).Easing(qm::Ease::InSine).WhenDone([self] {
    if (self) self->TurnToPlaneTargetPos2();
  });
}

void EnemyPlane::PingFei() { qm::TweenLocalRotate(transform(), legs_.levelOff, kLevelOff); }

void EnemyPlane::TurnToPlaneTargetPos2() {
  if (legs_.finalDelay > 0) StartRoutine(DelayToPos2());
  else FinalLeg();
}

qm::Routine EnemyPlane::DelayToPos2() {
  co_await qm::WaitSeconds(legs_.finalDelay);
  FinalLeg();
}

void EnemyPlane::FinalLeg() {
  transform()->SetLocalEulerAngles(legs_.finalAngles);
  qm::Handle<EnemyPlane> self(this);
  qm::TweenMove(transform(), PlaneTargetPos2->position(), kFinal).WhenDone([self] {
    if (self) self->isCreat = true;
  });
}

void EnemyPlane::Update() {
  if (isCreat) {
    // PlaneEnemy is added once, at the first arrival; later deaths set isCreat again and must not
    // add a second one. Until then SeatBandit finds nobody to send.
    if (!isChangeLayer) {
      isChangeLayer = true;
      for (const auto& host : EnemyList)
        if (host)
          if (qm::Transform* skin = host->transform()->Find("SKIN")) skin->entity()->Add<PlaneEnemy>();
      SetCollider(kArmedLayer);
    }
    isFuDong = true;
    Deploy();
    isCreat = false;
  }
  if (isFuDong) {
    // The angle advances per update, not per second: at 0.03 a full bob takes about 209 updates.
    radian += perRadian;
    transform()->SetPosition(oldPos + qm::Vec3(0, std::sin(radian) * radius, 0));
  }
}

PlaneEnemy* EnemyPlane::SeatBandit(size_t seat) const {
  if (seat >= EnemyList.size() || !EnemyList[seat]) return nullptr;
  qm::Transform* skin = EnemyList[seat]->transform()->Find("SKIN");
  PlaneEnemy* b = skin ? skin->entity()->Get<PlaneEnemy>() : nullptr;
  return b && b->state != EnemyBase::EnemyState::Die && !b->IsDie && !b->sent() ? b : nullptr;
}

PlaneEnemy* EnemyPlane::Unsent() const {
  for (size_t i = 0; i < EnemyList.size(); ++i)
    if (PlaneEnemy* b = SeatBandit(i)) return b;
  return nullptr;
}

bool EnemyPlane::SendTo(PlaneEnemy* b, const qm::Handle<qm::Entity>& point) {
  if (!b) return false;
  b->MoveStart(point);
  return true;
}

void EnemyPlane::Deploy() {
  if (CreatCount == 2) {
    // Seat 0 to the first drop point, seat 1 to the second, each when it is still there.
    SendTo(SeatBandit(0), TargetPos1);
    SendTo(SeatBandit(1), TargetPos2);
    return;
  }
  // Later rounds send a single bandit, to the first drop point whose marker is empty.
  for (const auto* point : {&TargetPos1, &TargetPos2}) {
    PointManager* marker = PlaneMarker(*point);
    if (marker && marker->IsEmptyPoint) {
      SendTo(Unsent(), *point);
      return;
    }
  }
}

// With four carried bandits TotalCreatCount starts at 2 for the first pair. Deaths 1 and 2 raise
// it to 3 and 4 and call out one bandit each; at death 3 none is left and 3 does not match 4;
// death 4 matches and the aircraft leaves.
void EnemyPlane::ControlCreat(int index) {
  if (Count() - TotalCreatCount > 0) {
    CreatCount = 1;
    TotalCreatCount += 1;
    isCreat = true;
    return;
  }
  if (index != TotalCreatCount) return;
  // Update would otherwise write the hover position over the exit tween.
  isFuDong = false;
  const qm::Scene* scene = entity()->scene();
  // Level9 has no exit leg; the aircraft climbs straight from its hover.
  if (scene && scene->name() == "Level9") {
    FeiZou();
    return;
  }
  qm::Handle<EnemyPlane> self(this);
  qm::TweenMove(transform(), PlaneTargetPos3->position(), kExit).WhenDone([self] {
    if (self) self->FeiZou();
  });
}

void EnemyPlane::FeiZou() {
  qm::Handle<EnemyPlane> self(this);
  qm::TweenLocalMoveY(transform(), transform()->localPosition().y + kClimbHeight, kClimb).WhenDone([self] {
    if (self) self->entity()->SetShown(false);
  });
}
