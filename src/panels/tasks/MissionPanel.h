// The task book: the daily tab (three videos for 5 diamonds, five merges for 20000 coins,
// each once a day) and the achievements tab (merges of guns of one level, once each).
#pragma once

#include <memory>
#include <vector>

#include "framework/AchievementPool.h"
#include "framework/PanelBase.h"
#include "platform/core/Assets.h"

namespace qm {
class Slider;
class Text;
}  // namespace qm

class MissionPanel : public PanelBase {
 public:
  static constexpr int kVideosNeeded = 3;
  static constexpr int kMergesNeeded = 5;
  static constexpr int kVideoDiamonds = 5;
  static constexpr double kMergeCoins = 20000;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_Daily;
  qm::Handle<qm::Entity> btn_Achievement;
  qm::Sprite ChooseSprite;
  qm::Sprite UnchooseSprite;
  qm::Handle<qm::Entity> DailyPanel;
  qm::Handle<qm::Entity> AchievementPanel;

  qm::Handle<qm::Entity> btn_VideoGet;
  qm::Handle<qm::Entity> btn_MergeGet;
  qm::Handle<qm::Entity> VideoHaveGet;
  qm::Handle<qm::Entity> MergeHaveGet;
  qm::Handle<qm::Slider> Slider_Video;
  qm::Handle<qm::Slider> Slider_Merge;
  qm::Handle<qm::Text> text_VideoPercent;
  qm::Handle<qm::Text> text_MergePercent;

  qm::Template AchievementItem;
  qm::Handle<qm::Transform> AchievementContent;
  std::vector<qm::Sprite> StarArray;  // five star icons
  std::vector<qm::Handle<qm::Entity>> AchieveList;
  std::vector<qm::Handle<qm::Entity>> needFresh;
  qm::Sprite GraySprite;
  qm::Sprite BlueSprite;
  qm::Sprite GreenSprite;
  std::shared_ptr<const CompoundInterface::AchievementPool> achievementPool;

  void Start() override;
  void OnEnter() override;

  // 1 = daily, 2 = achievements.
  void CLickDailyAndAchieve(int tab);
  void ClickVideoGet();
  void ClickMergeGet();
  // A row's claim button: `button`'s parent names the row.
  void GetAchievement(qm::Entity* button);
  void Close();

 private:
  void ShowDaily();
  void BuildAchievements();
  // The row's bar, its text and its button; whether the bar is full.
  bool Refresh(size_t i);
  [[nodiscard]] int Progress(size_t i) const;
  void ClickDaily() { CLickDailyAndAchieve(1); }
  void ClickAchievement();
};
