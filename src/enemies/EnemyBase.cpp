#include "enemies/EnemyBase.h"

#include <cmath>

#include "battle/Sniper.h"
#include "battle/UIManager.h"
#include "enemies/EnemyHp.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyObj.h"
#include "framework/GetAssetData.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "framework/SaveDataCom.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/InstanceList.h"
#include "platform/MotionPlayer.h"
#include "platform/NavAgent.h"
#include "platform/WorldCanvas.h"

using qm::Entity;
using qm::Handle;

namespace {

constexpr float kSinkDepth = 3;
constexpr float kSinkTime = 3;
constexpr float kBarScale = 0.01f;

qm::Camera* MainCamera() { return qm::Camera::main(); }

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
    if (b && b->isActiveAndEnabled()) out.push_back(b);
  return out;
}

void EnemyBase::OnCreate() {
  hp = maxhp = 100;
  mtimeSpan = 2;
  isOnce2 = true;
  isOutView.clear();
  EnemyCanvas = transform()->Find("Bip001/Canvas");
}

void EnemyBase::OnDestroy() {}

EnemyObj* EnemyBase::Refs() const { return GetComponent<EnemyObj>(); }

bool EnemyBase::ClaimNext(const std::vector<Handle<Entity>>& points, int& index, float speed) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return false;
  index = index + 1 < n ? index + 1 : 0;
  const Handle<Entity>& point = points[static_cast<size_t>(index)];
  PointManager* marker = point ? point->GetComponent<PointManager>() : nullptr;
  if (!marker || !marker->IsEmptyPoint) return false;
  marker->IsEmptyPoint = false;
  if (Agent) {
    Agent->speed = speed;
    Agent->SetDestination(marker->transform()->position());
  }
  state = EnemyState::Move;
  return true;
}

void EnemyBase::SlowOnApproach(qm::Vec3 target) {
  if (!Agent || !Agent->enabled()) return;
  const float d = (target - transform()->position()).magnitude();
  if (d > 4 && d < 8 && Agent->speed != 6) Agent->speed = 6;
  else if (d < 4 && Agent->speed != 3) Agent->speed = 3;
}

void EnemyBase::ShowWeapon(const std::string& weapon, const char* label, const char* icon) {
  if (Host() && entity()->activeSelf()) {
    const int n = Host()->childCount();
    for (int i = 0; i + 1 < n; ++i) {
      Entity* child = Host()->GetChild(i)->entity();
      child->SetActive(child->name == weapon);
    }
  }
  EnemyObj* refs = Refs();
  if (!refs) return;
  if (refs->EnemyName) refs->EnemyName->text = label;
  if (refs->EnemyIcon) {
    refs->EnemyIcon->sprite = qm::Assets::LoadSprite(icon);
    refs->EnemyIcon->SetNativeSize();
  }
}

