// The merge HUD's roaming air-drop button: shown when the controller's countdown ends, it
// roams for 20 s and hides; a press opens the air-drop gift.
#pragma once

#include "merge/HudPart.h"
#include "platform/core/Math.h"
#include "platform/world/Tween.h"

namespace qm { class Entity; }

class AirDropButton : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_Airdrop;
  qm::Handle<qm::Entity> LastPosObj;  // the far end of the button's path
  qm::Vec3 AirdropInitPos;
  qm::Vec3 AirdropLastPos;
  qm::Tween AirMovetween;

  // Listener of OpenAirDrop: shows the button and starts its roaming and its 20-second life.
  void AirdropMove();
  // Hides the button at once and starts the controller's countdown again.
  void CloseAirDrop();
  void ClickAirdrop();

 protected:
  // The button's resting place and the far end of its path, as the scene placed them.
  void KeepAirDropPositions();

 private:
  qm::Routine waitToCloseAirbutton();
};
