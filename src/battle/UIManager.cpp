#include "battle/UIManager.h"

#include <charconv>

#include "battle/Sniper.h"
#include "battle/WeaponType.h"
#include "framework/ComEventCenter.h"
#include "framework/GameManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveDataCom.h"
#include "framework/UIEventListener.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/RunState.h"
#include "services/LogServerManager.h"

using qm::Entity;
using qm::Handle;

namespace {
const qm::RunState::Registrar kClearHook{[] { UIManager::readKillTally = nullptr; }};

constexpr float kMaxHp = 300;
constexpr int kTallyBigSize = 80;
constexpr int kTallySize = 50;

// Shortest decimal form: 300, 276, 1.5.
std::string Shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void Show(const Handle<Entity>& e, bool on) {
  if (e) e->SetActive(on);
}

}  // namespace

void UIManager::OnCreate() {
  StarCount = 1;
  bt2 = 0.2f;
  fontSize = kTallyBigSize;
  instance = this;
  PanelManager::PublishPanelList(PanelManager::ListOwner::UIManager, this, &PanelList);
}

void UIManager::OnDestroy() {
  if (listening_) {
    ComEventCenter::RemoveListener(ComEventTypeEnum::FreshPlayerHP, EventCallBack<>(this, &UIManager::FreshPlayerHP));
    ListenToBoosts(false);
  }
  PanelManager::PublishPanelList(PanelManager::ListOwner::UIManager, nullptr, nullptr);
  if (instance.get() == this) instance = nullptr;
}

void UIManager::Start() {
  Player = Entity::Find("Game/Player");
  // The drone waits switched off, which a search by path does not see.
  if (Player)
    if (qm::Transform* drone = Player->transform()->Find("无人机")) WuRenJi = drone->entity();
  if (Entity* arrows = Entity::Find("Canvas/ArrowPool")) ArrowPool = arrows->transform();
  PanelManager::Instance()->ClearAll();
  audiosource = GetComponent<qm::AudioSource>();
  Bind();
  ComEventCenter::AddListener(ComEventTypeEnum::FreshPlayerHP, EventCallBack<>(this, &UIManager::FreshPlayerHP));
  ListenToBoosts(true);
  listening_ = true;
  ShowBoostPanels();
  if (SaveDataCom::Instance().NowLevel != 0) {
    Show(ShakeButtonOpen, GetShake());
    Show(ShakeButtonStop, !GetShake());
  }
  if (Entity* n = Entity::Find("Canvas/MainUI/Corpse/bg/CorpseMessage/number")) nowNumberText = n->GetComponent<qm::Text>();
  if (Entity* t = Entity::Find("Canvas/MainUI/Corpse/bg/CorpseMessage/totalNum"))
    totalNumberText = t->GetComponent<qm::Text>();
  UpdateTextNum();
}

