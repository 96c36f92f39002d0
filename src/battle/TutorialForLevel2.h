// A tutorial of the swipe that turns the view: the finger presses, a ring spreads, the
// finger slides towards a goal while the view turns and an arrow fills, a second tip
// pulses; the start button begins play with the first enemy group. A dummy target stands
// in the view until play begins; killing it resets the hint a second later.
#pragma once

#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

class EnemyBase;

class TutorialForLevel2 : public qm::Script {
 public:
  static inline qm::Handle<TutorialForLevel2> instance;
  static TutorialForLevel2* GetInstance() { return instance.get(); }

  static constexpr const char* kDummyTemplate = "Prefabs/XinShouGuai";
  static constexpr float kFillPerSecond = 0.65f;

  qm::Handle<qm::Entity> Finger;
  qm::Handle<qm::Entity> Quan;
  qm::Handle<qm::Image> JianTou;
  qm::Handle<qm::Transform> Target;
  qm::Handle<qm::Entity> Tip1, Tip2;
  qm::Handle<qm::Transform> Player;
  qm::Handle<qm::Transform> GuaiParent;
  qm::Handle<qm::Button> StartBtn;
  qm::Handle<qm::Entity> Guai1;

  qm::Handle<qm::Entity> Guai;  // the dummy target
  qm::Vec3 FingerPos;
  bool isStart = false;
  bool isDie = true;
  bool Tip2Change = false;
  float Tip2Time = 0;
  bool JianTouChange = false;
  qm::Tween AnXia, QuanScale, HuaDong, PlayerRotate, Tip1Scale, Tip2ScaleBig, Tip2ScaleNormal;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartGame();
  void RecoverAll();
  void StartNext();

 private:
  void MakeDummy();
  void Press();
  void RingStep();
  void SlideStep();
  void TipPulse();
  bool DummyKilled() const;
  qm::Routine ResetLater();
};
