/*
 * Adds experience to the saved record and turns a full bar into a level, a popup and log records.
 * NowMaxExp caches the need of the current level, so GetMaxExp has to run before the first AddExp:
 * with the cache still 0, a gain would count as a full bar.
 */
#include "merge/PlayerExperience.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/ComPanelType.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "merge/MergeTables.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/LogServerManager.h"

using CompoundInterface::PlayerLevelInfo;

namespace {
constexpr int kTopPlayerLevel = 40;

float Fraction(int exp, int maxExp) {
  return maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0.0f;
}
}  // namespace

void PlayerExperience::GetMaxExp() {
  SaveDataCom& save = SaveDataCom::Instance();
  // A level without a table row leaves 0 here, which Fraction turns into an empty bar instead of
  // dividing by zero.
  NowMaxExp = 0;
  if (tables().PlayerLevelData)
    for (const PlayerLevelInfo& row : tables().PlayerLevelData->playerLevelDatas)
      if (row.playerLevel == save.PlayerLevel) {
        NowMaxExp = row.levelUpEXP;
        break;
      }
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshExp, Fraction(save.PlayerExp, NowMaxExp), true);
}

void PlayerExperience::AddExp(int exp) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.PlayerExp += exp;
  if (save.PlayerExp < NowMaxExp) {
    ComEventCenter::Broadcast(ComEventTypeEnum::FreshExp, Fraction(save.PlayerExp, NowMaxExp), false);
    return;
  }
  // At level 40 the gain stays in the record, but no level or bar event follows.
  if (save.PlayerLevel >= kTopPlayerLevel) return;
  if (AppLogManager* log = AppLogManager::Instance()) {
    gt_levelup record;
    record.get_exp = exp;
    record.method = "人物升级";
    record.aflev = save.PlayerLevel + 1;
    log->CallAppLog(record);
  }
  // The surplus carries over: 90 held, 30 gained and 100 needed leave 20. This must come before
  // GetMaxExp replaces the old need.
  save.PlayerExp -= NowMaxExp;
  save.PlayerLevel += 1;
  host().StartRoutine(waitShowPlayerLevelPanel());
  if (LogServerManager* log = LogServerManager::Instance()) log->LogLevelUp(std::to_string(save.PlayerLevel));
  GetMaxExp();
}

qm::Routine PlayerExperience::waitShowPlayerLevelPanel() {
  co_await qm::WaitFrameEnd();
  co_await qm::WaitUntil([] { return PanelManager::Instance()->GetPopPeek() == nullptr; });
  PanelManager::Instance()->PushPanel(ComPanelType::PlayerLevelPanel);
}
