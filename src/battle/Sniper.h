// The player's weapon controller on "Game/Player": each frame it swaps the powerful gun in
// and out with the boost, builds the aiming rays, keeps the kill-streak clock, runs the fire
// gate and, from the touch state, turns the view, fires, zooms the scope or releases. Each
// of these is a concern of its own; this class holds them together in the frame's order.
#pragma once

#include <string>
#include <vector>

#include "battle/FirePhases.h"
#include "battle/KillStreak.h"
#include "battle/PlayerWeapon.h"
#include "battle/ShotResolver.h"
#include "battle/SniperArms.h"
#include "battle/SniperView.h"
#include "platform/core/Entity.h"
#include "platform/core/Script.h"

class TutorialPanelForZhanDou;
class UIManager;
namespace qm {
class NavAgent;
}

class Sniper : public qm::Script,
               public PlayerWeapon,
               public SniperView,
               public SniperArms,
               public FirePhases,
               public ShotResolver,
               public KillStreak {
 public:
  Sniper();

  std::vector<qm::Handle<qm::Entity>> OilDrumList;
  qm::Handle<qm::Entity> StartTargetPoint, EndTargetPoint;
  qm::Handle<qm::NavAgent> agent;  // the player's own walk (developer key S)

  // The battle tutorial's overlay while the tutorial level runs, else null.
  TutorialPanelForZhanDou* TutorialHint() const;
  // Walks the player to "EndTargetPoint" (index not 0) or "StartTargetPoint".
  void Run(int index);

  /* WHAT THE GUN AND THE HUD CALL */
  // Resolves one shot: the fire points under the player, the hit rule of the type in hand,
  // the magazine or a reload, the vibration; the gate counts from this shot.
  void AutoFires(int index) override;
  void ReloadClipStarted() override { isReload1 = true; }
  void ReloadPressed() override { ChangeBullet(); }
  [[nodiscard]] const std::string& WeaponTypeInHand() const override { return CurrentWeapenType; }

  /* OPERATIONS A SCENE MAY BIND (nothing in the game calls them) */
  void RecoverAim() {}
  void ShowTeXie() {}
  void SummonPet() {}

  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void ShowOilDrum();
  // The frame's work while a finger holds the panel; false ends the frame.
  bool Touching(UIManager* hud, float hp);
  void Released(float hp);
};
