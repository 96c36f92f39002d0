/*
 * Handles the merge HUD's buttons and its sliding menu. Most panel buttons go through Open, which
 * checks the tutorial, plays the click, opens the panel, closes the menu if asked and logs last.
 * The wheel has its own path because it also needs a gun level and answers a locked press with a
 * tip. Two flags drive the menu: isOpen holds its side, MenuIsOpen is true only while it slides.
 */
#include "merge/HudMenu.h"

#include <string>

#include "framework/ComEventCenter.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/Entity.h"
#include "platform/io/Trace.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
constexpr int kWheelFromGunLevel = 7;
constexpr int kAllGiftsTaken = 8;
constexpr float kMenuSlide = 178;
constexpr float kMenuSeconds = 0.2f;
constexpr float kMenuBackdropAlpha = 80.0f / 255.0f;

LogServerManager* Log() { return LogServerManager::Instance(); }
}  // namespace

void HudMenu::ClickRotateWheel() {
  if (!TutorialDone() || SaveDataCom::Instance().MaxGunLevel < kWheelFromGunLevel) {
    ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, LoadSceneManager::UnlockAfter());
    return;
  }
  PlayClick();
  OpenPanel(ComPanelType::RotateWheelPanel);
  if (LogServerManager* log = Log()) log->LogZhuanPan();
}

void HudMenu::UnlockRotate() {
  const bool open = SaveDataCom::Instance().MaxGunLevel >= kWheelFromGunLevel;
  // Below gun level 7 the wheel's icons and label turn grey, but the button stays pressable so
  // that ClickRotateWheel can show the tip.
  const qm::Color tint = open ? qm::Color::white() : qm::Color::FromBytes(128, 128, 128);
  auto child = [](const qm::Handle<qm::Entity>& button, const char* name) -> qm::Entity* {
    qm::Transform* t = button ? button->transform()->Find(name) : nullptr;
    return t ? t->entity() : nullptr;
  };
  for (const char* name : {"Icon", "Icon (1)"})
    if (qm::Entity* icon = child(btn_RotateWheel, name))
      if (auto* image = icon->Get<qm::Image>()) image->color = tint;
  if (qm::Entity* label = child(btn_RotateWheel, "Text"))
    if (auto* text = label->Get<qm::Text>()) text->color = tint;
  // The wheel's mark also needs spins left, while the shop's mark depends on the gun level alone.
  if (qm::Entity* free = child(btn_RotateWheel, "Free")) free->SetShown(open && SaveDataCom::Instance().RotateTimes > 0);
  if (qm::Entity* free = child(btn_Shop, "Free")) free->SetShown(open);
}

void HudMenu::SetDailyAd() {
  const int index = SaveDataCom::Instance().AdGiftIndex;
  qm::Trace::Log("AdGiftIndex " + std::to_string(index));
  // Index 7 leaves the button as it is and 8 hides it; nothing here shows it again.
  if (index >= kAllGiftsTaken && btn_DailyAD) btn_DailyAD->SetShown(false);
}

void HudMenu::SetRedPoint(bool Open) {
  for (qm::Image* point : {redPoint1.get(), redPoint2.get()})
    if (point) point->entity()->SetShown(Open);
}

void HudMenu::ClickChange() { Open(ComPanelType::New3DSelectPanel, false, &LogServerManager::LogChangeGunOpen); }
void HudMenu::ClickDouble() { Open(ComPanelType::SpeedPanel, false, &LogServerManager::LogJiaSuOpen); }
void HudMenu::ClickShop() { Open(ComPanelType::StorePanel, false, &LogServerManager::LogStoreOpen); }
void HudMenu::ClickBuyGold() { Open(ComPanelType::TimePropPanel, false, &LogServerManager::LogTimeOpen); }
void HudMenu::ClickSetting() { Open(ComPanelType::SettingPanel, true, &LogServerManager::LogSettingOpen); }
void HudMenu::ClickSignIn() { Open(ComPanelType::SignInPanel, true, &LogServerManager::LogQianDao); }
void HudMenu::ClickDailyAD() { Open(ComPanelType::DailyADPanel, true, nullptr); }
void HudMenu::ClickRank() { Open(ComPanelType::RankPanel, true, nullptr); }
void HudMenu::ClickTask() { Open(ComPanelType::TaskPanel, true, nullptr); }
void HudMenu::ClickCharts() { Open(ComPanelType::ChartsPanel, true, nullptr); }
void HudMenu::ClickMission() { Open(ComPanelType::MissionPanel, true, &LogServerManager::LogTaskOpen); }

void HudMenu::Open(ComPanelType panelType, bool closesMenu, void (LogServerManager::*hook)()) {
  if (!TutorialDone()) return;
  PlayClick();
  OpenPanel(panelType);
  if (closesMenu) CloseMenu();
  // The hook is a member function pointer, null for panels that log nothing.
  if (LogServerManager* log = Log(); log && hook) (log->*hook)();
}

void HudMenu::ClickMenu() {
  if (!TutorialDone() || MenuIsOpen) return;
  SlideMenu(!isOpen);
}

void HudMenu::CloseMenu() {
  // Open calls this even when the menu is already in, so the isOpen test prevents a second slide
  // in the same direction.
  if (!TutorialDone() || MenuIsOpen || !isOpen) return;
  SlideMenu(false);
}

// A touch during the slide is ignored.
void HudMenu::SlideMenu(bool out) {
  if (!btn_Menu) return;
  // Set before the tween starts and cleared when it ends. The target is relative to the current
  // position, so a slide begun halfway would leave the menu in the wrong place.
  MenuIsOpen = true;
  isOpen = out;
  qm::Handle<qm::Script> hud = alive();
  qm::Transform* menu = btn_Menu->transform();
  // From x = -400 the menu slides out to -222, and the way back subtracts the same 178 to land on
  // -400 again.
  qm::TweenLocalMoveX(menu, menu->localPosition().x + (out ? kMenuSlide : -kMenuSlide), kMenuSeconds)
      .WhenDone([hud, this, out] {
        if (!hud) return;
        MenuIsOpen = false;
        // On the way in, the backdrop is hidden only after the slide, so its fade to zero stays
        // visible; on the way out it is shown at once, before the fade begins.
        if (!out && btn_MenuClose) btn_MenuClose->SetShown(false);
      });
  if (btn_MenuClose) {
    if (out) btn_MenuClose->SetShown(true);
    if (auto* backdrop = btn_MenuClose->Get<qm::Image>())
      qm::TweenFade(backdrop, out ? kMenuBackdropAlpha : 0.0f, kMenuSeconds);
  }
  PlayClick();
}
