// The merge screen's HUD, on "Canvas/Compose". Each part of it is a class of its own, and
// this component carries them all: the read-outs, the quick buy, the speed-up button, the
// roaming air-drop button, the stamina meter, the endless countdown, the battle launches,
// what a return from battle pays, the dragon, the piggy bank, the popup openers with the
// side menu, and the commander-task and rank buttons. It binds the HUD buttons, listens to
// the refresh events and starts its parts in order; it starts after the controller and the
// board.
#pragma once

#include <vector>

#include "framework/Subscriptions.h"
#include "merge/AirDropButton.h"
#include "merge/BattleLaunch.h"
#include "merge/BattleReturn.h"
#include "merge/CommanderBadges.h"
#include "merge/DragonButton.h"
#include "merge/EndlessCountdown.h"
#include "merge/HudMenu.h"
#include "merge/HudReadouts.h"
#include "merge/PiggyBankButton.h"
#include "merge/QuickBuy.h"
#include "merge/SpeedUpButton.h"
#include "merge/StaminaMeter.h"
#include "platform/core/Assets.h"
#include "platform/core/Script.h"

namespace qm {
class Image;
class Text;
}  // namespace qm

class ComposeUIManager : public qm::Script,
                         public HudReadouts,
                         public QuickBuy,
                         public SpeedUpButton,
                         public AirDropButton,
                         public StaminaMeter,
                         public EndlessCountdown,
                         public BattleLaunch,
                         public BattleReturn,
                         public DragonButton,
                         public PiggyBankButton,
                         public HudMenu,
                         public CommanderBadges {
 public:
  qm::Handle<qm::Text> HighKill;            // endless best kill count
  qm::Handle<qm::Image> recyleButtonImage;  // handed to the controller
  std::vector<qm::Template> PanelList;        // handed to the controller

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnAppFocus(bool hasFocus) override;
  void OnDestroy() override;

  // Listener of FreshExp: the experience bar, then the wheel button's look.
  void FreshExpSlider(float value, bool levelUp);
  // Listener of addRewardParPanel: the fly-in of `i` (1 coins).
  void OpenRewardPanel(int i);

 private:
  void Bind();
  void Listen();

  Subscriptions events_;
};
