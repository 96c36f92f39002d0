/*
 * Gives one diamond gift per calendar day and walks along the day tiles. SaveDataCom holds the
 * state: SignInTimes is the zero-based tile to claim next and LastSignInDay the day of the last
 * claim. ComputeTime turns the latter into CanSignIn and the visible buttons. Both claims, the
 * plain SignIn and the video reward arriving in CallBack, go through Pay, which tests the day
 * again, pays, and then advances the record. Double only asks for the video; it pays nothing
 * itself.
 */
#include "panels/signin/SignInPanel.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "platform/device/AdSdk.h"
#include "platform/core/Entity.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
// Zero-based index of the last tile, so a SignInTimes above it means the whole walk has been
// claimed.
constexpr int kLastTile = CompoundInterface::SignInPool::DayCount - 1;

void SetChildText(qm::Transform* tile, const char* child, const std::string& text) {
  qm::Transform* t = tile ? tile->Find(child) : nullptr;
  if (qm::Text* label = t ? t->entity()->Get<qm::Text>() : nullptr) label->text = text;
}
void ShowChild(qm::Transform* tile, const char* child, bool on) {
  if (qm::Transform* t = tile ? tile->Find(child) : nullptr) t->entity()->SetShown(on);
}
}  // namespace

void SignInPanel::Start() {
  // Fetched before TotalInit, because the tiles' diamond texts come from this table and read "x0"
  // without it.
  if (ComposeGameController* controller = ComposeGameController::Instance()) signinpool = controller->SignInPool;
  using popup::OnPress;
  OnPress(btn_Close, this, &SignInPanel::Close);
  OnPress(btn_SignIn, this, &SignInPanel::SignIn);
  OnPress(btn_Double, this, &SignInPanel::Double);
  events_.Add(ComEventTypeEnum::SignInAdCallBack, this, &SignInPanel::CallBack);
  started_ = true;
  TotalInit();
  qm::Trace::Log("SignInTimes " + std::to_string(SaveDataCom::Instance().SignInTimes));
}

void SignInPanel::OnDestroy() { events_.Clear(); }

void SignInPanel::OnEnter() {
  PanelBase::OnEnter();
  if (!started_) ComputeTime();  // so the first opening knows whether to offer the claim
  // A hidden welcome text means today's gift is still open. The plain claim is then hidden and
  // left to DelayShowGetButton, so the doubled claim stands alone at first.
  if (text_Welcome && !text_Welcome->shownSelf()) {
    popup::Show(btn_SignIn, false);
    StartRoutine(DelayShowGetButton(btn_SignIn));
  }
  PlayAdButtonAnimation(btn_Double.get());
}

// The welcome text and the doubled claim are opposites. The plain claim is only ever hidden here:
// showing it is left to the delay in OnEnter and to the video paths, so a call to this never
// brings it out early.
void SignInPanel::ComputeTime() {
  CanSignIn = IsNewCalendarDay(SaveDataCom::Instance().LastSignInDay, qm::DateTime::Now());
  popup::Show(text_Welcome, !CanSignIn);
  popup::Show(btn_Double, CanSignIn);
  if (!CanSignIn) popup::Show(btn_SignIn, false);
}

void SignInPanel::TotalInit() {
  ComputeTime();
  SaveDataCom& save = SaveDataCom::Instance();
  // Pay leaves SignInTimes one past the last tile after the final claim; this starts the walk
  // again at the first tile.
  if (save.SignInTimes > kLastTile) save.SignInTimes = 0;
  SignInItem.clear();
  if (!SignInPool) return;
  int i = 0;
  // A tile's place among the children is its day index, so the order of the children is the order
  // of the days.
  for (qm::Transform* tile : SignInPool->transform()->children()) {
    SignInItem.emplace_back(tile);
    Init(tile, i++);
  }
}

