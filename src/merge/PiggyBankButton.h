// The merge HUD's piggy bank: its filling from the bandits killed (300 fill it), the claims
// left today, and the hour of income a watched piggy video pays.
#pragma once

#include "merge/HudPart.h"
#include "merge/PopupCalls.h"

namespace qm {
class Entity;
class Image;
class Text;
}  // namespace qm

class PiggyBankButton : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_CunQian;
  // Claims left, the filling, the "full" animation and the kill count.
  qm::Handle<qm::Text> KillRewardNumText;
  qm::Handle<qm::Image> CunQianImage;
  qm::Handle<qm::Entity> CunQianMovieImage;
  qm::Handle<qm::Text> KillNumText;
  // The piggy video the piggy popup asked for, paid here once; set when it is paid, for the
  // popup to close.
  popup::VideoOffer CunQianVideo;
  bool CunQianPaid = false;

  // The read-out (also the day reset of the claims).
  void CheckCunQianGuan();
  void GetCunQianReward();
  // Listener of CunQianAdCallBack: the payout for a watched piggy video.
  void CunQianRewardCallBack();
  // The piggy popup's video button (reward code 15).
  void AskCunQianVideo();
};
