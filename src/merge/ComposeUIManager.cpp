/*
 * Wires the merge HUD together and runs its start sequence. OnCreate attaches parts to this
 * component and hands the controller its references and callbacks; Start then takes the
 * controller's tables, binds the buttons, subscribes to the refresh events and draws the first
 * state from the save. After that, changes arrive as broadcasts, such as those of the controller's
 * boosts, and clicks go straight to the part that declares the handler. Update drives the running
 * clocks. The order in Start matters: tables come before listening, and binding comes before the
 * dragon check, which may remove a click handler again.
 */
#include "merge/ComposeUIManager.h"

#include <string>

#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/UIEventListener.h"
#include "merge/ComposeGameController.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/io/Trace.h"
#include "platform/ui/UI.h"
#include "services/IronSourceManager.h"
#include "services/LogServerManager.h"

using qm::Entity;
using qm::Handle;

void ComposeUIManager::OnCreate() {
  HudReadouts::AttachTo(*this);
  QuickBuy::AttachTo(*this);
  SpeedUpButton::AttachTo(*this);
  AirDropButton::AttachTo(*this);
  StaminaMeter::AttachTo(*this);
  EndlessCountdown::AttachTo(*this);
  BattleLaunch::AttachTo(*this);
  DragonButton::AttachTo(*this);
  PiggyBankButton::AttachTo(*this);
  HudMenu::AttachTo(*this);
  SpendFrom(*this);

  qm::Trace::SetLoggerEnabled(false);
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->PanelList = PanelList;
    controller->recyleButtonImage = recyleButtonImage;
    // The controller draws on the HUD only through what it is handed here.
    controller->UIInstance = this;
    // The controller keeps these callbacks, so they hold a handle and test it: a call made once
    // the HUD is gone does nothing.
    Handle<ComposeUIManager> self(this);
    controller->showRankTask = [self](int phase) {
      if (self) self->ShowRankTask(phase);
    };
    controller->showRank = [self](int index, bool dot) {
      if (self) self->ShowRank(index, dot);
    };
    controller->closeAirDrop = [self] {
      if (self) self->CloseAirDrop();
    };
  }
  if (GameManager::Instance) GameManager::Instance->isLoaded = true;
}

void ComposeUIManager::Start() {
  SaveDataCom& save = SaveDataCom::Instance();
  ComposeGameController* controller = ComposeGameController::Instance();
  // Time runs at normal speed here, whatever scale the previous scene left behind.
  qm::Time::SetScale(1);
  PlayStartBtnAnimation(btn_Start.get());
  JianTouTween1();
  if (HighKill) HighKill->text = std::to_string(save.EndlessHighKill);
  LastDiamondCount = save.DiamondNum;
  // The request is used up even when there is no ad manager, so it can't fire on a later start.
  if (GameManager* game = GameManager::Instance.get(); game && game->isInteratitial) {
    if (IronSourceManager* ads = IronSourceManager::Instance()) ads->ShowInterstitial();
    game->isInteratitial = false;
  }
  // NowStep begins at 1, so this makes it 2 for a controller still at its first step. It has to
  // precede the NowStep test below, which decides whether the start of the merge tutorial is
  // logged.
  if (save.XinShouLevel == 1 && controller) controller->AdvanceTutorialStep();
  RestTiLiTween();  // the stamina animation's rest positions, as the scene placed them
  SetTiLiDisplay(save.HaveComputeEnterGame);
  if (!PayBattleReturn()) FreshDiamond();
  UnlockRotate();

  // The tables are taken before Listen and the first refreshes, so no event handler of the HUD
  // runs ahead of them.
  if (controller) {
    TakeTables(*controller);
    quickPool = controller->QuickBuyPool;
  }
  Bind();
  Listen();

  FindBuyParts();
  KeepAirDropPositions();
  ShowPlayerLevel(controller ? controller->NowMaxExp : 0);
  ShowNowGameLevel();

  // Broadcasts sent before Listen never reached the HUD, so each read-out is drawn once by hand.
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
  // The queued guns are handed out after Listen, so refresh events raised on the way reach the
  // read-outs.
  if (controller) {
    controller->SuperReward();
    controller->Add5Guns();
    controller->Add4Guns();
    controller->AddFreeGuns();
    controller->AddBoughtGuns();
  }
  StartSpeedButton();
  CheckEndlessMode();
  CheckCunQianGuan();
  SetDragonButton();
  SetDailyAd();
  // An absent record is created empty; existing counts stay as they are.
  if (!save.BookZombieKillCount) save.BookZombieKillCount.emplace();
}

void ComposeUIManager::Update() {
  UpdatePulse();
  UpdateTiLiTime();
  UpdateEndlessTime();
}

// Stamina is caught up on each return to the app, as Start does for the time before the launch.
void ComposeUIManager::OnAppFocus(bool hasFocus) {
  if (hasFocus) CatchUpTiLi();
}

// Listen subscribes with a plain `this`, so the subscriptions must end with the HUD, or a later
// broadcast would call into a destroyed object.
void ComposeUIManager::OnDestroy() { events_.Clear(); }

void ComposeUIManager::FreshExpSlider(float value, bool levelUp) {
  ShowExp(value, levelUp);
  UnlockRotate();
}

void ComposeUIManager::OpenRewardPanel(int i) {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->ShowRewardFlyIn(i);
}

// Handlers take their event's arguments: FreshExp brings a value and a level-up flag,
// addRewardParPanel an int. Changing a parameter list here means changing the broadcasts too.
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
  Handle<ComposeUIManager> self(this);
  // Each handler is called on the part that declares it.
  auto on = [&]<class Part>(const Handle<Entity>& button, bool down, void (Part::*handler)()) {
    // A button the scene doesn't supply is skipped, so its handler is simply never bound.
    if (!button) return;
    UIEventListener* relay = UIEventListener::Get(button.get());
    // Part is deduced from the member pointer, which has the type of the declaring base class even
    // when written as ComposeUIManager::. The cast picks that base out of the several this class
    // inherits. The handle is copied into the callback because the relay keeps it after Bind
    // returns.
    auto call = [self, handler](Entity*) {
      if (self) (static_cast<Part*>(self.get())->*handler)();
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
  // These three answer on release, the others on press. SetDragonButton clears the dragon's
  // release handlers once its reward is due, so Bind has to run before it; the other way round the
  // click would come back.
  on(btn_Dragon, false, &ComposeUIManager::ClickDragon);
  on(btn_Rank, false, &ComposeUIManager::ClickRank);
  on(btn_Task, false, &ComposeUIManager::ClickTask);
}
