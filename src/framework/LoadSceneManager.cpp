/*
 * Maps campaign levels to scene names, forwards scene loads and supplies short tips in the current
 * language. Overloads without an argument read the save record and pass its value to the ones that
 * compute, which therefore work without a record.
 */
#include "framework/LoadSceneManager.h"

#include "framework/LanguageManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/SceneLoader.h"

namespace {
std::string Tip(const char* chinese, const char* english) {
  // The language is read at each call, so a tip built before the language is decided comes out in
  // English.
  return LanguageManager::isChineseVersion ? chinese : english;
}
}  // namespace

int LoadSceneManager::SceneIndex() {
  // The static local is set on the first call only; later changes of NowLevel do not show here,
  // unlike in GameScene().
  static const int index = SaveDataCom::Instance().NowLevel;
  return index;
}

void LoadSceneManager::LoadImmediately(const std::string& name) { qm::SceneLoader::LoadScene(name); }

std::string LoadSceneManager::GameScene() { return GameScene(SaveDataCom::Instance().NowLevel); }

std::string LoadSceneManager::GameScene(int nowLevel) {
  // A level below 0 (a damaged record) plays where level 0 does.
  int n = nowLevel < 0 ? 0 : nowLevel;
  // Pairs of levels share a scene and the list repeats after 28 levels: level 3 gives entry 1,
  // level 28 entry 13, and level 29 gives 14 mod 14, entry 0 again.
  int index = ((n - 1) / 2) % static_cast<int>(GameScenes.size());
  return std::string(GameScenes[static_cast<size_t>(index)]);
}

// Comparing with 0 rather than 1 also covers negative odd numbers, whose remainder is -1.
bool LoadSceneManager::IsOdd(int n) { return n % 2 != 0; }

std::string LoadSceneManager::GetNoSpace() {
  return Tip("空间已满，请先合成或回收", "The space is full, please synthesize or recycle the gun first.");
}
std::string LoadSceneManager::GetNoGold() { return Tip("需要更多金币", "Need more gold"); }
std::string LoadSceneManager::GetNoDiamond() { return Tip("需要更多钻石", "Need more diamond"); }
std::string LoadSceneManager::GetNoTiLi() { return Tip("需要更多体力", "Need more energy"); }

std::string LoadSceneManager::GetCunQianNoAchieve() {
  return GetCunQianNoAchieve(SaveDataCom::Instance().KillZombieNum);
}
std::string LoadSceneManager::GetCunQianNoAchieve(int killZombieNum) {
  // The Chinese text states the fixed goal and ignores the count; in English, 120 kills give "Need
  // Kill 180 Enemys".
  if (LanguageManager::isChineseVersion) return "需要消灭300个敌人";
  return "Need Kill " + std::to_string(300 - killZombieNum) + " Enemys";
}

std::string LoadSceneManager::GetCunQianNoTimes() { return Tip("无奖励次数", "No Reward Times"); }
std::string LoadSceneManager::GetMaxLevel() { return Tip("已达等级上限", "Has Reached Max Level"); }
std::string LoadSceneManager::GetComingSoon() { return Tip("敬请期待", "Coming soon!"); }
std::string LoadSceneManager::GetWaitReward() { return Tip("请稍等", "Please Wait for Reward"); }
std::string LoadSceneManager::GetNoFreeTimes() { return Tip("没有免费次数", "No Free Times"); }
std::string LoadSceneManager::SummonNoFreeTimes() { return Tip("还没有准备好", "Not Ready"); }
std::string LoadSceneManager::SummonLock() { return Tip("连续登录解锁", "Continuous Login Unlock"); }
std::string LoadSceneManager::UnlockAfter() { return Tip("解锁7级枪后开放", "Open after unlocking level 7 gun"); }
