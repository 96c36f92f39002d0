// The daily video gifts: a ladder of seven gifts (guns, coins or diamonds), each paid for
// one rewarded video; the gifts unlock one after another during a calendar day and the
// ladder starts again on the next day.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/DailyADPool.h"
#include "framework/PanelBase.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "platform/core/Assets.h"
#include "platform/io/DateTime.h"

namespace qm {
class Text;
}  // namespace qm

class DailyADPanel : public PanelBase {
 public:
  static constexpr int kVideoCode = 16;

  enum class eDailyAdRewardType { Gun = 0, Gold = 1, Diamond = 2 };
  // A row's item text by its exact name; empty for any other text.
  static std::optional<eDailyAdRewardType> RewardType(const std::string& item);

  // The table index of the gift whose button was pressed last.
  static inline int _AdIndex = 1;

  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> _Grid;  // its children are the gift rows
  qm::Template ItemPrefab;         // a gift row, for the rows the grid lacks
  std::shared_ptr<const CompoundInterface::DailyADPool> dailyADPool;
  qm::Sprite _SpriteGold, _SpriteGold2, _SpriteDiamond;
  qm::Handle<qm::Entity> _btnAd;
  qm::Handle<qm::Entity> _btnGray;

  using RowInit = std::function<void(qm::Entity* row, int count, int index, bool isNew)>;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  void OnEnter() override;
  void Update() override;

  void Close();
  void OnAdClick(qm::Entity* button);
  void TryPlayAd();
  // Listener of DailyAdGift.
  void DailyGiftReward();

  void InitGrid();
  void FillGrid(qm::Transform* parent, int count, const RowInit& init);
  void InitAdItem(qm::Entity* row, int count, int index, bool isNew);

 private:
  qm::Routine ShowFromTop();
  void DrawReward(qm::Entity* row, const CompoundInterface::DailyADData& data);
  [[nodiscard]] const CompoundInterface::DailyADData* Row(int index) const;

  qm::DateTime shownOn_;  // when the rows were last drawn
  Subscriptions events_;
  popup::VideoOffer video_;
};
