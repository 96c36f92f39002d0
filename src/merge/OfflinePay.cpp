/*
 * Measures how long the game was away and turns that time into offline coins and gift boxes.
 * Losing focus stores the leave time; regaining it on the merge scene can count the absence since
 * then. The amount is set before the popup is pushed, and the leave time moves to now afterwards.
 * AttachTo must come before any count, and CountWith supplies the revenue and the free spaces.
 */
#include "merge/OfflinePay.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/GameManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelBase.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/BoardBoosts.h"
#include "merge/MergeTables.h"
#include "merge/RewardLevel.h"
#include "merge/RewardQueues.h"
#include "platform/core/Entity.h"
#include "platform/core/SceneLoader.h"
#include "platform/io/Trace.h"

using qm::DateTime;

namespace {
constexpr int kGiftAfterSeconds = 300;
constexpr int kMaxOfflineSeconds = 86400;
const DateTime kNeverRecorded(2019, 1, 1);
}  // namespace

void OfflinePay::ComputeOfflineTime() {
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
  // Whole hours, rounded down: 3599 s gives 0, which may still bring gift boxes but no coins.
  const auto hours = static_cast<long long>(away.TotalHours());
  const auto seconds = static_cast<long long>(away.TotalSeconds());
  GameManager* game = GameManager::Instance.get();
  // The flag sits on the game manager rather than here, so a new controller doesn't hand out the
  // boxes again.
  if (seconds > kGiftAfterSeconds && game && !game->isGetOfflineGun) {
    host().StartRoutine(CheckOfflineGun());
    game->isGetOfflineGun = true;
  }
  if (hours < 1) return;

  isFirst = true;
  const auto& pool = tables().OfflineIncomePool;
  if (!pool || pool->offlineIncomeDatas.empty()) return;
  const auto& rows = pool->offlineIncomeDatas;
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
  const float revenue = boosts_ ? static_cast<float>(boosts_->FreshRevenue()) : 0.0f;
  float sum = 0;
  // Each row before the found one pays a full 3600 s at its percentage, and the found row pays the
  // seconds past its start. At 10 per second, with rows 0-3600 at 50 and 3600-7200 at 20, 5400 s
  // gives 18000 + 3600 = 21600.
  for (size_t k = 0; k < idx; ++k) sum += revenue * 3600.0f * rows[k].multiple / 100.0f;
  sum += (counted - rows[idx].minTime) * revenue * rows[idx].multiple / 100.0f;

  offlineMoney = sum;
  PanelManager::Instance()->PushPanel(ComPanelType::OfflinePanel);
  offlinePaidFrom = left;
  // Restarting the leave time keeps a later call from paying this absence again; offlinePaidFrom
  // still holds the old one.
  save.LastOpenGameTime = DateTime::Now();
  is_show_offline = true;
}

qm::Routine OfflinePay::CheckOfflineGun() {
  co_await qm::WaitFrameEnd();
  // Counted once before the loop, so spaces filled by the AddItem broadcasts don't change the
  // number of boxes.
  const size_t free = queues_ ? queues_->FreeSpaces().size() : 0;
  for (size_t i = 0; i < free; ++i) {
    const int id = tables().FreeGiftPool ? RewardGunId(tables().FreeGiftPool->freeGiftDatas) : 0;
    ComEventCenter::Broadcast(ComEventTypeEnum::AddItem, id, 2);
  }
}

void OfflinePay::FocusChanged(bool hasFocus) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (!hasFocus) {
    qm::Trace::Log("离开游戏 激活推送");
    save.LastOpenGameTime = DateTime::Now();
    return;
  }
  ComEventCenter::Broadcast(ComEventTypeEnum::ResetDrag);
  qm::Trace::Log("返回到游戏 刷新用户数据");
  qm::Scene* scene = qm::SceneLoader::CurrentScene();
  if (!scene || scene->name() != LoadSceneManager::ComposeScene) return;
  // The first return only arms the flag, unless an absence of an hour or more has already set it;
  // later returns count the time away.
  if (isFirst) {
    PanelBase* top = PanelManager::Instance()->GetPopPeek();
    // While the offline popup is on top, the amount it was opened for is left alone.
    if (top && top->entity()->name.find(ToString(ComPanelType::OfflinePanel)) != std::string::npos) return;
    ComputeOfflineTime();
  }
  isFirst = true;
}
