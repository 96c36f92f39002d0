/*
 * Shows the daily gifts as a ladder in which one step at a time can be claimed by watching a
 * video. InitGrid fills the rows from the gift table, and InitAdItem draws each one as taken, open
 * or locked by comparing its id with AdGiftIndex in the save record. A press stores the row in
 * _AdIndex and asks for the video; when the event arrives, DailyGiftReward advances the ladder,
 * pays that row and redraws the grid. The day of the last drawing, shownOn_, tells the payout
 * whether midnight has passed.
 */
#include "panels/gifts/DailyADPanel.h"

#include <algorithm>
#include <string>

#include "framework/ComEventCenter.h"
#include "framework/SaveDataCom.h"
#include "merge/CalendarDay.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/ListRows.h"
#include "platform/device/App.h"
#include "platform/core/Input.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "platform/core/Objects.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"

using CompoundInterface::DailyADData;

namespace {
constexpr const char* kGiftReason = "每日礼物";
constexpr float kScrollResetSeconds = 0.22f;
const qm::Color kDiamondText(0, 1, 0.9882353f, 1);


// The air-drop row of the best gun (row MaxGunLevel - 1, held to the table).
const CompoundInterface::AirDropData* BestGunDrop() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !controller->AirDropPool || controller->AirDropPool->airDropDatas.empty()) return nullptr;
  const auto& rows = controller->AirDropPool->airDropDatas;
  // A best level of 0 gives -1, which is held to row 0, and a level beyond the table uses its last
  // row. The empty table is ruled out above, as the clamp needs an upper bound of at least 0.
  const int i = std::clamp(SaveDataCom::Instance().MaxGunLevel - 1, 0, static_cast<int>(rows.size()) - 1);
  return &rows[static_cast<size_t>(i)];
}

double GiftCoins(int minutes) {
  ComposeGameController* controller = ComposeGameController::Instance();
  // TotalMoney is income per second, so at 100 per second a 30-minute gift is worth 180000 coins.
  // Drawing and payout both call this, each with the income of its own moment.
  return controller ? controller->TotalMoney * 60 * minutes : 0;
}

void SetPicture(qm::Entity* row, const qm::Sprite& sprite, qm::Vec2 size) {
  auto* image = rows::ChildOf<qm::Image>(row, "RewardImage");
  if (!image) return;
  image->sprite = sprite;
  image->uiTransform()->SetSize(size);
}
}  // namespace

// The match is exact, including case. For other text there is no value and the callers differ:
// DrawReward leaves the picture and count as they are, while the payout takes the gun branch.
std::optional<DailyADPanel::eDailyAdRewardType> DailyADPanel::RewardType(const std::string& item) {
  if (item == "Gun") return eDailyAdRewardType::Gun;
  if (item == "Gold") return eDailyAdRewardType::Gold;
  if (item == "Diamond") return eDailyAdRewardType::Diamond;
  return std::nullopt;
}

void DailyADPanel::OnCreate() {
  PanelBase::OnCreate();
  if (ComposeGameController* controller = ComposeGameController::Instance()) dailyADPool = controller->DailyADPool;
}

void DailyADPanel::Start() {
  popup::OnPress(btn_Close, this, &DailyADPanel::Close);
  events_.Add(ComEventTypeEnum::DailyAdGift, this, &DailyADPanel::DailyGiftReward);
}

void DailyADPanel::OnDestroy() {
  events_.Clear();
}

void DailyADPanel::OnEnter() {
  PanelBase::OnEnter();
  InitGrid();
  StartRoutine(ShowFromTop());
}

// Waits 0.22 seconds and then sets the grid's vertical offset to 0, keeping the horizontal one.
// The grid is tested after the wait because it may have gone in the meantime.
qm::Routine DailyADPanel::ShowFromTop() {
  co_await qm::WaitSeconds(kScrollResetSeconds);
  if (!_Grid) co_return;
  qm::UiTransform* rt = _Grid->uiTransform();
  rt->SetAnchorOffset({rt->anchorOffset().x, 0});
}

void DailyADPanel::Update() {
  PanelBase::Update();
  if (qm::App::isDeveloperBuild() && qm::Input::KeyPressed(qm::KeyCode::Space)) InitGrid();
}