void EnemyBase::BaseStartUp() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.HaveComputeEnterGame) state = EnemyState::Wait;
  IsDie = false;
  EnemyObj* refs = Refs();
  if (refs) Agent = refs->Agent;
  const qm::Scene* scene = entity()->scene();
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
  if (Player) PlayerAudioSouce = Player->GetComponent<qm::AudioSource>();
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
  EnemyAnimator = GetComponent<qm::MotionPlayer>();
  if (EnemyCanvas) {
    if (qm::Transform* info = EnemyCanvas->Find("ZombieInfo")) info->entity()->SetActive(false);
    if (qm::Transform* s = EnemyCanvas->Find("ZombieInfo/background/Slider")) HPslider = s->entity()->GetComponent<qm::Slider>();
  }
  hp = maxhp = GetEnemyHp();
  qm::Camera* cam = MainCamera();
  distance = cam ? (transform()->position() - cam->transform()->position()).magnitude() : 1;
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
  qm::Camera* cam = MainCamera();
  if (EnemyCanvas && cam) {
    qm::Transform* canvas = EnemyCanvas.get();
    // The bar faces the camera so it reads upright.
    if (auto* world = canvas->entity()->GetComponent<qm::WorldCanvas>())
      world->FaceCamera();
    else
      canvas->LookAt(cam->transform()->position());
    if (SaveDataCom::Instance().XinShouLevel == 1) {
      const float now = (canvas->position() - cam->transform()->position()).magnitude();
      // A zero start distance (spawned on the camera) keeps the plain scale.
      const float ratio = distance > 0 ? now / distance : 1;
      const float s = kBarScale * (ratio * 0.8f + 0.2f);
      canvas->SetLocalScale({s, s, s});
    }
  }
  if (isHit) {
    if (HPslider) HPslider->SetValue(maxhp > 0 ? hp / maxhp : 0);
    if (mtime < mtimeSpan) {
      mtime += qm::Time::Delta();
    } else {
      isHit = false;
      if (EnemyCanvas)
        if (qm::Transform* info = EnemyCanvas->Find("ZombieInfo")) info->entity()->SetActive(false);
    }
  }
  if (!isOnce) OutOfViewStep();
  if (hp <= 0) {
    state = EnemyState::Die;
    DieUpdate();
    return;
  }
  switch (state) {
    case EnemyState::Wait: WaitUpdate(); break;
    case EnemyState::Move:
      if (EnemyCanvas) EnemyCanvas->entity()->SetActive(true);
      MoveUpdate();
      break;
    case EnemyState::Die: DieUpdate(); break;
    case EnemyState::Attack: AttackUpdate(); break;
    default: break;
  }
}

bool EnemyBase::HitSequence(float attack, int type, bool showNumber) {
  hp -= attack;
  if (EnemyCanvas)
    if (qm::Transform* info = EnemyCanvas->Find("ZombieInfo")) info->entity()->SetActive(true);
  isHit = true;
  mtime = 0;
  if (showNumber) HitEffectText(attack, type == 0, 0.2f);
  if (hp > 0 || IsDie) return false;
  state = EnemyState::Die;
  if (EnemyAnimator) EnemyAnimator->Raise("ToDie");
  EnemyBase::Hit(0, type == 0 ? 0 : 1, false);
  SetDieState(type);
  return true;
}

void EnemyBase::Hit(float, int type, bool) {
  Sniper* sniper = Player ? Player->GetComponent<Sniper>() : nullptr;
  if (type == 0) {
    if (UIManager* hud = UIManager::GetInstance()) hud->isBaoTou = true;
    if (sniper) sniper->AddBaoTouCount();
  }
  if (EnemyCanvas) EnemyCanvas->entity()->SetActive(false);
  SaveDataCom::Instance().KillZombieNum += 1;
  if (sniper) sniper->ReportKill();
  IsDie = true;
  SetCollider(0);
}

void EnemyBase::SetCollider(int isShow) {
  for (qm::Collider* c : GetComponentsInChildren<qm::Collider>(true)) c->entity()->layer = isShow;
}

void EnemyBase::SetDieState(int i) {
  if (!isOnce2) return;
  DieState = i == 0 ? DieType::HeadDie : i == 1 ? DieType::IdelDie : DieType::BoomDie;
  if (EnemyManager* director = EnemyManager::GetInstance()) director->DieEnemyCount += 1;
  if (UIManager* hud = UIManager::GetInstance()) hud->UpdateTextNum();
  isOnce2 = false;
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.MuteEffect) {
    if (!PlayerAudioSouce && Player) PlayerAudioSouce = Player->GetComponent<qm::AudioSource>();
    const int r = qm::Random::Range(0, 3);
    if (PlayerAudioSouce) PlayerAudioSouce->PlayOneShot(r == 0 ? Die1 : r == 1 ? Die2 : Die3);
  }
  if (save.RankTaskID == 1 || (save.RankTaskID == 8 && save.TaskGun == save.SelectGun)) save.RankTaskNowNum += 1;
}

