#include "merge/ComposeUIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/AudioType.h"
#include "framework/ComAudio.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/LoadSceneManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/SetFlowTexMaterial.h"
#include "framework/UIEventListener.h"
#include "framework/Wallet.h"
#include "merge/BoardIncome.h"
#include "merge/BowsManager.h"
#include "merge/ComposeGameController.h"
#include "merge/SpacesManager.h"
#include "platform/Trace.h"
#include "platform/Entity.h"
#include "platform/Time.h"
#include "platform/UI.h"
#include "services/AppLogManager.h"
#include "services/AppLogRecords.h"
#include "services/IronSourceManager.h"
#include "services/LogServerManager.h"

using CompoundInterface::Bow;
using qm::Entity;
using qm::Handle;

namespace {
constexpr const char* kSpeedButtonRoutine = "SetSpeedButtonShow";
constexpr const char* kCloseAirButtonRoutine = "waitToCloseAirbutton";
constexpr const char* kBoostOn = "<color=#23FF00>";
constexpr const char* kBoostOff = "</color>";
constexpr float kAirButtonSeconds = 20;
constexpr float kAirRoamSeconds = 3;
constexpr int kAirRoamLoops = 10;
constexpr float kAirDropSeconds = 60;
const qm::Color kBuyGrey(0.55f, 0.55f, 0.55f, 1);

// A table value in whole units, as the read-outs show it ("f0").
std::string WholeText(float v) { return std::to_string(std::llround(v)); }

const Bow* GunRow(const std::shared_ptr<const CompoundInterface::BowsPool>& pool, int id) {
  return pool ? pool->Row(id) : nullptr;
}
}  // namespace

bool ComposeUIManager::TutorialDone() const { return SaveDataCom::Instance().HaveComputeEnterGame; }

void ComposeUIManager::OnCreate() {
  qm::Trace::SetLoggerEnabled(false);
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->PanelList = PanelList;
    controller->recyleButtonImage = recyleButtonImage;
  }
  if (GameManager::Instance) GameManager::Instance->isLoaded = true;
}

void ComposeUIManager::Start() {
  SaveDataCom& save = SaveDataCom::Instance();
  ComposeGameController* controller = ComposeGameController::Instance();
  qm::Time::SetScale(1);
  PlayStartBtnAnimation(btn_Start.get());
  JianTouTween1();
  if (HighKill) HighKill->text = std::to_string(save.EndlessHighKill);
  LastDiamondCount = save.DiamondNum;
  if (GameManager* game = GameManager::Instance.get(); game && game->isInteratitial) {
    if (IronSourceManager* ads = IronSourceManager::Instance()) ads->ShowInterstitial();
    game->isInteratitial = false;
  }
  if (save.XinShouLevel == 1 && controller) controller->AdvanceTutorialStep();
  RestTiLiTween();  // the stamina animation's rest positions, as the scene placed them
  SetTiLiDisplay(save.HaveComputeEnterGame);
  PayBattleReturn();
  UnlockRotate();

  if (controller) {
    cardPool = controller->BuffCardPool;
    bowsPool = controller->bowsPool;
    quickPool = controller->QuickBuyPool;
  }
  card1List.clear();
  if (cardPool)
    for (const CompoundInterface::BuffCard& card : cardPool->allCards)
      if (card.card1 == 1) card1List.push_back(card);

  Bind();
  Listen();

  if (btn_Buy) {
    qm::Transform* buy = btn_Buy->transform();
    if (qm::Transform* t = buy->Find("Name")) text_Name = t->entity()->GetComponent<qm::Text>();
    if (qm::Transform* t = buy->Find("LevelBg/Text")) text_Lv = t->entity()->GetComponent<qm::Text>();
    if (qm::Transform* t = buy->Find("Image_Buy")) Icon = t->entity()->GetComponent<qm::Image>();
  }
  if (btn_Airdrop) AirdropInitPos = btn_Airdrop->transform()->localPosition();
  if (LastPosObj) AirdropLastPos = LastPosObj->transform()->localPosition();

  if (text_Level) text_Level->text = std::to_string(save.PlayerLevel);
  const int need = controller ? controller->NowMaxExp : 0;
  if (LevelSlider)
    LevelSlider->SetValue(need > 0 ? static_cast<float>(save.PlayerExp) / static_cast<float>(need) : 0.0f);
  ShowNowGameLevel();

  FreshRevenue();
  FreshCoins();
  FreshDiamond();
  FreshIncome();
  FreshSpeedy();
  FreshBuyItem();
  CatchUpTiLi();

  if (!save.HaveComputeEnterGame) {
    if (controller && controller->NowStep > 1)
      if (LogServerManager* log = LogServerManager::Instance()) log->LogBeginXinShouCompose();
    PanelManager::Instance()->PushPanel(ComPanelType::TutorialPanel, true);
  }
  if (controller) {
    controller->SuperReward();
    controller->Add5Guns();
    controller->Add4Guns();
    controller->AddFreeGuns();
    controller->AddBoughtGuns();
  }
  StartRoutine(kSpeedButtonRoutine, SetSpeedButtonShow());
  CheckEndlessMode();
  CheckCunQianGuan();
  SetDragonButton();
  SetDailyAd();
  if (!save.BookZombieKillCount) save.BookZombieKillCount.emplace();
}

