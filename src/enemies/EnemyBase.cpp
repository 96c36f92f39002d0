/*
 * Carries a bandit from start-up to its return to the pool. BaseStartUp gathers the parts, sounds,
 * targets and hit points; Update then steps the bar and runs the handler of the current state,
 * with zero hit points overriding that state. HitSequence lowers `hp` and, on the killing hit,
 * runs the base Hit and SetDieState, which feed the streak, the HUD and the director's death
 * count. DiePose starts the routine that sinks the body and recycles its host. `IsDie` and
 * `isOnce2` keep one death from being counted twice.
 */
#include "enemies/EnemyBase.h"

#include <cmath>

#include "battle/KillStreak.h"
#include "battle/UIManager.h"
#include "enemies/EnemyHp.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "framework/GetAssetData.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/Engine.h"
#include "platform/core/InstanceList.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/NavAgent.h"

using qm::Entity;
using qm::Handle;

namespace {

constexpr float kSinkDepth = 3;
constexpr float kSinkTime = 3;

qm::Camera* MainCamera() { return qm::Camera::main(); }

// Built on first use, so the list exists before the first bandit adds itself.
qm::InstanceList<EnemyBase>& Made() {
  static qm::InstanceList<EnemyBase> list;
  return list;
}

}  // namespace

EnemyBase::EnemyBase() { Made().Add(this); }
EnemyBase::~EnemyBase() { Made().Remove(this); }

std::vector<EnemyBase*> EnemyBase::InScene() {
  std::vector<EnemyBase*> out;
  for (EnemyBase* b : Made().items())
    if (b && b->enabledAndShown()) out.push_back(b);
  return out;
}

void EnemyBase::OnCreate() {
  hp = maxhp = 100;
  mtimeSpan = 2;
  isOnce2 = true;
  isOutView.clear();
  FindBar(*transform());
}

void EnemyBase::OnDestroy() {}

EnemyObj* EnemyBase::Refs() const { return Get<EnemyObj>(); }

// `index` moves on even when the claim fails, so repeated calls walk round the points: with 3
// points, 2 leads to 0, and a start of -1 also leads to 0. The marker is taken before the walk
// begins, so no other bandit can claim the same point on the way.
bool EnemyBase::ClaimNext(const std::vector<Handle<Entity>>& points, int& index, float speed) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return false;
  index = index + 1 < n ? index + 1 : 0;
  const Handle<Entity>& point = points[static_cast<size_t>(index)];
  PointManager* marker = point ? point->Get<PointManager>() : nullptr;
  if (!marker || !marker->IsEmptyPoint) return false;
  marker->IsEmptyPoint = false;
  if (Agent) {
    Agent->speed = speed;
    Agent->WalkTo(marker->transform()->position());
  }
  state = EnemyState::Move;
  return true;
}

// At exactly 4 units, or from 8 units on, the agent keeps the speed it has.
void EnemyBase::SlowOnApproach(qm::Vec3 target) {
  if (!Agent || !Agent->enabled()) return;
  const float d = (target - transform()->position()).magnitude();
  if (d > 4 && d < 8 && Agent->speed != 6) Agent->speed = 6;
  else if (d < 4 && Agent->speed != 3) Agent->speed = 3;
}

void EnemyBase::ShowWeapon(const std::string& weapon, const char* label, const char* icon) {
  if (Host() && entity()->shownSelf()) {
    const int n = Host()->childCount();
    // The loop stops one short of the end to leave the last child, the body, untouched.
    for (int i = 0; i + 1 < n; ++i) {
      Entity* child = Host()->GetChild(i)->entity();
      child->SetShown(child->name == weapon);
    }
  }
  EnemyObj* refs = Refs();
  if (!refs) return;
  if (refs->EnemyName) refs->EnemyName->text = label;
  if (refs->EnemyIcon) {
    refs->EnemyIcon->sprite = qm::Assets::LoadSprite(icon);
    refs->EnemyIcon->SizeToSprite();
  }
}

