// The merge controller's speed-up and income-boost countdowns, the board's offline
// revenue, offline income with its gift boxes, and the focus rules.
#include <algorithm>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/GameManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/BoardIncome.h"
#include "merge/ComposeGameController.h"
#include "merge/RewardLevel.h"
#include "platform/DateTime.h"
#include "platform/Trace.h"
#include "platform/Entity.h"
#include "platform/Particles.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

using namespace CompoundInterface;
using qm::DateTime;
using qm::Entity;

namespace {
constexpr const char* kSpeedRoutine = "ShowTime";
constexpr const char* kIncomeRoutine = "IncomeUpdate";
// An absence must last longer than this for gift boxes: 300 whole seconds give none, 301 do.
constexpr int kGiftAfterSeconds = 300;
constexpr int kMaxOfflineSeconds = 86400;
const DateTime kNeverRecorded(2019, 1, 1);
const qm::Vec2 kDropCoinsAt{0, 700};
}  // namespace

void ComposeGameController::ChangeSpeed(float value) {
  SaveDataCom::Instance().speed = value;
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeed);
}

// A running countdown is stopped first, because two at once would take two seconds off
// LastSpeedTime every second.
void ComposeGameController::StartSpeedTime() {
  StopSpeedTime();
  StartRoutine(kSpeedRoutine, ShowTime());
}

// Only the countdown stops: the speed and the seconds left stay in the save, so StartSpeedTime can
// carry on from them.
void ComposeGameController::StopSpeedTime() { StopRoutine(kSpeedRoutine); }

qm::Routine ComposeGameController::ShowTime() {
  for (;;) {
    SaveDataCom& save = SaveDataCom::Instance();
    // The second comes off before the wait: with 3 seconds left the passes see 2, 1 and 0, and the
    // speed returns to 1 after two waits.
    save.LastSpeedTime -= 1;
    if (save.speed != BoardIncome::kSpeedUp) ChangeSpeed(BoardIncome::kSpeedUp);
    if (save.LastSpeedTime <= 0) {
      ChangeSpeed(1);
      SaveDataCom::Instance().LastSpeedTime = 0;
      co_return;
    }
    co_await qm::WaitSeconds(1);
  }
}

// With no time left the sound and the coin effect are skipped, but the routine still makes one
// pass, which takes the boost off the saved income.
void ComposeGameController::StartIncomeTime() {
  StopRoutine(kIncomeRoutine);
  StartRoutine(kIncomeRoutine, IncomeUpdate());
  if (SaveDataCom::Instance().LastIncomeTime > 0) {
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Drop);
    PlayDropJinbi(true);
  }
}

void ComposeGameController::StopIncomeTime() {
  PlayDropJinbi(false);
  StopRoutine(kIncomeRoutine);
}

qm::Routine ComposeGameController::IncomeUpdate() {
  for (;;) {
    SaveDataCom& save = SaveDataCom::Instance();
    save.LastIncomeTime -= 1;
    if (save.LastIncomeTime <= 0) {
      // Income and time are written before the broadcasts, so a listener that reads the save finds
      // the unboosted state.
      save.income = BoardIncome::WithoutIncomeBoost(save.income);
      save.LastIncomeTime = 0;
      ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
      ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
      PlayDropJinbi(false);  // the routine ends here: no need to stop it by name
      co_return;
    }
    co_await qm::WaitSeconds(1);
  }
}

// Grants add up: 20 seconds left and a grant of 60 give 80, counted down by the one restarted
// routine.
void ComposeGameController::GrantIncomeBoost(float seconds) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.LastIncomeTime += seconds;
  save.income = BoardIncome::WithIncomeBoost(save.income);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshIncome);
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshRevenue);
  StartIncomeTime();
}

void ComposeGameController::GrantSpeedUp(float seconds) {
  SaveDataCom::Instance().LastSpeedTime += seconds;
  ChangeSpeed(BoardIncome::kSpeedUp);
  StartSpeedTime();
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshSpeedTime);
}

// The effect is cloned at the first switch-on, then kept and toggled. Switching it off before that
// does nothing.
void ComposeGameController::PlayDropJinbi(bool on) {
  if (on && !dropCoins_ && DropCoinsParticle.valid() && ParticlePool) {
    dropCoins_ = qm::CloneTemplate(DropCoinsParticle, ParticlePool->transform());
    if (dropCoins_ && dropCoins_->uiTransform()) dropCoins_->uiTransform()->SetAnchoredPosition(kDropCoinsAt);
  }
  if (!dropCoins_) return;
  dropCoins_->SetActive(on);
  if (auto* particles = dropCoins_->GetComponent<qm::Particles>()) {
    if (on)
      particles->Play();
    else
      particles->Stop();
  }
}

