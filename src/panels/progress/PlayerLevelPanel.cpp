/*
 * Works out what a new player level gives, shows it and pays the diamonds. OnEnter runs SetData,
 * which announces the board space at once but only stores the diamonds in diamondNum. They are
 * paid later through Pay, singly from ClickGet or doubled from AdCallBack. The flag open_ is set
 * on entry and cleared by the first payment or close, so one opening pays at most once.
 */
#include "panels/progress/PlayerLevelPanel.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

using qm::Entity;

namespace {
// OnEnter puts the banner at the high place each time; SetData moves it 244 units down for levels
// from 10 on that have a table row.
const qm::Vec3 kBannerHigh{87, 466, 0};
const qm::Vec3 kBannerLow{87, 222, 0};

// Gives null when the row, the named child or its text is absent; callers check the label before
// writing to it.
qm::Text* LabelIn(const qm::Handle<Entity>& row, const char* name) {
  qm::Transform* t = row ? row->transform()->Find(name) : nullptr;
  return t ? t->entity()->Get<qm::Text>() : nullptr;
}

// Off and on again: the label's own animation starts over.
void Restart(const qm::Handle<qm::Text>& label) {
  if (!label) return;
  label->entity()->SetShown(false);
  label->entity()->SetShown(true);
}
}  // namespace

void PlayerLevelPanel::Start() {
  using popup::OnPress;
  OnPress(btn_Get, this, &PlayerLevelPanel::ClickGet);
  OnPress(btn_Get1, this, &PlayerLevelPanel::ClickGet);
  OnPress(btn_Ad, this, &PlayerLevelPanel::ClickAd);
  OnPress(btn_Close, this, &PlayerLevelPanel::ClickClose);
  events_.Add(ComEventTypeEnum::PlayerLevelUpAdDouble, this, &PlayerLevelPanel::AdCallBack);
}

void PlayerLevelPanel::OnDestroy() {
  events_.Clear();
}

void PlayerLevelPanel::OnEnter() {
  PanelBase::OnEnter();
  open_ = true;
  // The labels are looked up together with the table, so both steps are skipped once the table is
  // held.
  if (!levelData) {
    if (ComposeGameController* controller = ComposeGameController::Instance()) levelData = controller->PlayerLevelData;
    text_Space = LabelIn(spaceAward, "SpaceText");
    text_Gold = LabelIn(coinsAward, "CoinsText");
    text_Diamond = LabelIn(diamondAward, "DiamondText");
  }
  // Has to come before SetData, which may lower the banner; otherwise a low place from an earlier
  // opening would remain.
  if (LevelBg) LevelBg->SetLocalPosition(kBannerHigh);
  SetData();
  celebration_.Begin(content(), this);
  popup::Sound(AudioType::LevelUp);
}

void PlayerLevelPanel::ShowRewards(bool space, bool coins, bool diamonds, bool video) {
  popup::Show(spaceAward, space);
  popup::Show(coinsAward, coins);
  popup::Show(diamondAward, diamonds);
  popup::Show(btn_Ad, video);
  popup::Show(btn_Get1, !video);
  // Hidden at first in both cases; with a video offer the routine brings it in later, without one
  // btn_Get1 does the collecting.
  popup::Show(btn_Get, false);
  if (video) StartRoutine(DelayShowGetButton(btn_Get));
}

// Below level 10 each call broadcasts AddSpace, so this is not a plain refresh: a second call
// would announce a second space.
void PlayerLevelPanel::SetData() {
  const int level = SaveDataCom::Instance().PlayerLevel;
  const bool addsSpace = level < kSpaceLevels;
  if (text_Level) text_Level->text = std::to_string(level);
  if (text_Space) text_Space->text = "+1";
  // The board follows the player level, whatever the table says.
  if (addsSpace) ComEventCenter::Broadcast(ComEventTypeEnum::AddSpace);
  const CompoundInterface::PlayerLevelInfo* row = nullptr;
  if (levelData)
    for (const auto& info : levelData->playerLevelDatas)
      if (info.playerLevel == level) {
        row = &info;
        break;
      }
  // Reset before the lookup, so a level without a row leaves 0 to pay instead of the amount from
  // an earlier opening.
  diamondNum = 0;
  if (!row) {
    qm::Trace::LogError("PlayerLevelPanel: no PlayerLevelInfo row for player level " + std::to_string(level) +
                        ": no reward");
    ShowRewards(addsSpace, false, false, false);
    return;
  }
  if (text_Gold) text_Gold->text = "+" + row->levelUpReward;
  if (text_Diamond) text_Diamond->text = "+" + std::to_string(row->rewardDiamond);
  Restart(text_Gold);
  Restart(text_Diamond);
  // A level that gives only a space has nothing to double, so there is no video button and
  // diamondNum stays 0.
  if (addsSpace && row->rewardDiamond == 0) {
    ShowRewards(true, false, false, false);
    return;
  }
  // Level 4 with 5 diamonds shows space and diamonds; level 12 with 5 shows coins and diamonds.
  // Either way collecting pays 5 and the video 10.
  ShowRewards(addsSpace, !addsSpace, true, true);
  if (!addsSpace && LevelBg) LevelBg->SetLocalPosition(kBannerLow);
  diamondNum = row->rewardDiamond;
}

void PlayerLevelPanel::Pay(int diamonds) {
  // Cleared before closing and paying, so a second press or a late reward finds the popup already
  // answered.
  open_ = false;
  video_.Withdraw();
  CloseSelf();
  if (ComposeGameController* controller = ComposeGameController::Instance())
    controller->AddDiamond(diamonds, "人物升级奖励");
}

void PlayerLevelPanel::ClickGet() {
  if (!open_) return;
  Pay(diamondNum);
  popup::Sound(AudioType::Medal);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogLevelUpGet();
}

void PlayerLevelPanel::ClickAd() {
  if (!open_) return;
  // Stops the delayed collect button too. The flag open_ stays true, so AdCallBack can still pay.
  StopAllRoutines();
  video_.Ask(kVideoCode);
}

void PlayerLevelPanel::AdCallBack() {
  if (video_.TakeReward() && open_) Pay(2 * diamondNum);
}

// Closes without Pay, so no diamonds are given; the space was already announced in SetData.
void PlayerLevelPanel::ClickClose() {
  if (!open_) return;
  open_ = false;
  popup::Sound(AudioType::Click);
  CloseSelf();
}

void PlayerLevelPanel::OnExit() {
  PanelBase::OnExit();
  open_ = false;
  // pulsing_ is never cleared here, so only the first exit of this panel starts the animation.
  if (!pulsing_) PlayAdButtonAnimation(btn_Ad.get());  // keeps pulsing for the scene
  pulsing_ = true;
  celebration_.End();
}