const DailyADData* DailyADPanel::Row(int index) const {
  if (!dailyADPool || index < 0 || index >= static_cast<int>(dailyADPool->DailyADDatas.size())) return nullptr;
  return &dailyADPool->DailyADDatas[static_cast<size_t>(index)];
}

void DailyADPanel::InitGrid() {
  // Stamped on every redraw, before the early return, so DailyGiftReward always compares against
  // the day of the latest InitGrid call.
  shownOn_ = qm::DateTime::Now();
  if (!_Grid || !dailyADPool) return;
  qm::Handle<DailyADPanel> self(this);
  FillGrid(_Grid->transform(), static_cast<int>(dailyADPool->DailyADDatas.size()),
           [self](qm::Entity* row, int count, int index, bool isNew) {
             if (self) self->InitAdItem(row, count, index, isNew);
           });
}

// Existing children are reused first and surplus ones hidden; rows are created only for what is
// still lacking. With 5 children, 3 gifts show three rows and hide two, while 8 gifts add rows 5,
// 6 and 7. A parent without children is left as it is.
void DailyADPanel::FillGrid(qm::Transform* parent, int count, const RowInit& init) {
  if (!parent || parent->childCount() == 0) return;
  int index = 0;
  for (qm::Transform* child : parent->children()) {
    qm::Entity* row = child->entity();
    const bool shown = index < count;
    row->SetShown(shown);
    if (shown) init(row, count, index, false);
    ++index;
  }
  // The child count is read again on each pass, so the loop relies on MakeRow attaching the new
  // row to parent. A null row ends the filling.
  while (static_cast<int>(parent->childCount()) < count) {
    const int next = static_cast<int>(parent->childCount());
    qm::Entity* row = rows::MakeRow(ItemPrefab, parent, next);
    if (!row) return;
    init(row, count, next, true);
  }
}

// Every row is drawn afresh, so a row shows what its gift pays now (the income and the
// best gun move on between openings).
void DailyADPanel::InitAdItem(qm::Entity* row, int /*count*/, int index, bool /*isNew*/) {
  const DailyADData* data = Row(index);
  if (!row || !data) return;
  rows::SetText(row, "Index/Text", std::to_string(data->id));
  // The name is the zero-based table index, while the label above shows the gift's id; the two
  // need not be equal.
  row->name = std::to_string(index);
  if (qm::Entity* button = rows::Child(row, "ADBtn")) {
    button->SetShown(true);
    if (auto* b = button->Get<qm::Button>()) {
      // Rows are redrawn many times. Without this the listeners would pile up and a single press
      // would call OnAdClick once for every earlier drawing.
      b->onClick.RemoveAllListeners();
      qm::Handle<DailyADPanel> self(this);
      qm::Handle<qm::Entity> pressed(button);
      b->onClick.AddListener([self, pressed] {
        if (self && pressed) self->OnAdClick(pressed.get());
      });
    }
  }
  DrawReward(row, *data);

  const int next = SaveDataCom::Instance().AdGiftIndex;
  // With AdGiftIndex at 3, gift 2 is taken, gift 3 is open and gift 4 is locked. Only an id equal
  // to the index keeps its video button.
  const bool locked = data->id > next, taken = data->id < next;
  rows::Show(row, "ADBtn", !locked && !taken);
  rows::Show(row, "ADBtnUsed", taken);
  rows::Show(row, "ADBtnLock", locked);
  rows::Show(row, "WeiJieSuo", locked);
}

