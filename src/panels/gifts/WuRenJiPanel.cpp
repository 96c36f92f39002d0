/*
 * Runs a gift of three claims: a press asks for a video, and the paid callback adds the diamonds,
 * advances SignPetWolfDay and redraws. That saved number counts the claims from 0 to 3 and becomes
 * 4 once the owned view has been shown.
 */
#include "panels/gifts/WuRenJiPanel.h"

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"

namespace {
constexpr int kOwned = 4;
using popup::Show;
}  // namespace

void WuRenJiPanel::Start() {
  popup::OnPress(btn_Close, this, &WuRenJiPanel::Close);
  popup::OnPress(btn_Ok, this, &WuRenJiPanel::Close);
  popup::OnPress(Btn_Ad, this, &WuRenJiPanel::LingQv);
  events_.Add(ComEventTypeEnum::WuRenJiCallBack, this, &WuRenJiPanel::CallBack);
  ShowUI();
}

void WuRenJiPanel::OnDestroy() {
  events_.Clear();
}

// Changes only what differs from the freshly built popup, so a count of 0 needs no case. With a
// count of 1, day 2 opens for taking, unless the claim was made just now: then the button is
// hidden instead.
void WuRenJiPanel::ShowUI() {
  SaveDataCom& save = SaveDataCom::Instance();
  switch (save.SignPetWolfDay) {
    case 1:
      Show(Day1LingQv, false);
      Show(Day1LingQvGuo, true);
      if (has_sign) {
        Show(Btn_Ad, false);
      } else {
        Show(Day2LingQv, true);
        Show(Day2LingQvGuo, false);
      }
      break;
    case 2:
      Show(Day1LingQv, false);
      Show(Day2LingQv, false);
      Show(Day1LingQvGuo, true);
      Show(Day2LingQvGuo, true);
      if (has_sign) {
        Show(Btn_Ad, false);
      } else {
        Show(Day3LingQv, true);
        Show(Day3LingQvGuo, false);
      }
      break;
    case 3:
      if (!has_sign) break;
      Show(WeiHuoDePanel, false);
      Show(HuoDePanel, true);
      save.SignPetWolfDay = kOwned;
      break;
    default:
      break;
  }
}

void WuRenJiPanel::LingQv() { video_.Ask(kVideoCode); }

// One claim per calendar day, tested again when the video is paid.
void WuRenJiPanel::CallBack() {
  if (!video_.TakeReward()) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  if (save.SignPetWolfDay >= 3 || !IsNewCalendarDay(save.LastSignWolfDay, now)) return;
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddDiamond(kDiamonds, "无人机奖励");
  save.SignPetWolfDay += 1;
  save.LastSignWolfDay = now;
  // Set before ShowUI, which would otherwise open the next day at once, or skip the owned view
  // after the third claim.
  has_sign = true;
  ShowUI();
}

void WuRenJiPanel::Close() {
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  CloseSelf();
}
