// The piggy bank's popup: one hour of income for a rewarded video once the bank is full.
// The HUD pays the video; the popup then closes.
#pragma once

#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"

namespace qm {
class Text;
}  // namespace qm

class PigPanel : public PanelBase {
 public:
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_AdGet;
  qm::Handle<qm::Text> text_Gold;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;

  void Ad();
  void Close();
  // Listener of CunQianAdCallBack, after the HUD's payout: closes this popup.
  void CunQianRewardCallBack();

 private:
  Subscriptions events_;
};
