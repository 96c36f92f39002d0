// The battle HUD: hit points, magazine and kill tally, the touch panel that the weapon
// controller reads, the battle buttons, the headshot and kill-streak pop-ups, the
// crosshair, and the meeting point where enemy damage lands and the result screen opens.
//
// Index: instance and scene references / hit points and tally / pop-ups / touch and
// buttons / boosts / operations a scene may bind / crosshair.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "framework/ComPanelType.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Entity.h"
#include "platform/Script.h"
#include "platform/Tween.h"
#include "platform/UI.h"

class UIManager : public qm::Script {
 public:
  /* INSTANCE AND SCENE REFERENCES */
  // The HUD of the current battle; reads null once its scene is gone.
  static inline qm::Handle<UIManager> instance;
  static UIManager* GetInstance() { return instance.get(); }

  std::vector<qm::Prefab> PanelList;  // battle popup templates
  qm::Handle<qm::Entity> Player;      // "Game/Player"
  qm::Handle<qm::Entity> WuRenJi;     // "Game/Player/无人机"
  qm::Handle<qm::Transform> ArrowPool;

  /* HIT POINTS AND TALLY */
  qm::Handle<qm::Image> PlayerBlood;
  qm::Handle<qm::Text> PlayerBloodText;
  qm::Handle<qm::Text> CurrentBulletCount;
  qm::Handle<qm::Text> AllBulletCount;
  qm::Handle<qm::Text> nowNumberText;
  qm::Handle<qm::Text> totalNumberText;
  int fontSize = 80;  // of the kill count inside the tally
  // The kill tally shown each frame; the enemy director supplies it while it exists.
  struct KillTally {
    int dead = 0;
    int total = 0;
  };
  static inline std::function<KillTally()> readKillTally;
  int StarCount = 1;

  // Enemy damage: the hit that empties the hit points opens the result screen once.
  void SetPlayerBlood(float Damage);
  void FreshPlayerHP();
  // The kill-tally pop: the count's size falls from 80 to 50 over 1 s.
  void UpdateTextNum();
  void SetCurrentBulletCount(int i);
  void SetAllBulletCount(int i);
  // Off-screen arrow hook; no effect of its own.
  void SetArrow(const std::string& dir, bool isShow);
  void ClickSettleMentPanel();
  // The result screen unless it is open already (the battle tutorial and the director
  // both ask for it in the tutorial scene).
  void OpenResultOnce();
  void OpenPanel(ComPanelType panelType);

  /* POP-UPS */
  qm::Handle<qm::Entity> BaoTou;
  qm::Handle<qm::Entity> LianShaObj;
  std::vector<qm::Handle<qm::Entity>> LianSha;
  qm::Handle<qm::Entity> DamagePanel;
  qm::Handle<qm::Entity> DamagePanel2;
  bool isBaoTou = false;  // a headshot kill asks for the pop-up
  float bt1 = 0;
  float bt2 = 0.2f;
  qm::Tween BaoTouBigTween, BaoTouNormalTween;
  qm::RoutineHandle ShowBaoTouCor;
  qm::Tween LianShaBigTween, LianShaNormalTween, LianShaHideTween;
  qm::RoutineHandle ShowLianShaCor;

  // The white damage flash on both overlays.
  void FlashDamagePanels();
  void ShowBaoTou();
  void NormalBaoTou();
  void ShowLianSha(int i);
  void ShowLianShaObj();
  void NormalLianSha();

  /* TOUCH AND BUTTONS */
  qm::Handle<qm::Entity> ReloadBullet, GamePause, ShakeButtonOpen, ShakeButtonStop, JiLiBtn, Btn_UseDefense;
  qm::Handle<qm::Entity> TouchPanel;
  qm::Handle<qm::AudioSource> audiosource;
  qm::AudioClip ButtonClickSound, JiShaClickSound;
  bool touchOnScreen = false;
  bool isClickJiLi = false;  // the powerful-gun boost is on
  bool isAutoFire = false;

