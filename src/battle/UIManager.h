// The battle HUD on "Canvas": the meeting point where enemy damage lands and the result
// screen opens. Its read-outs, pop-ups, buttons, boosts and crosshair are concerns of their
// own; this class finds the scene's objects, binds the buttons, listens to the event bus and
// runs the concerns' per-frame steps.
#pragma once

#include <string>
#include <vector>

#include "battle/HudBoosts.h"
#include "battle/HudButtons.h"
#include "battle/HudCrosshair.h"
#include "battle/HudHealthAndTally.h"
#include "battle/HudKillPops.h"
#include "framework/ComPanelType.h"
#include "platform/core/Assets.h"
#include "platform/core/Sound.h"
#include "platform/core/Entity.h"
#include "platform/core/Script.h"
#include "platform/ui/UI.h"

class UIManager : public qm::Script,
                  public HudHealthAndTally,
                  public HudKillPops,
                  public HudButtons,
                  public HudBoosts,
                  public HudCrosshair {
 public:
  UIManager();

  // The HUD of the current battle; reads null once its scene is gone.
  static inline qm::Handle<UIManager> instance;
  static UIManager* GetInstance() { return instance.get(); }

  std::vector<qm::Template> PanelList;  // battle popup templates
  qm::Handle<qm::Entity> Player;      // "Game/Player"
  qm::Handle<qm::Transform> ArrowPool;
  qm::Handle<qm::SoundPlayer> audiosource;  // the HUD's own: clicks and the streak medal
  int StarCount = 1;

  // Enemy damage: the hit that empties the hit points opens the result screen once.
  void SetPlayerBlood(float Damage);
  // Off-screen arrow hook; no effect of its own.
  void SetArrow(const std::string& dir, bool isShow);
  void ClickSettleMentPanel();
  // The result screen unless it is open already (the battle tutorial and the director
  // both ask for it in the tutorial scene).
  void OpenResultOnce();
  void OpenPanel(ComPanelType panelType);

  /* OPERATIONS A SCENE MAY BIND (nothing in the game calls them) */
  // Members of this class itself: the sanitizer build refuses a call through a
  // `&UIManager::...` member pointer that lands in one of the bases.
  qm::Handle<qm::Slider> EnemyProgress;  // hidden until a scene fills it

  // Adds `EnemyPro` to the slider `EnemyProgress`.
  void SetEnemyProgress(float EnemyPro);
  void ShowOilDrum() {}
  // The HUD's sound, then the application quits through the quit handlers (the save is written).
  void OnClickReturn();
  // The HUD's sound.
  void OnClickDaZhao();
  // Hides both boost panels.
  void HideJiLiBtn();
  void JiLiPanelTween() {}
  void DefensePanelTween() {}
  // The boost panel back to scale 1 over 0.2 s.
  void JiLiPanelTween1();
  void DefensePanelTween1();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind();
  void Listen(bool on);
  void PlayHudSound();  // the HUD's own source with its clip
  bool listening_ = false;
};