void UIManager::Bind() {
  using Handler = void (UIManager::*)();
  Handle<UIManager> self(this);
  enum class When { Down, Up, Click };
  auto on = [&](const Handle<Entity>& target, When when, Handler handler) {
    if (!target) return;
    UIEventListener* relay = UIEventListener::Get(target.get());
    auto call = [self, handler](Entity*) {
      if (self) (self.get()->*handler)();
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

void UIManager::Update() {
  if (nowNumberText && readKillTally) {
    const GameManager* gm = GameManager::Instance.get();
    const KillTally tally = readKillTally();
    const int total = tally.total;
    const int n = gm && gm->IsVictory ? total : tally.dead;
    nowNumberText->text = "(<size=" + std::to_string(fontSize) + ">" + std::to_string(n) + "</size>/" +
                          std::to_string(total) + ")";
  }
  if (isBaoTou) {
    if (BaoTou && BaoTou->activeSelf()) {
      BaoTouBigTween.Kill();
      BaoTouNormalTween.Kill();
      StopRoutine(ShowBaoTouCor);
    }
    bt1 += qm::Time::Delta();
    if (bt1 >= bt2) {
      bt1 = 0;
      isBaoTou = false;
      ShowBaoTou();
    }
  }
  CrosshairCheck();
}

/* HIT POINTS AND TALLY */

void UIManager::SetPlayerBlood(float Damage) {
  GameManager* gm = GameManager::Instance.get();
  // A won battle stays won: a shot still in flight does nothing.
  if (!gm || gm->PlayerHp() <= 0 || gm->IsVictory) return;
  gm->SetPlayerHp(gm->PlayerHp() - Damage);
  if (gm->PlayerHp() > 0) return;
  OpenPanel(ComPanelType::SettleMentPanel);
  if (LogServerManager* log = LogServerManager::Instance())
    log->LogMissionPassEvent(std::to_string(SaveDataCom::Instance().NowLevel), 0);
}

void UIManager::FreshPlayerHP() {
  const GameManager* gm = GameManager::Instance.get();
  if (!gm) return;
  if (PlayerBlood) PlayerBlood->fillAmount = gm->PlayerHp() / kMaxHp;
  if (PlayerBloodText) PlayerBloodText->text = Shortest(gm->PlayerHp());
}

void UIManager::UpdateTextNum() {
  Handle<UIManager> self(this);
  fontSize = kTallyBigSize;
  qm::Tweens::To([] { return static_cast<float>(kTallyBigSize); },
                 [self](float v) {
                   if (self) self->fontSize = static_cast<int>(v);
                 },
                 static_cast<float>(kTallySize), 1.0f, this)
      .SetEase(qm::Ease::OutQuint);
}

void UIManager::SetCurrentBulletCount(int i) {
  if (CurrentBulletCount) CurrentBulletCount->text = std::to_string(i);
}

void UIManager::SetAllBulletCount(int i) {
  if (AllBulletCount) AllBulletCount->text = "/" + std::to_string(i);
}

void UIManager::SetArrow(const std::string&, bool) {}

void UIManager::ClickSettleMentPanel() { OpenPanel(ComPanelType::SettleMentPanel); }

void UIManager::OpenResultOnce() {
  PanelManager* panels = PanelManager::Instance();
  if (!panels->IsOpen(panels->GetUI(ComPanelType::SettleMentPanel))) ClickSettleMentPanel();
}

void UIManager::OpenPanel(ComPanelType panelType) { PanelManager::Instance()->PushPanel(panelType, false); }

/* TOUCH AND BUTTONS */

void UIManager::OnTouchPanelDown() {
  const int n = qm::Input::touchCount();
  touchOnScreen = n == 1 || n == 2;
}

void UIManager::OnTouchPanelUp() {
  const auto& touches = qm::Input::touches();
  const size_t n = touches.size();
  const bool bothEnded = n == 2 && touches[0].phase == qm::TouchPhase::Ended && touches[1].phase == qm::TouchPhase::Ended;
  if (n == 1 || (n >= 2 && WeaponTypeInHand() == WeaponType::SniperRifle) || bothEnded || n >= 3) touchOnScreen = false;
}

void UIManager::PlayClick(bool evenWhenMuted) {
  if (!audiosource || (!evenWhenMuted && SaveDataCom::Instance().MuteEffect)) return;
  audiosource->PlayOneShot(ButtonClickSound);
}

void UIManager::PauseGame() {
  PlayClick(false);
  const GameManager* gm = GameManager::Instance.get();
  if (!gm || !gm->IsVictory) PanelManager::Instance()->PushPanel(ComPanelType::PausePanel, false);
}

void UIManager::ClickReloadBullet() {
  if (Player)
    if (Sniper* sniper = Player->GetComponent<Sniper>()) sniper->ChangeBullet();
}

void UIManager::SetShakeOpen() {
  SaveDataCom::Instance().MuteVibrate = false;
  PlayClick(true);
  Show(ShakeButtonOpen, true);
  Show(ShakeButtonStop, false);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogOpenGameVibrate();
}

void UIManager::SetShakeStop() {
  SaveDataCom::Instance().MuteVibrate = true;
  PlayClick(true);
  Show(ShakeButtonOpen, false);
  Show(ShakeButtonStop, true);
  if (LogServerManager* log = LogServerManager::Instance()) log->LogCloseGameVibrate();
}

void UIManager::PlayHudSound() {
  if (audiosource) audiosource->Play();
}

void UIManager::OnClickReturn() {
  PlayHudSound();
  qm::App::Quit();
}

void UIManager::OnClickDaZhao() { PlayHudSound(); }

void UIManager::SetEnemyProgress(float EnemyPro) {
  if (EnemyProgress) EnemyProgress->SetValue(EnemyProgress->value() + EnemyPro);
}

bool UIManager::GetShake() const { return !SaveDataCom::Instance().MuteVibrate; }

std::string UIManager::WeaponTypeInHand() const {
  const Sniper* sniper = Player ? Player->GetComponent<Sniper>() : nullptr;
  return sniper ? sniper->CurrentWeapenType : std::string();
}