void ComposeUIManager::OnAppFocus(bool hasFocus) {
  if (hasFocus) CatchUpTiLi();
}

void ComposeUIManager::OnDestroy() { events_.Clear(); }

void ComposeUIManager::Listen() {
  events_.Add(ComEventTypeEnum::FreshDiamond, this, &ComposeUIManager::FreshDiamond);
  events_.Add(ComEventTypeEnum::FreshCoins, this, &ComposeUIManager::FreshCoins);
  events_.Add(ComEventTypeEnum::FreshExp, this, &ComposeUIManager::FreshExpSlider);
  events_.Add(ComEventTypeEnum::FreshIncome, this, &ComposeUIManager::FreshIncome);
  events_.Add(ComEventTypeEnum::FreshSpeed, this, &ComposeUIManager::FreshSpeedy);
  events_.Add(ComEventTypeEnum::OpenAirDrop, this, &ComposeUIManager::AirdropMove);
  events_.Add(ComEventTypeEnum::FreshSpeedTime, this, &ComposeUIManager::FreshSpeedTime);
  events_.Add(ComEventTypeEnum::FreshRevenue, this, &ComposeUIManager::FreshRevenue);
  events_.Add(ComEventTypeEnum::FreshBuyGun, this, &ComposeUIManager::FreshBuyItem);
  events_.Add(ComEventTypeEnum::FreshTiLi, this, &ComposeUIManager::PlayAddTiLiTween);
  events_.Add(ComEventTypeEnum::ChangeBuyButtonSprite, this, &ComposeUIManager::ChangeBuySprite);
  events_.Add(ComEventTypeEnum::addRewardParPanel, this, &ComposeUIManager::OpenRewardPanel);
  events_.Add(ComEventTypeEnum::setRedPoint, this, &ComposeUIManager::SetRedPoint);
  events_.Add(ComEventTypeEnum::CunQianAdCallBack, this, &ComposeUIManager::CunQianRewardCallBack);
}

void ComposeUIManager::Bind() {
  using Handler = void (ComposeUIManager::*)();
  Handle<ComposeUIManager> self(this);
  auto on = [&](const Handle<Entity>& button, bool down, Handler handler) {
    if (!button) return;
    UIEventListener* relay = UIEventListener::Get(button.get());
    auto call = [self, handler](Entity*) {
      if (self) (self.get()->*handler)();
    };
    if (down)
      relay->OnMouseDown.Add(call);
    else
      relay->OnMouseUp.Add(call);
  };
  on(btn_CunQian, true, &ComposeUIManager::GetCunQianReward);
  on(btn_Menu, true, &ComposeUIManager::ClickMenu);
  on(btn_MenuClose, true, &ComposeUIManager::CloseMenu);
  on(btn_RotateWheel, true, &ComposeUIManager::ClickRotateWheel);
  on(btn_Change, true, &ComposeUIManager::ClickChange);
  on(btn_Start, true, &ComposeUIManager::ClickStartGame);
  on(btn_StartEndless, true, &ComposeUIManager::ClickEndlessMode);
  on(btn_Book, true, &ComposeUIManager::ClickBookMode);
  on(btn_DistanceRace, true, &ComposeUIManager::ClickStartDis);
  on(btn_Double, true, &ComposeUIManager::ClickDouble);
  on(btn_Buy, true, &ComposeUIManager::ClickBuy);
  on(btn_Shop, true, &ComposeUIManager::ClickShop);
  on(btn_BuyGold, true, &ComposeUIManager::ClickBuyGold);
  on(btn_Setting, true, &ComposeUIManager::ClickSetting);
  on(btn_SignIn, true, &ComposeUIManager::ClickSignIn);
  on(btn_DailyAD, true, &ComposeUIManager::ClickDailyAD);
  on(btn_Mission, true, &ComposeUIManager::ClickMission);
  on(btn_Charts, true, &ComposeUIManager::ClickCharts);
  on(btn_Airdrop, true, &ComposeUIManager::ClickAirdrop);
  on(btn_AddTiLi, true, &ComposeUIManager::ClickAddTiLi);
  on(btn_Dragon, false, &ComposeUIManager::ClickDragon);
  on(btn_Rank, false, &ComposeUIManager::ClickRank);
  on(btn_Task, false, &ComposeUIManager::ClickTask);
}

