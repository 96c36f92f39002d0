// The HUD's popup openers and the side menu.
#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeUIManager.h"
#include "platform/Entity.h"
#include "platform/UI.h"
#include "services/LogServerManager.h"

namespace {
// ClickRotateWheel and UnlockRotate both test MaxGunLevel against this, so the button's tint
// agrees with what a click does: at 6 it is grey and refused, at 7 it is white and opens.
constexpr int kWheelFromGunLevel = 7;
// A distance from where the menu stands, not a target position; SlideMenu adds it going out and
// subtracts it coming in.
constexpr float kMenuSlide = 178;
constexpr float kMenuSeconds = 0.2f;
constexpr float kMenuBackdropAlpha = 80.0f / 255.0f;

// Each caller tests the result for null, so a panel still opens when there is no log service.
LogServerManager* MenuLog() { return LogServerManager::Instance(); }
}  // namespace

// A locked wheel answers with a tip instead of silence, and the same tip is shown while the
// tutorial runs.
void ComposeUIManager::ClickRotateWheel() {
  if (!TutorialDone() || SaveDataCom::Instance().MaxGunLevel < kWheelFromGunLevel) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::UnlockAfter());
    return;
  }
  PlayClick();
  OpenPanel(ComPanelType::RotateWheelPanel);
  if (LogServerManager* log = MenuLog()) log->LogZhuanPan();
}

// Repaints from the saved gun level and changes no saved data, so it can be called again whenever
// that level or the free rotations change.
void ComposeUIManager::UnlockRotate() {
  const bool open = SaveDataCom::Instance().MaxGunLevel >= kWheelFromGunLevel;
  const qm::Color tint = open ? qm::Color::white() : qm::Color::FromBytes(128, 128, 128);
  // Gives null for a missing button or child, and the callers skip null, so a layout without one
  // of these parts is left alone.
  auto child = [](const qm::Handle<qm::Entity>& button, const char* name) -> qm::Entity* {
    qm::Transform* t = button ? button->transform()->Find(name) : nullptr;
    return t ? t->entity() : nullptr;
  };
  for (const char* name : {"Icon", "Icon (1)"})
    if (qm::Entity* icon = child(btn_RotateWheel, name))
      if (auto* image = icon->GetComponent<qm::Image>()) image->color = tint;
  if (qm::Entity* label = child(btn_RotateWheel, "Text"))
    if (auto* text = label->GetComponent<qm::Text>()) text->color = tint;
  // The wheel's marker needs both the unlock and a rotation left, while the shop's marker below
  // follows the gun level alone.
  if (qm::Entity* free = child(btn_RotateWheel, "Free")) free->SetActive(open && SaveDataCom::Instance().RotateTimes > 0);
  if (qm::Entity* free = child(btn_Shop, "Free")) free->SetActive(open);
}

void ComposeUIManager::ClickChange() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::New3DSelectPanel);
  if (LogServerManager* log = MenuLog()) log->LogChangeGunOpen();
}

void ComposeUIManager::ClickDouble() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::SpeedPanel);
  if (LogServerManager* log = MenuLog()) log->LogJiaSuOpen();
}

void ComposeUIManager::ClickShop() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::StorePanel);
  if (LogServerManager* log = MenuLog()) log->LogStoreOpen();
}

void ComposeUIManager::ClickBuyGold() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::TimePropPanel);
  if (LogServerManager* log = MenuLog()) log->LogTimeOpen();
}

void ComposeUIManager::ClickSetting() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::SettingPanel);
  // Does nothing if the menu is already in or still sliding, so this opener also works when called
  // from outside the menu.
  CloseMenu();
  if (LogServerManager* log = MenuLog()) log->LogSettingOpen();
}

void ComposeUIManager::ClickSignIn() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::SignInPanel);
  CloseMenu();
  if (LogServerManager* log = MenuLog()) log->LogQianDao();
}

void ComposeUIManager::ClickDailyAD() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::DailyADPanel);
  CloseMenu();
}

void ComposeUIManager::ClickRank() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::RankPanel);
  CloseMenu();
}

void ComposeUIManager::ClickTask() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::TaskPanel);
  CloseMenu();
}

void ComposeUIManager::ClickCharts() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::ChartsPanel);
  CloseMenu();
}

void ComposeUIManager::ClickMission() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::MissionPanel);
  CloseMenu();
  if (LogServerManager* log = MenuLog()) log->LogTaskOpen();
}

void ComposeUIManager::ClickAirdrop() {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(ComPanelType::AirDropPanel);
  // The button goes away as soon as the panel opens, whatever the player then does in it.
  if (btn_Airdrop) btn_Airdrop->SetActive(false);
  if (LogServerManager* log = MenuLog()) log->LogKongTouOpen();
}

// Has no tutorial test, unlike the other openers, so it also works before the tutorial is done.
void ComposeUIManager::ClickAddTiLi() {
  OpenPanel(ComPanelType::AddTiLiPanel);
  if (LogServerManager* log = MenuLog()) log->LogOpenTiLi();
}

// MenuIsOpen means that a slide is running; isOpen is the side the menu is on or heading for.
// Toggling therefore reads isOpen and is refused while MenuIsOpen is set.
void ComposeUIManager::ClickMenu() {
  if (!TutorialDone() || MenuIsOpen) return;
  SlideMenu(!isOpen);
}

void ComposeUIManager::CloseMenu() {
  if (!TutorialDone() || MenuIsOpen || !isOpen) return;
  SlideMenu(false);
}

// The menu slides out (+178) over its dimmed backdrop, or back in; a touch during the
// slide is ignored.
void ComposeUIManager::SlideMenu(bool out) {
  if (!btn_Menu) return;
  MenuIsOpen = true;
  isOpen = out;
  qm::Handle<ComposeUIManager> self(this);
  qm::Transform* menu = btn_Menu->transform();
  // The target is measured from the present position, so two slides must not overlap: one started
  // inwards at +89 would end at -89 instead of 0. MenuIsOpen, set above, prevents this.
  qm::TweenLocalMoveX(menu, menu->localPosition().x + (out ? kMenuSlide : -kMenuSlide), kMenuSeconds)
      .OnComplete([self, out] {
        // The manager may be gone when the tween ends, hence the handle and this test.
        if (!self) return;
        self->MenuIsOpen = false;
        // The backdrop is switched off only after the slide in, so that its fade can be seen.
        if (!out && self->btn_MenuClose) self->btn_MenuClose->SetActive(false);
      });
  if (btn_MenuClose) {
    if (out) btn_MenuClose->SetActive(true);
    if (auto* backdrop = btn_MenuClose->GetComponent<qm::Image>())
      qm::TweenFade(backdrop, out ? kMenuBackdropAlpha : 0.0f, kMenuSeconds);
  }
  PlayClick();
}
