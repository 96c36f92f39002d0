// The overlay of the first battle ("Level0"): three targets one after another, a finger
// that shows the swipe from the crosshair onto the current target, the victory at the
// third kill and the result screen 2 s later. The weapon controller hides the finger
// while the screen is touched (FingerState).
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

class EnemyBase;

class TutorialPanelForZhanDou : public qm::Script {
 public:
  static inline qm::Handle<TutorialPanelForZhanDou> instance;
  static TutorialPanelForZhanDou* GetInstance() { return instance.get(); }

  static constexpr float kNextTargetDelay = 0.8f;
  static constexpr float kResultDelay = 2.0f;

  qm::Handle<qm::Entity> Target1, Target2, Target3;
  qm::Handle<EnemyBase> enemybase1, enemybase2, enemybase3;
  bool guai1 = true, guai2 = true, isOver = true;
  int NowStep = 1;
  int TargetIndex = 1;  // the target the hint aims at; 4 after the end
  float x1 = 0, y1 = 0;
  qm::Vec2 zombiepos;

  qm::Handle<qm::Entity> Finger1;
  qm::Handle<qm::Image> ShouZhi;
  qm::Sprite fingerSprite1, fingerSprite2;
  qm::Handle<qm::Entity> Quan1;
  qm::Handle<qm::Transform> Aim;
  qm::Vec3 Finger1Pos;
  qm::Handle<qm::Text> Tip;
  qm::Handle<qm::Entity> Step1Obj, Step2Obj;
  qm::Handle<qm::Entity> JianTouLeft, JianTouRight;
  qm::Handle<qm::Entity> Finger2, Quan2;
  qm::Vec3 Finger2Pos;

  qm::Tween move, move1, move2, movequan;
  bool isTingLiu = false;
  float Time1 = 0;
  float Time2 = 0.5f;
  float temp = 0;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void AfterUpdate() override;
  void OnDestroy() override;

  // false while a finger is down, true while none is (once the weapon is armed).
  void FingerState(bool b);
  void End();

  // Steps a scene binding may start.
  void StepToGoOn2();
  void Step2();
  void HideQuan();
  void SetTest();
  void DelayToFingerMove1();
  void ChangeTipColorToYellow();

  // The swipe goal for a target seen at `screen` on a screen of `width` x `height` pixels:
  // the offset from the centre in whole-pixel halves.
  static qm::Vec2 SwipeGoal(qm::Vec2 screen, int width, int height);

 private:
  void FingerMove1();
  void FingerMove2();
  void FingerMove3();
  void FingerMove4();
  void SecondHint();
  void KillCheck();
  void ShowTarget(qm::Entity* target, qm::Handle<EnemyBase>& bandit);
  qm::Routine ShowLater(qm::Handle<qm::Entity> target, int which);
  qm::Routine YellowPulse();

  bool hintOn_ = false;  // the overlay runs its per-frame steps
};