void ComposeUIManager::FreshRevenue() {
  SaveDataCom& save = SaveDataCom::Instance();
  const double sum = BoardIncome::GunsPerSecond(bowsPool.get(), save.SpaceUseList);
  totalMoney = sum * (save.income + BoardIncome::CardBonus(card1List, save.Card1Level));
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->TotalMoney = totalMoney;
  save.IncomeForSecond = totalMoney;
  if (text_GoldSecond) text_GoldSecond->text = ComposeGameController::GetString(totalMoney) + "/s";
}

// A pop of a read-out: up to vec12, then back to 1. A new pop replaces a running one, so
// the label always comes to rest at its own size.
void ComposeUIManager::Pop(qm::Transform* label, float up, float down) {
  if (!label) return;
  qm::KillTweens(label);
  Handle<qm::Transform> target(label);
  qm::TweenScale(label, vec12, up).SetEase(qm::Ease::OutQuad).OnComplete([target, down] {
    if (target) qm::TweenScale(target.get(), 1.0f, down).SetEase(qm::Ease::Linear);
  });
}

void ComposeUIManager::FreshCoins() {
  if (text_Gold) {
    text_Gold->text = ComposeGameController::GetString(SaveDataCom::Instance().CoinsNum);
    Pop(text_Gold->transform(), 0.1f, 0.08f);
  }
  ComEventCenter::Broadcast(ComEventTypeEnum::FreshStoreCanBuy);
}

void ComposeUIManager::FreshDiamond() {
  const int diamonds = SaveDataCom::Instance().DiamondNum;
  if (text_Diamond) {
    text_Diamond->text = std::to_string(diamonds);
    if (TutorialDone() && diamonds > LastDiamondCount) Pop(text_Diamond->transform(), 0.2f, 0.2f);
  }
  LastDiamondCount = diamonds;
}

void ComposeUIManager::FreshIncome() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool boosted = save.income >= BoardIncome::kIncomeBoost;
  incomecolorText1 = boosted ? kBoostOn : "";
  incomecolorText2 = boosted ? kBoostOff : "";
  float v = save.income * 100;
  if (save.Card1Level > 1 && !card1List.empty()) {  // 1: no income card
    const int index = std::clamp(save.Card1Level - 2, 0, static_cast<int>(card1List.size()) - 1);
    v = save.income * 100 + card1List[static_cast<size_t>(index)].discount;
  }
  if (!text_Income) return;
  text_Income->text = std::string(LanguageManager::isChineseVersion ? "收益×" : "income×") + incomecolorText1 +
                      WholeText(v) + "%" + incomecolorText2;
}

void ComposeUIManager::FreshSpeedy() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool boosted = save.speed >= BoardIncome::kSpeedUp;
  speedcolorText1 = boosted ? kBoostOn : "";
  speedcolorText2 = boosted ? kBoostOff : "";
  if (!text_Speed) return;
  text_Speed->text = std::string(LanguageManager::isChineseVersion ? "速度×" : "speed×") + speedcolorText1 +
                     WholeText(save.speed * 100) + "%" + speedcolorText2;
}

void ComposeUIManager::FreshExpSlider(float value, bool levelUp) {
  if (LevelSlider) LevelSlider->SetValue(std::isfinite(value) ? value : 0.0f);
  UnlockRotate();
  if (levelUp && text_Level) text_Level->text = std::to_string(SaveDataCom::Instance().PlayerLevel);
}