// With SignInTimes = 2, tiles 0 and 1 get the cover "Mask", tile 2 gets the frame "Kuang" and
// reads "DAY 3", and later tiles have neither.
void SignInPanel::Init(qm::Transform* tile, int index) {
  const int next = SaveDataCom::Instance().SignInTimes;
  SetChildText(tile, "DayText", "DAY " + std::to_string(index + 1));
  SetChildText(tile, "DiamondText", "x" + std::to_string(RowDiamonds(index)));
  ShowChild(tile, "Kuang", index == next);
  ShowChild(tile, "Mask", index < next);
}

void SignInPanel::SetItemMask(int index) {
  if (index < 0 || index >= static_cast<int>(SignInItem.size())) return;
  ShowChild(SignInItem[static_cast<size_t>(index)].get(), "Mask", true);
  ShowFrame(index, false);
}

void SignInPanel::ShowFrame(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(SignInItem.size())) return;
  ShowChild(SignInItem[static_cast<size_t>(index)].get(), "Kuang", on);
}

// Zero when the table is absent or has no such row, so callers need no check of their own.
int SignInPanel::RowDiamonds(int index) const {
  if (!signinpool || index < 0 || index >= static_cast<int>(signinpool->signInDatas.size())) return 0;
  return signinpool->signInDatas[static_cast<size_t>(index)].rewarddiamond;
}

bool SignInPanel::Pay(int times, const char* label) {
  ComputeTime();
  if (!CanSignIn) return false;
  SaveDataCom& save = SaveDataCom::Instance();
  // Kept aside because SignInTimes moves on below, while the payment and the cover belong to the
  // old tile. From SignInTimes = 2, tile 2 is paid and covered, the record becomes 3 and the frame
  // goes to tile 3.
  const int tile = save.SignInTimes;
  const int diamonds = times * RowDiamonds(tile);
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->AddDiamond(diamonds, label);
  SetItemMask(tile);
  save.SignInTimes = tile <= kLastTile ? tile + 1 : 0;
  // This stamp closes the day: the next ComputeTime compares against it.
  save.LastSignInDay = qm::DateTime::Now();
  ComEventCenter::Broadcast(ComEventTypeEnum::setRedPoint, false);
  // After the last tile there is no next one to frame.
  if (save.SignInTimes <= kLastTile) ShowFrame(save.SignInTimes, true);
  return true;
}

void SignInPanel::SignIn() {
  if (!Pay(1, "签到单倍奖励")) return;
  // Pay has just stamped the day, so this second test hides the claims and shows the welcome text.
  ComputeTime();
  popup::Sound(AudioType::Medal);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogQianDaoClick();
}

// No video to show: the plain claim comes back at once instead of waiting for nothing; a
// video that ends without its reward (skipped, failed) brings it back when it ends.
void SignInPanel::Double() {
  if (!CanSignIn) return;
  // Ends routines still running on the panel, such as the delayed showing of the plain claim or
  // the wait for an earlier video.
  StopAllRoutines();
  video_.Ask(kVideoCode);
  if (!qm::AdSdk::showing()) {
    video_.Withdraw();
    popup::Show(btn_SignIn, true);
    return;
  }
  StartRoutine(PlainClaimAfterVideo());
}

// Runs beside CallBack and uses the pending offer to tell whether the reward was taken.
qm::Routine SignInPanel::PlainClaimAfterVideo() {
  auto ended = [] { return !qm::AdSdk::showing(); };
  co_await qm::WaitUntil(ended);
  // A rewarded video has been paid by CallBack, which took the offer.
  if (!video_.Pending()) co_return;
  // The doubled offer is closed before the plain claim returns, so the two are not open together.
  video_.Withdraw();
  if (CanSignIn) popup::Show(btn_SignIn, true);
}

// Two gates stand before the doubled gift: the panel must have an offer open, and Pay must still
// find today's gift unclaimed. The broadcast alone pays nothing.
void SignInPanel::CallBack() {
  if (!video_.TakeReward()) return;
  if (!Pay(2, "签到双倍奖励")) return;
  popup::Sound(AudioType::Medal);
  ComputeTime();
}

void SignInPanel::Close() {
  // The offer ends with the panel.
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
}