void EnemyBase::BaseStartUp() {
  const SaveDataCom& save = SaveDataCom::Instance();
  // Without this flag the state is left as it was; a fresh bandit stays in Null, for which Update
  // runs no handler.
  if (save.HaveComputeEnterGame) state = EnemyState::Wait;
  IsDie = false;
  EnemyObj* refs = Refs();
  if (refs) Agent = refs->Agent;
  const qm::Scene* scene = entity()->scene();
  // Outside "Level0" the host and the body are put at their parents' origins, which clears a pose
  // left from earlier use. In "Level0" they keep their placed positions.
  if (!scene || scene->name() != "Level0") {
    if (Host()) {
      Host()->SetLocalPosition({});
      Host()->SetLocalEulerAngles({});
    }
    transform()->SetLocalPosition({});
    transform()->SetLocalEulerAngles({});
  }
  if (Agent) {
    Agent->SetEnabled(true);
    Agent->turnsBody = true;
  }
  Player = Entity::Find("Game/Player");
  if (Player) PlayerAudioSouce = Player->Get<qm::SoundPlayer>();
  // Comes after the position reset because TakeBar measures the camera distance from where the
  // body now stands.
  TakeBarAndHitPoints();
  TakeSounds();
  TakeTargets();
}

void EnemyBase::TakeSounds() {
  const EnemyObj* refs = Refs();
  if (!refs) return;
  EnemyAudioSouce = refs->EnemyAudioSouce;
  Die1 = refs->Die1Sound;
  Die2 = refs->Die2Sound;
  Die3 = refs->Die3Sound;
  AKSound = refs->AKSound;
  HandGunSound = refs->HandGunSound;
  KniefSound = refs->KniefSound;
}

void EnemyBase::TakeBarAndHitPoints() {
  EnemyAnimator = Get<qm::MotionPlayer>();
  TakeBar(*transform());
  // Replaces the 100 set in OnCreate; both values start equal, so the bar starts full.
  hp = maxhp = GetEnemyHp();
}

void EnemyBase::TakeTargets() {
  if (EnemyManager* director = EnemyManager::GetInstance()) FirePointParent = director->FirePointParent;
  if (qm::Camera* cam = MainCamera()) TargetPoint = cam->transform();
}

float EnemyBase::GetEnemyHp() const {
  const GetAssetData* data = GetAssetData::Instance.get();
  return EnemyHp::ForLevel(SaveDataCom::Instance().NowLevel,
                           data && data->levelAndEnemyGradePool ? &*data->levelAndEnemyGradePool : nullptr,
                           data && data->enemyGradeAndHpPool ? &*data->enemyGradeAndHpPool : nullptr);
}

void EnemyBase::Update() {
  StepBar(hp, maxhp);
  if (!isOnce) OutOfViewStep(transform()->position());
  // Tested before the switch so that a bandit without hit points cannot go on moving or firing,
  // whatever state was set last. DieUpdate runs again on later frames while the body exists, so an
  // override must guard its one-time work.
  if (hp <= 0) {
    state = EnemyState::Die;
    DieUpdate();
    return;
  }
  switch (state) {
    case EnemyState::Wait: WaitUpdate(); break;
    case EnemyState::Move:
      ShowCanvas(true);
      MoveUpdate();
      break;
    case EnemyState::Die: DieUpdate(); break;
    case EnemyState::Attack: AttackUpdate(); break;
    default: break;
  }
}

// Further hits on a dying bandit still lower `hp` and show the bar, but `IsDie` makes them return
// false. With 30 hit points and two hits of 20, the first leaves 10 and returns false, the second
// leaves -10 and returns true.
bool EnemyBase::HitSequence(float attack, int type, bool showNumber) {
  hp -= attack;
  ShowBarHit();
  if (showNumber) HitEffectText(attack, type == 0, 0.2f);
  if (hp > 0 || IsDie) return false;
  state = EnemyState::Die;
  if (EnemyAnimator) EnemyAnimator->Raise("ToDie");
  // The qualified call runs the base bookkeeping directly. A virtual call would enter the kind's
  // own override again, and one that runs this sequence would do so in the middle of its kill.
  // Types other than 0 become 1, so just a headshot counts as one.
  EnemyBase::Hit(0, type == 0 ? 0 : 1, false);
  SetDieState(type);
  return true;
}

// Ignores the damage, which HitSequence has already taken off. Setting `IsDie` here is what stops
// a second kill.
void EnemyBase::Hit(float, int type, bool) {
  // The kill streak of the player's weapon controller.
  KillStreak* streak = Player ? Player->Get<KillStreak>() : nullptr;
  if (type == 0) {
    if (UIManager* hud = UIManager::GetInstance()) hud->isBaoTou = true;
    if (streak) streak->AddBaoTouCount();
  }
  ShowCanvas(false);
  SaveDataCom::Instance().KillZombieNum += 1;
  if (streak) streak->ReportKill();
  IsDie = true;
  SetCollider(0);
}