// The guns' sum is raised by the card bonus: 100 per second with a bonus of 0.2 gives 120.
double ComposeGameController::FreshRevenue() const {
  const SaveDataCom& save = SaveDataCom::Instance();
  const double sum = BoardIncome::GunsPerSecond(bowsPool.get(), save.SpaceUseList);
  return sum * (1.0f + BoardIncome::CardBonus(card1List, save.Card1Level));
}

// Each early return leaves is_show_offline false; CheckShowPetPanel holds its popup back only
// while it is true. The first three returns skip saves without a usable leaving time or with
// HaveComputeEnterGame unset.
void ComposeGameController::ComputeOfflineTime() {
  is_show_offline = false;
  SaveDataCom& save = SaveDataCom::Instance();
  const DateTime left = save.LastOpenGameTime;
  if (left.Year() < 2019) {
    qm::Trace::Log("!!!!!1");
    return;
  }
  if (left == kNeverRecorded) {
    qm::Trace::Log("!!!!!2");
    return;
  }
  if (!save.HaveComputeEnterGame) {
    qm::Trace::Log("!!!!!3");
    return;
  }
  qm::Trace::Log("!!!!!4");

  const qm::TimeSpan away = DateTime::Now() - left;
  const auto hours = static_cast<long long>(away.TotalHours());
  const auto seconds = static_cast<long long>(away.TotalSeconds());
  GameManager* game = GameManager::Instance.get();
  // The flag in GameManager keeps later calls from handing out gift boxes again. They need only
  // minutes away, while the income below needs a full hour.
  if (seconds > kGiftAfterSeconds && game && !game->isGetOfflineGun) {
    StartRoutine(CheckOfflineGun());
    game->isGetOfflineGun = true;
  }
  if (hours < 1) return;

  isFirst = true;
  if (!OfflineIncomePool || OfflineIncomePool->offlineIncomeDatas.empty()) return;
  const auto& rows = OfflineIncomePool->offlineIncomeDatas;
  float counted = hours < 24 ? static_cast<float>(seconds) : static_cast<float>(kMaxOfflineSeconds);
  size_t idx = rows.size();
  for (size_t k = 0; k < rows.size(); ++k)
    if (rows[k].minTime <= counted && counted < rows[k].maxTime) {
      idx = k;
      break;
    }
  if (idx == rows.size()) {
    // Past the table's end the last row pays, in full; never the first row.
    if (counted >= rows.back().maxTime) {
      idx = rows.size() - 1;
      counted = rows.back().maxTime;
    } else {
      idx = 0;
    }
  }
  const float revenue = static_cast<float>(FreshRevenue());
  float sum = 0;
  // Each row before the matching one pays a full 3600 seconds at its own percentage, and the
  // matching row pays the seconds past its minTime. With rows 0-3600 at 100 and 3600-7200 at 50,
  // 5400 seconds at 10 coins pay 36000 + 9000 = 45000.
  for (size_t k = 0; k < idx; ++k) sum += revenue * 3600.0f * rows[k].multiple / 100.0f;
  sum += (counted - rows[idx].minTime) * revenue * rows[idx].multiple / 100.0f;

  offlineMoney = sum;
  PanelManager::Instance()->PushPanel(ComPanelType::OfflinePanel);
  // The old leaving time is kept because PayBattleReturn pays battle seconds only up to it.
  // LastOpenGameTime then moves to now, so the same absence isn't counted twice.
  offlinePaidFrom = left;
  save.LastOpenGameTime = DateTime::Now();
  is_show_offline = true;
}

qm::Routine ComposeGameController::CheckOfflineGun() {
  co_await qm::WaitFrameEnd();
  // The free spaces are counted once, before the broadcasts, so gifts that fill spaces during the
  // loop can't shorten it.
  const size_t free = FreeSpaces().size();
  for (size_t i = 0; i < free; ++i) {
    const int id = FreeGiftPool ? RewardGunId(FreeGiftPool->freeGiftDatas) : 0;
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, id, 2);
  }
}

void ComposeGameController::OnAppFocus(bool hasFocus) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!hasFocus) {
    qm::Trace::Log("离开游戏 激活推送");
    save.LastOpenGameTime = DateTime::Now();
    return;
  }
  ComEventCenter::Broadcast(ComEventTypeEnum::ResetDrag);
  qm::Trace::Log("返回到游戏 刷新用户数据");
  qm::Scene* scene = qm::SceneLoader::GetActiveScene();
  if (!scene || scene->name() != LoadSceneManager::ComposeScene) return;
  // While isFirst is false, a return to the merge scene only sets it; later returns count the time
  // away.
  if (isFirst) {
    // With the offline panel still on top no new count is made, since it would overwrite the
    // offlineMoney on offer.
    PanelBase* top = PanelManager::Instance()->GetPopPeek();
    if (top && top->entity()->name.find(ToString(ComPanelType::OfflinePanel)) != std::string::npos) return;
    ComputeOfflineTime();
  }
  isFirst = true;
}