  /* BOOSTS */
  qm::Handle<qm::Entity> JiLiPanel, DefensePanel;  // children "active", "ad", "btn_Used"
  qm::Handle<qm::Image> JiLiSlide, DefenseSlide;   // the 15 s countdown bars
  float JiLiGunTemp = 0, DefenseTemp = 0;          // animated through the 15 s rest

  // The boost buttons: the free use at once, later uses by video (codes 13 and 12).
  void JiLiBtnClick();
  void Defense();
  // Start a boost: 1 s, then a 15 s countdown, then a 15 s rest.
  void JiLiCallback();
  void DefenseCallback();
  void PetCallback() {}

  /* OPERATIONS A SCENE MAY BIND (nothing in the game calls them) */
  qm::Handle<qm::Slider> EnemyProgress;  // hidden until a scene fills it

  // The HUD's sound, then the application quits through the quit handlers (the save is written).
  void OnClickReturn();
  // The HUD's sound.
  void OnClickDaZhao();
  // Adds `EnemyPro` to the slider `EnemyProgress`.
  void SetEnemyProgress(float EnemyPro);
  // Hides both boost panels.
  void HideJiLiBtn();
  void ShowOilDrum() {}
  void JiLiPanelTween() {}
  void DefensePanelTween() {}
  // The boost panel back to scale 1 over 0.2 s.
  void JiLiPanelTween1();
  void DefensePanelTween1();

  void OnTouchPanelDown();
  void OnTouchPanelUp();
  void PauseGame();
  void ClickReloadBullet();
  void SetShakeOpen();
  void SetShakeStop();
  [[nodiscard]] bool GetShake() const;

  /* CROSSHAIR */
  qm::Handle<qm::Entity> NoAimer, Aimer, Aimer2, SanDanNoAimer, SanDanAimer, Aimer3, AimerTaiQi, JvJiAim;
  bool AimIsShake = false;  // a kick or its settle is still running
  bool AimIsTaiQi = false;  // no finger is down
  bool isFireEnemy = false; // the last shot hit a live bandit
  // 0-3 kick, 4-7 settle, 8-11 relax.
  std::array<qm::Tween, 12> AimerTween, NoAimerTween, SanDanNoAimerTween;

  void SetAimerColor(bool b, bool isReload);
  void AimerToRed();
  void AimerToWhite();
  void SanDanAimerToRed();
  void SanDanAimerToWhite();
  void SetAimerScale();
  void SetAimerScale1();
  void SetSanDanAimerScale();
  void SetSanDanAimerScale1();
  void SetAimTaiQiShow();
  void SetAimIsTaiQi(bool b) { AimIsTaiQi = b; }
  void SetJvJiAim(bool b);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  qm::Routine HideBaoTou();
  qm::Routine HideLianSha();
  void PlayClick(bool evenWhenMuted);
  void PlayHudSound();  // the HUD's own source with its clip
  void Bind();
  void CrosshairCheck();
  void MoveBars(qm::Entity* set, const qm::Vec3* to, float duration, qm::Ease ease,
                std::array<qm::Tween, 12>& handles, int first);
  std::string WeaponTypeInHand() const;
  // What tells the two boosts apart.
  struct Boost {
    qm::Handle<qm::Entity>& panel;
    qm::Handle<qm::Image>& slide;
    qm::Handle<qm::Entity>& button;
    float& rest;
    bool drone;
  };
  Boost PowerfulGun() { return {JiLiPanel, JiLiSlide, JiLiBtn, JiLiGunTemp, false}; }
  Boost Drone() { return {DefensePanel, DefenseSlide, Btn_UseDefense, DefenseTemp, true}; }
  void ShowBoostPanels();
  void PressBoost(const Boost& b);
  void StartBoost(const Boost& b);
  void EndBoost(const Boost& b);
  void ListenToBoosts(bool on);
  bool listening_ = false;
  // A relax ran since the last kick (at most one relax between two kicks).
  bool relaxed_ = false;
  bool scatterRelaxed_ = false;
};