void EnemyBase::SetCollider(int isShow) {
  for (qm::Collider* c : GetAllInTree<qm::Collider>(true)) c->entity()->layer = isShow;
}

// 0 selects the headshot death, 1 the plain one and any other value the blast. `isOnce2` lets the
// body run once per bandit: the director ends the battle when its death count equals the total, so
// a double count would upset that comparison.
void EnemyBase::SetDieState(int i) {
  if (!isOnce2) return;
  DieState = i == 0 ? DieType::HeadDie : i == 1 ? DieType::IdelDie : DieType::BoomDie;
  // Raised before the HUD text is updated, so a tally read from the director includes this kill.
  if (EnemyManager* director = EnemyManager::GetInstance()) director->DieEnemyCount += 1;
  if (UIManager* hud = UIManager::GetInstance()) hud->UpdateTextNum();
  isOnce2 = false;
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.MuteEffect) {
    if (!PlayerAudioSouce && Player) PlayerAudioSouce = Player->Get<qm::SoundPlayer>();
    const int r = qm::Random::Range(0, 3);
    // The cry plays on the player's sound source, not on the bandit's.
    if (PlayerAudioSouce) PlayerAudioSouce->PlayOnce(r == 0 ? Die1 : r == 1 ? Die2 : Die3);
  }
  // Task 1 counts any kill; task 8 counts it only while the selected gun is the task's gun.
  if (save.RankTaskID == 1 || (save.RankTaskID == 8 && save.TaskGun == save.SelectGun)) save.RankTaskNowNum += 1;
}

// A type other than the two named here plays the clip that is already set.
void EnemyBase::PlaySound(const std::string& type) {
  if (SaveDataCom::Instance().MuteEffect || !EnemyAudioSouce) return;
  if (type == "AKEnemy") {
    EnemyAudioSouce->clip = AKSound;
    EnemyAudioSouce->volume = 1;
  } else if (type == "HandGunEnemy") {
    EnemyAudioSouce->clip = HandGunSound;
    EnemyAudioSouce->volume = 1;
  }
  EnemyAudioSouce->PlayOnce(EnemyAudioSouce->clip);
}

void EnemyBase::PlayHitAnimator(float index) {
  if (!EnemyAnimator) return;
  EnemyAnimator->SetNumber("Hit", index);
  EnemyAnimator->PlayState("Hit1", 0);
}

void EnemyBase::DiePose(bool randomIdle, int rankTaskId, float delay) {
  float pose = 0.5f;
  if (DieState == DieType::HeadDie) pose = 0;
  else if (DieState == DieType::BoomDie) pose = 1;
  else if (randomIdle) {
    // Repeats act as weights: 0.5 has one chance in seven, while 1.5, 3 and 3.5 have two each.
    static constexpr float kPoses[] = {0.5f, 1.5f, 1.5f, 3, 3, 3.5f, 3.5f};
    pose = kPoses[qm::Random::Range(0, 7)];
  }
  if (EnemyAnimator) EnemyAnimator->SetNumber("DiePos", pose);
  StartRoutine(DieRoutine(rankTaskId, delay));
}

qm::Routine EnemyBase::DieRoutine(int rankTaskId, float delay) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Counted before the wait, so the task gains the kill even if the routine is cut short later.
  if (save.RankTaskID == rankTaskId) save.RankTaskNowNum += 1;
  co_await qm::WaitSeconds(delay);
  qm::Transform* skin = transform();
  const qm::Vec3 from = skin->localPosition();
  // The tween's callback may run after this bandit is gone, so it holds a handle and tests it.
  qm::Handle<EnemyBase> self(this);
  qm::TweenLocalMoveY(skin, from.y - kSinkDepth, kSinkTime).WhenDone([self] {
    if (!self) return;
    // The sunk body goes back to its host's origin before the host is pooled, or the next bandit
    // would begin underground. The behaviour itself is then destroyed, because Equip adds a fresh
    // one at the next spawn.
    self->transform()->SetLocalPosition({});
    if (qm::Transform* host = self->Host()) ObjectPool::Instance()->RecycleObj(host->entity());
    qm::Destroy(self.get());
  });
}
