// The seven-day sign-in: one diamond gift per calendar day, plain or doubled by a video,
// walking through seven day tiles and starting again after the seventh.
#pragma once

#include <memory>
#include <vector>

#include "framework/PanelBase.h"
#include "framework/SignInPool.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"

namespace qm {
class Text;
}  // namespace qm

class SignInPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 1;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_SignIn;
  qm::Handle<qm::Entity> btn_Double;
  qm::Handle<qm::Entity> text_Welcome;
  qm::Handle<qm::Entity> SignInPool;  // the seven day tiles
  std::vector<qm::Handle<qm::Transform>> SignInItem;
  std::shared_ptr<const CompoundInterface::SignInPool> signinpool;
  bool CanSignIn = false;

  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;

  void Close();
  void SignIn();
  void Double();
  // Listener of SignInAdCallBack.
  void CallBack();

  void TotalInit();
  void ComputeTime();
  void Init(qm::Transform* tile, int index);
  void SetItemMask(int index);

 private:
  // Pays tile SignInTimes `times` over and moves the walk on; false when today's gift was
  // already taken (the day is tested again at the moment of paying).
  bool Pay(int times, const char* label);
  void ShowFrame(int index, bool on);
  // Waits for the doubling video to end; unpaid, the plain claim is offered again.
  qm::Routine PlainClaimAfterVideo();
  [[nodiscard]] int RowDiamonds(int index) const;

  bool started_ = false;
  Subscriptions events_;
  popup::VideoOffer video_;
};