void DailyADPanel::DrawReward(qm::Entity* row, const DailyADData& data) {
  auto* count = rows::ChildOf<qm::Text>(row, "RewardCount");
  const std::optional<eDailyAdRewardType> kind = RewardType(data.item);
  if (!kind) return;
  // The diamond branch tints this text, so the colour is reset first in case the row showed
  // diamonds before.
  if (count) count->color = qm::Color::white();
  switch (*kind) {
    case eDailyAdRewardType::Gun: {
      ComposeGameController* controller = ComposeGameController::Instance();
      const CompoundInterface::AirDropData* drop = BestGunDrop();
      if (controller && drop) {
        const int id = ComposeGameController::GetImageId(drop->randomLevel1 - 1, false);
        // The image id is checked against the sprite list; when it does not fit, the row keeps its
        // present picture and still gets its count.
        if (id >= 0 && id < static_cast<int>(controller->Sprite_Gun.size()))
          SetPicture(row, controller->Sprite_Gun[static_cast<size_t>(id)], {200, 200});
      }
      rows::SetText(row, "RewardCount", "x" + std::to_string(data.number));
      break;
    }
    case eDailyAdRewardType::Gold:
      if (data.id == 3)
        SetPicture(row, _SpriteGold, {200, 240});
      else
        SetPicture(row, _SpriteGold2, {180, 160});
      rows::SetText(row, "RewardCount", "x" + ComposeGameController::GetString(GiftCoins(data.number)));
      break;
    case eDailyAdRewardType::Diamond:
      SetPicture(row, _SpriteDiamond, {120, 100});
      rows::SetText(row, "RewardCount", "x" + std::to_string(data.number));
      if (count) count->color = kDiamondText;
      break;
  }
}

void DailyADPanel::OnAdClick(qm::Entity* button) {
  const std::optional<int> index = rows::RowIndex(button);
  if (!index || !Row(*index)) return;
  _btnAd = button;
  _btnGray = rows::Child(button->transform()->parent()->entity(), "ADBtnUsed");
  // Remembers the row for DailyGiftReward, which runs later from an event that brings no index.
  _AdIndex = *index;
  TryPlayAd();
}

void DailyADPanel::TryPlayAd() { video_.Ask(kVideoCode); }

// The day is tested again when the gift is paid: a gift pressed before midnight and paid
// after it is paid as shown but leaves the new day's ladder whole.
void DailyADPanel::DailyGiftReward() {
  if (!video_.TakeReward()) return;
  const DailyADData* data = Row(_AdIndex);
  if (!data) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const qm::DateTime now = qm::DateTime::Now();
  ComposeGameController* controller = ComposeGameController::Instance();
  // Compares the day the grid was last drawn with the day of payment. On a new day the ladder is
  // reset and this gift does not advance it.
  if (IsNewCalendarDay(shownOn_, now)) {
    if (controller) controller->ResetDailyAD();
  } else if (data->id >= save.AdGiftIndex) {
    save.AdGiftIndex = data->id + 1;
    save.LastGetDailyRewardDay = now;
  }
  AppLogManager* log = AppLogManager::Instance();
  switch (RewardType(data->item).value_or(eDailyAdRewardType::Gun)) {
    case eDailyAdRewardType::Gun: {
      // Added in double and saturated, so a large backlog of owed guns cannot overflow int.
      save.NeedSendGunNum = SaturateToInt(static_cast<double>(save.NeedSendGunNum) + data->number);
      if (log) {
        gt_get_item item;
        item.item_type = "枪械";
        const CompoundInterface::AirDropData* drop = BestGunDrop();
        item.item_name = std::to_string(drop ? drop->randomLevel2 : 1) + "级枪";
        item.method = "每日奖励给枪";
        item.item_num = data->number;
        log->CallAppLog(item);
      }
      if (controller) controller->Add4Guns();
      break;
    }
    case eDailyAdRewardType::Gold: {
      const double coins = GiftCoins(data->number);
      if (controller) controller->AddCoins(coins, kGiftReason);
      ComEventCenter::Broadcast(ComEventTypeEnum::addRewardParPanel, 1);
      break;
    }
    case eDailyAdRewardType::Diamond:
      if (controller) controller->AddDiamond(data->number, kGiftReason);
      break;
  }
  // Redraws the rows so that the next gift opens, and stamps shownOn_ again. After a payment past
  // midnight, later gifts are therefore measured against the new day.
  InitGrid();
}

void DailyADPanel::Close() {
  video_.Withdraw();
  popup::Sound(AudioType::Click);
  if (ComposeGameController* controller = ComposeGameController::Instance())
    if (ComposeUIManager* hud = controller->UIInstance.get()) hud->SetDailyAd();
  CloseSelf();
}
