// The player's weapon controller on "Game/Player": turns the view with drags, decides each
// frame from the touch state whether the gun fires, zooms the sniper scope, keeps the
// kill-streak clock, resolves the shots the gun's fire clip delivers, arms the gun, swaps
// the powerful gun in and out and reloads.
//
// Index: aiming / weapon state / streak and stars / per frame / shots / arming and reload /
// operations a scene may bind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/GameLevelData.h"
#include "platform/Entity.h"
#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/Routine.h"
#include "platform/Script.h"

class GunBehaviour;
class BanditTarget;
class TutorialPanelForZhanDou;
namespace qm {
class NavAgent;
struct RayHit;
class VibratorBridge;
}  // namespace qm

class Sniper : public qm::Script {
 public:
  enum class Phase { Idle = 0, Snipe = 1, Watch = 2, RunNext = 3, Reload = 4 };

  /* AIMING */
  float MouseSliding = 0.4f;  // degrees of view turn per pixel of smoothed travel
  float Yup = 20, Ydown = -20;      // pitch limits
  float Xleft = -60, Xright = 60;   // yaw limits
  qm::Vec3 oldMousePosition, newMousePosition, oldMousePosition1, newMousePosition1;
  qm::Ray ray, ray1, ray2, ray3, ray4;  // centre, 60 px left, right, down, up

  /* WEAPON STATE */
  std::string CurrentWeapenType;
  int bulletCount = 0;
  int allBulletCount = 0;
  int lastFireBullet = 0;  // the fire gate; -5 while a shot is pending
  float time1 = 0;         // seconds since the last shot
  float time2 = 0;         // shot interval
  float shotRange = 0;
  float bulletAttack = 0;
  qm::Handle<GunBehaviour> gunBehaviour;
  qm::Handle<qm::Entity> CurrentGun, DaoJuGun;
  qm::Handle<qm::Transform> gunRoot, DaoJu;
  qm::Handle<qm::Transform> firePoint, firePoint2, bulletMessage, bulletMessage2;
  qm::Handle<qm::Transform> FireTeXiao1, FireTeXiao2;
  qm::Handle<qm::Entity> KaiHuoEffect;
  qm::Handle<qm::Entity> KaiHuoEffect2;  // the second barrel's muzzle effect, when a scene sets one
  qm::Handle<qm::Transform> BulletPool;  // "BulletPool": where flying trails go
  qm::Handle<qm::Entity> bullet;         // the pooled object AutoRecycle hands back
  qm::Vec3 firePointPos1;
  bool isInit = false;
  bool isChangeGun = true;  // false while the powerful gun is in hand
  bool isClickChangeBullet = false;
  bool isReload1 = false;
  Phase CurrentPhase = Phase::Idle;
  bool jvjistate = false;
  bool temp_B = false;
  float initFOV = 60;
  float zoomLevel = 8, zoomInSpeed = 600, zoomOutSpeed = 600;
  qm::LayerBits CanFirelayer = qm::kAllLayers;
  qm::LayerBits layer = qm::kAllLayers;

  /* STREAK AND STARS */
  bool LianShaStart = false;
  bool EnemyDie = false;
  int EnemyDieCount = 0;  // kills reported since the streak clock last looked
  float LianShaTime = 0, LastLianShaTime = 0;
  float LianShaIntervalTime = 3, LianShaDecreaseTime = 0.3f;
  int LianShaCount = 0, TargetLianShaCount = 0, TargetShotHeadCount = 0, BaoTouCount = 0;
  GameLevelData LevelData;
  std::vector<qm::Handle<qm::Entity>> OilDrumList;
  qm::Handle<qm::Entity> StartTargetPoint, EndTargetPoint;
  qm::Handle<qm::NavAgent> agent;  // the player's own walk (developer key S)
  qm::VibratorBridge* jc = nullptr;
  std::vector<int64_t> ls{0, 10};

  [[nodiscard]] static float ClampAngle(float angle, float min, float max);
  bool touchOnScreen() const;
  // The battle tutorial's overlay while the tutorial level runs, else null.
  TutorialPanelForZhanDou* TutorialHint() const;
  // Walks the player to "EndTargetPoint" (index not 0) or "StartTargetPoint".
  void Run(int index);
  // A bandit reports a kill (the streak counts every one, even two in one frame).
  void ReportKill();

  /* SHOTS */
  void AutoFires(int index);
  void AddBaoTouCount();

  /* ARMING AND RELOAD */
  void InitGun();
  void ChangeGun();
  void RecoverGun();
  void Reload();
  void test();
  void ChangeBullet();
  void ShowLianSha();

  /* OPERATIONS A SCENE MAY BIND (nothing in the game calls them) */
  // Both barrels at once: two pooled trails fly from the fire points to the centre ray's
  // hit in 0.06 s; a live bandit takes the hit rule; two bullets are spent.
  void FireShuangChongFeng();
  // The shield-hit effect "PlaneExplose" under "Particle" at the hit, looking back along the ray.
  void HitDunPaiEffect(const qm::Ray& r, const qm::RayHit& hit);
  // Rocket launcher in hand: the gun holder hidden, the launcher shown.
  void ChangeHuoJianTong();
  // The gun goes away and the camera turns down to (-40, 0, 0) over 1 s.
  void PlayerDie();
  void ChangeShowLei();
  // Hands `bullet` back to the battle pool.
  void AutoRecycle();
  void RecoverAim() {}
  void ShowTeXie() {}
  void SummonPet() {}

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void BuildRays();
  void StreakClock();
  void MoveView();
  void TurnBy(qm::Vec3 newer, qm::Vec3& older);
  void FireStyle1();
  void FireStyle2();
  void PhaseStep();
  void RequestShot();
  [[nodiscard]] bool GateArmed() const { return bulletCount == lastFireBullet; }
  void ZoomInView();
  void ZoomOutView();
  void JvJiFireStyle();
  void TaiQi();
  void ShowOilDrum();
  qm::Routine DelayFire(float t);
  void FireSanDanGun();
  void FireLiuDanGun();
  void FireHuoJianTong();
  void HitEffect(const qm::Ray& r, const qm::RayHit& hit);
  void HitYanTiEffect(const qm::Ray& r, const qm::RayHit& hit);
  // The hit rule for one ray hit; `centre` marks the hit marker, `markHit` the bandit.
  enum class HitKind { None, LiveBandit, DeadBandit, Prop, Barrel, Other };
  HitKind Classify(const qm::RayHit& hit, BanditTarget** bandit) const;
  void ApplyHit(const qm::RayHit& hit, HitKind kind, BanditTarget* bandit);
  void PlayMuzzle(const qm::Handle<qm::Transform>& holder);
  void Vibrate();
  void ShowMagazine();
  void PlaceMuzzleUnder(const qm::Handle<qm::Transform>& holder);

  qm::RoutineHandle c, d;
  int lastTouchCount_ = 0;
};