void ComposeUIManager::GetFreshItem() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !quickPool || quickPool->quickBuyPools.empty()) return;
  SaveDataCom& save = SaveDataCom::Instance();
  const int last = static_cast<int>(quickPool->quickBuyPools.size()) - 1;
  const std::vector<int>& c =
      quickPool->quickBuyPools[static_cast<size_t>(std::clamp(save.MaxGunLevel - 1, 0, last))].coinsBuy;
  if (c.empty()) return;
  save.NowRandomGun = c[0] - 1;
  // Each level against the one before it in the list; on equal ratios the later one wins.
  for (size_t i = 1; i < c.size() && i < biNum.size(); ++i)
    if (controller->GunCoinPrice(c[i] - 1) / biNum[i] <= controller->GunCoinPrice(c[i - 1] - 1) / biNum[i - 1])
      save.NowRandomGun = c[i] - 1;
}

void ComposeUIManager::FreshBuyItem() {
  GetFreshItem();
  const SaveDataCom& save = SaveDataCom::Instance();
  const int id = save.NowRandomGun;
  ComposeGameController* controller = ComposeGameController::Instance();
  const double price = controller ? controller->GunCoinPrice(id) : 0;
  if (text_BuyMoney) text_BuyMoney->text = ComposeGameController::GetString(price);
  if (const Bow* row = GunRow(bowsPool, id)) {
    if (text_Name) text_Name->text = row->name;
    if (text_Lv) text_Lv->text = "Lv." + std::to_string(row->level);
  }
  if (controller) {
    if (Icon && id >= 0 && id < static_cast<int>(controller->Sprite_Gun.size()))
      Icon->sprite = controller->Sprite_Gun[static_cast<size_t>(id)];
    controller->nowBuyMoney = price;
  }
  ChangeBuySprite(save.CoinsNum >= price);
}

void ComposeUIManager::ClickBuy() {
  SaveDataCom& save = SaveDataCom::Instance();
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  const bool done = save.HaveComputeEnterGame;
  if (!done && controller->NowStep == 4) return;
  const std::vector<qm::Transform*> free = controller->FreeSpaces();
  if (free.empty()) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::GetNoSpace());
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::BuyFail);
    return;
  }
  const int id = save.NowRandomGun;
  // The gun is placed before the coins are taken.
  Purchase buy(Currency::Coins, controller->GunCoinPrice(id));
  if (buy && controller->bowsManager) {
    if (done || controller->NowStep != 2)
      controller->bowsManager->AddBow(id, true);
    else
      controller->bowsManager->AddBow(id, free.front()->entity(), false);
    buy.Pay("快速购买枪械");
    if (AppLogManager* log = AppLogManager::Instance()) {
      gt_get_item item;
      item.item_type = "枪械";
      item.item_name = std::to_string(id) + "级枪";
      item.item_num = 1;
      item.method = "快捷购买枪械";
      log->CallAppLog(item);
    }
    controller->RaiseGunPrice(id);
    if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::StoreBuy);
    FreshBuyItem();
    if (LogServerManager* log = LogServerManager::Instance()) log->LogKuaiSuBuy();
  }
  if (!done) {
    if (controller->NowStep == 2) {
      controller->AdvanceTutorialStep();
      if (LogServerManager* log = LogServerManager::Instance()) log->LogJiaoChengBuy1();
    }
    if (controller->NowStep == 5) controller->AdvanceTutorialStep();
  }
}

void ComposeUIManager::ChangeBuySprite(bool Big) {
  if (!btn_Buy) return;
  for (const char* part : {"Image", "Text", "Image_Buy"}) {
    qm::Transform* child = btn_Buy->transform()->Find(part);
    if (!child) continue;
    if (auto* graphic = child->entity()->GetComponent<qm::Graphic>()) graphic->color = Big ? qm::Color::white() : kBuyGrey;
  }
  if (qm::Transform* image = btn_Buy->transform()->Find("Image"))
    if (auto* flow = image->entity()->GetComponent<SetFlowTexMaterial>()) {
      if (Big)
        flow->ResumeFlow();
      else
        flow->PauseFlow();
    }
}

void ComposeUIManager::FreshSpeedTime() {
  StopRoutine(kSpeedButtonRoutine);
  StartRoutine(kSpeedButtonRoutine, SetSpeedButtonShow());
}

