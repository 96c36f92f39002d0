/*
 * Joins the battle HUD's concerns into one scene object. The constructor links the bases to shared
 * members, OnCreate publishes the instance and the panel list, and Start fills the scene handles
 * before it binds the buttons and subscribes to events. From then on Update runs the per-frame
 * steps, while input and bus events call handlers in the bases. Damage enters through
 * SetPlayerBlood, which passes it to GameManager and opens the result screen when no hit points
 * remain.
 */
#include "battle/UIManager.h"

#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/UIEventListener.h"
#include "platform/device/App.h"
#include "platform/Engine.h"
#include "services/LogServerManager.h"

using qm::Entity;
using qm::Handle;

namespace {

constexpr float kPanelTween = 0.2f;

}  // namespace

// The linking sits in the body because members such as audiosource and Player are constructed
// after the bases. Both handles are still empty here; Start assigns them.
UIManager::UIManager() {
  HudHealthAndTally::Link(*this);
  HudKillPops::Link(*this, audiosource);
  HudButtons::Link(audiosource, Player);
  HudBoosts::Link(*this);
  HudCrosshair::Link(*this, Player, isAutoFire);
}

void UIManager::OnCreate() {
  StarCount = 1;
  bt2 = 0.2f;
  fontSize = 80;
  instance = this;
  PanelManager::PublishPanelList(PanelManager::ListOwner::UIManager, this, &PanelList);
}

void UIManager::OnDestroy() {
  if (listening_) Listen(false);
  PanelManager::PublishPanelList(PanelManager::ListOwner::UIManager, nullptr, nullptr);
  // A newer HUD may have set instance already, so it is cleared only while it still points here.
  if (instance.get() == this) instance = nullptr;
}

void UIManager::Start() {
  Player = Entity::Find("Game/Player");
  // The drone waits switched off, which a search by path does not see.
  if (Player)
    if (qm::Transform* drone = Player->transform()->Find("无人机")) WuRenJi = drone->entity();
  if (Entity* arrows = Entity::Find("Canvas/ArrowPool")) ArrowPool = arrows->transform();
  PanelManager::Instance()->ClearAll();
  audiosource = Get<qm::SoundPlayer>();
  Bind();
  Listen(true);
  // Tells OnDestroy that there are listeners to remove; a HUD destroyed before Start has none.
  listening_ = true;
  ShowBoostPanels();
  if (SaveDataCom::Instance().NowLevel != 0) ShowShake(GetShake());
  FindTallyTexts();
  UpdateTextNum();
}

// The handlers are members of the concerns: each is called on its own concern.
void UIManager::Bind() {
  // The relays hold a handle rather than this, so a press after the HUD is gone does nothing.
  Handle<UIManager> self(this);
  enum class When { Down, Up, Click };
  // Concern is deduced as the base that declares the handler, because &UIManager::X on an
  // inherited member has the base's pointer type; the cast then picks that base of the HUD.
  auto on = [&]<class Concern>(const Handle<Entity>& target, When when, void (Concern::*handler)()) {
    if (!target) return;
    UIEventListener* relay = UIEventListener::Get(target.get());
    auto call = [self, handler](Entity*) {
      if (self) (static_cast<Concern*>(self.get())->*handler)();
    };
    (when == When::Down ? relay->OnMouseDown : when == When::Up ? relay->OnMouseUp : relay->OnClick).Add(call);
  };
  on(ReloadBullet, When::Down, &UIManager::ClickReloadBullet);
  on(ShakeButtonOpen, When::Down, &UIManager::SetShakeStop);
  on(ShakeButtonStop, When::Down, &UIManager::SetShakeOpen);
  on(GamePause, When::Down, &UIManager::PauseGame);
  on(TouchPanel, When::Down, &UIManager::OnTouchPanelDown);
  on(TouchPanel, When::Up, &UIManager::OnTouchPanelUp);
  on(JiLiBtn, When::Click, &UIManager::JiLiBtnClick);
  on(Btn_UseDefense, When::Click, &UIManager::Defense);
}

void UIManager::Listen(bool on) {
  using Type = ComEventTypeEnum;
  // Removal builds an equal callback from the same object and member pointer, so adding and
  // removing must go through the same list below.
  auto listen = [this, on]<class Concern>(Type type, void (Concern::*fn)()) {
    if (on) ComEventCenter::AddListener(type, EventCallBack<>(this, fn));
    else ComEventCenter::RemoveListener(type, EventCallBack<>(this, fn));
  };
  listen(Type::FreshPlayerHP, &UIManager::FreshPlayerHP);
  listen(Type::DefenseAdCallBack, &UIManager::DefenseCallback);
  listen(Type::JiLiGunAdCallBack, &UIManager::JiLiCallback);
  listen(Type::PetAdCallBack, &UIManager::PetCallback);
}

void UIManager::Update() {
  ShowTally();
  HeadshotTick();
  CrosshairCheck();
}

void UIManager::SetPlayerBlood(float Damage) {
  GameManager* gm = GameManager::Instance.get();
  // A won battle stays won: a shot still in flight does nothing.
  if (!gm || gm->PlayerHp() <= 0 || gm->IsVictory) return;
  // With 30 hit points a hit of 40 leaves none and goes on to open the result screen; the next hit
  // stops at the guard above, so it does not open it again.
  gm->SetPlayerHp(gm->PlayerHp() - Damage);
  if (gm->PlayerHp() > 0) return;
  OpenPanel(ComPanelType::SettleMentPanel);
  if (LogServerManager* log = LogServerManager::Instance())
    log->LogMissionPassEvent(std::to_string(SaveDataCom::Instance().NowLevel), 0);
}

void UIManager::SetArrow(const std::string&, bool) {}

void UIManager::ClickSettleMentPanel() { OpenPanel(ComPanelType::SettleMentPanel); }

void UIManager::OpenResultOnce() {
  PanelManager* panels = PanelManager::Instance();
  if (!panels->IsOpen(panels->GetUI(ComPanelType::SettleMentPanel))) ClickSettleMentPanel();
}

void UIManager::OpenPanel(ComPanelType panelType) { PanelManager::Instance()->PushPanel(panelType, false); }

void UIManager::SetEnemyProgress(float EnemyPro) {
  if (EnemyProgress) EnemyProgress->SetValue(EnemyProgress->value() + EnemyPro);
}

void UIManager::PlayHudSound() {
  if (audiosource) audiosource->Play();
}

void UIManager::OnClickReturn() {
  PlayHudSound();
  qm::App::Quit();
}

void UIManager::OnClickDaZhao() { PlayHudSound(); }

void UIManager::HideJiLiBtn() {
  for (const Handle<Entity>& panel : {JiLiPanel, DefensePanel})
    if (panel) panel->SetShown(false);
}

void UIManager::JiLiPanelTween1() {
  if (JiLiPanel) qm::TweenScale(JiLiPanel->transform(), 1.0f, kPanelTween).Easing(qm::Ease::Linear);
}

void UIManager::DefensePanelTween1() {
  if (DefensePanel) qm::TweenScale(DefensePanel->transform(), 1.0f, kPanelTween).Easing(qm::Ease::Linear);
}