void EnemyBase::HitEffectText(float damage, bool isHead, float scale) {
  if (!EnemyCanvas) return;
  // A number that rises and fades beside the bar, to the right or the left at even odds.
  Entity* label = Entity::CreateUI("HitText", EnemyCanvas.get());
  auto* text = label->AddComponent<qm::Text>();
  text->text = "-" + std::to_string(static_cast<int>(damage));
  text->fontSize = 60;
  text->color = isHead ? qm::Color(1, 0, 0) : qm::Color(1, 1, 1);
  label->transform()->SetLocalScale({scale * 5, scale * 5, 1});
  const float side = qm::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
  qm::TweenLocalMove(label->transform(), {side * 80, 120, 0}, 0.6f).SetEase(qm::Ease::OutQuad);
  qm::TweenFade(text, 0, 0.6f);
  qm::Destroy(label, 0.6f);
}

void EnemyBase::PlaySound(const std::string& type) {
  if (SaveDataCom::Instance().MuteEffect || !EnemyAudioSouce) return;
  if (type == "AKEnemy") {
    EnemyAudioSouce->clip = AKSound;
    EnemyAudioSouce->volume = 1;
  } else if (type == "HandGunEnemy") {
    EnemyAudioSouce->clip = HandGunSound;
    EnemyAudioSouce->volume = 1;
  }
  EnemyAudioSouce->PlayOneShot(EnemyAudioSouce->clip);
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
    static constexpr float kPoses[] = {0.5f, 1.5f, 1.5f, 3, 3, 3.5f, 3.5f};
    pose = kPoses[qm::Random::Range(0, 7)];
  }
  if (EnemyAnimator) EnemyAnimator->SetNumber("DiePos", pose);
  StartRoutine(DieRoutine(rankTaskId, delay));
}

qm::Routine EnemyBase::DieRoutine(int rankTaskId, float delay) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (save.RankTaskID == rankTaskId) save.RankTaskNowNum += 1;
  co_await qm::WaitSeconds(delay);
  qm::Transform* skin = transform();
  const qm::Vec3 from = skin->localPosition();
  qm::Handle<EnemyBase> self(this);
  qm::TweenLocalMoveY(skin, from.y - kSinkDepth, kSinkTime).OnComplete([self] {
    if (!self) return;
    self->transform()->SetLocalPosition({});
    if (qm::Transform* host = self->Host()) ObjectPool::Instance()->RecycleObj(host->entity());
    qm::Destroy(self.get());
  });
}

void EnemyBase::OutOfViewStep() {
  qm::Camera* cam = MainCamera();
  if (!cam) return;
  const qm::Vec3 p = transform()->position();
  const qm::Vec3 toPoint = (p - cam->transform()->position()).normalized();
  const qm::Vec3 v = cam->ViewportPointOf(p);
  std::string side;
  const bool behind = qm::Vec3::Dot(cam->transform()->forward(), toPoint) <= 0;
  const bool inside = v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
  if (!behind && !inside) side = v.x < 0 ? "left" : v.x > 1 ? "right" : "";
  UIManager* hud = UIManager::GetInstance();
  isOutView = side;
  if (side == "left") {
    if (hud) hud->SetArrow("left", true);
    LeftArrowShow = true;
    if (RightArrowShow) {
      RightArrowShow = false;
      if (hud) hud->SetArrow("right", false);
    }
  } else if (side == "right") {
    if (hud) hud->SetArrow("right", true);
    RightArrowShow = true;
    if (LeftArrowShow) {
      LeftArrowShow = false;
      if (hud) hud->SetArrow("left", false);
    }
  } else if (LeftArrowShow || RightArrowShow) {
    if (hud) {
      hud->SetArrow("left", false);
      hud->SetArrow("right", false);
    }
    LeftArrowShow = RightArrowShow = false;
  }
}