qm::Routine ComposeUIManager::SetSpeedButtonShow() {
  if (SaveDataCom::Instance().LastSpeedTime <= 0) {
    if (text_SpeedButton) text_SpeedButton->text = "x2";
    co_return;
  }
  for (;;) {
    const float left = SaveDataCom::Instance().LastSpeedTime;
    const int seconds = std::max(static_cast<int>(left), 0);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", seconds / 60, seconds % 60);
    if (text_SpeedButton) text_SpeedButton->text = clock;
    if (left <= 0) break;
    co_await qm::NextFrame();
  }
  if (text_SpeedButton) text_SpeedButton->text = "×2";
}

void ComposeUIManager::AirdropMove() {
  if (!btn_Airdrop) return;
  btn_Airdrop->transform()->SetLocalPosition(AirdropInitPos);
  btn_Airdrop->SetActive(true);
  AirMovetween.Kill();
  AirMovetween = qm::TweenLocalMoveX(btn_Airdrop->transform(), AirdropLastPos.x, kAirRoamSeconds)
                     .SetEase(qm::Ease::Linear)
                     .SetLoops(kAirRoamLoops, qm::LoopType::Yoyo);
  StopRoutine(kCloseAirButtonRoutine);
  StartRoutine(kCloseAirButtonRoutine, waitToCloseAirbutton());
}

qm::Routine ComposeUIManager::waitToCloseAirbutton() {
  co_await qm::WaitSeconds(kAirButtonSeconds);
  CloseAirDrop();
}

// Also ends the button's 20-second life, which would start the countdown again.
void ComposeUIManager::CloseAirDrop() {
  StopRoutine(kCloseAirButtonRoutine);
  AirMovetween.Kill();
  if (btn_Airdrop) btn_Airdrop->SetActive(false);
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->FreshAirDropTime = kAirDropSeconds;
    controller->OutWaitToAirDrop();
  }
}

void ComposeUIManager::OpenRewardPanel(int i) {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->ShowRewardFlyIn(i);
}

void ComposeUIManager::SetRedPoint(bool Open) {
  for (qm::Image* point : {redPoint1.get(), redPoint2.get()})
    if (point) point->entity()->SetActive(Open);
}

void ComposeUIManager::OpenPanel(ComPanelType panelType) { PanelManager::Instance()->PushPanel(panelType, false); }

void ComposeUIManager::Update() {
  UpdatePulse();
  UpdateTiLiTime();
  UpdateEndlessTime();
}

void ComposeUIManager::UpdatePulse() {
  if (pulseCount_ < 2) return;
  canPulse_ = false;
  pulseRest_ += qm::Time::Delta();
  if (pulseRest_ < 2) return;
  pulseCount_ = 0;
  pulseRest_ = 0;
  canPulse_ = true;
  PlayStartBtnAnimation(pulseObj_.get());
}

void ComposeUIManager::PlayStartBtnAnimation(Entity* obj) {
  pulseObj_ = obj;
  if (!canPulse_ || !obj) return;
  ++pulseCount_;
  Handle<ComposeUIManager> self(this);
  Handle<Entity> target(obj);
  qm::TweenScale(obj->transform(), 1.05f, 0.3f).SetEase(qm::Ease::Linear).SetRealTime(true).OnComplete([self, target] {
    if (self && target) self->PlayStartBtnAnimation2(target.get());
  });
}

void ComposeUIManager::PlayStartBtnAnimation2(Entity* obj) {
  Handle<ComposeUIManager> self(this);
  Handle<Entity> target(obj);
  qm::TweenScale(obj->transform(), 1.0f, 0.3f).SetEase(qm::Ease::Linear).SetRealTime(true).OnComplete([self, target] {
    if (self && target) self->PlayStartBtnAnimation(target.get());
  });
}

void ComposeUIManager::JianTouTween1() {
  if (!jianTou1 || !jianTou2) return;
  Handle<ComposeUIManager> self(this);
  qm::TweenLocalMoveX(jianTou1->transform(), -390, 0.5f).OnComplete([self] {
    if (self) self->JianTouTween2();
  });
  qm::TweenLocalMoveX(jianTou2->transform(), 386, 0.5f);
}

void ComposeUIManager::JianTouTween2() {
  if (!jianTou1 || !jianTou2) return;
  Handle<ComposeUIManager> self(this);
  qm::TweenLocalMoveX(jianTou1->transform(), -300, 0.5f).OnComplete([self] {
    if (self) self->JianTouTween1();
  });
  qm::TweenLocalMoveX(jianTou2->transform(), 293, 0.5f);
}

void ComposeUIManager::PlayClick() {
  if (ComAudio* audio = ComAudio::Instance()) audio->PlaySound(AudioType::Click);
}
