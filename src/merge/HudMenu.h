// The merge HUD's buttons that open popups, the side menu that slides out over a dimmed
// backdrop, the wheel button's look, the daily-gift button and the sign-in red points.
#pragma once

#include "merge/HudPart.h"

namespace qm {
class Entity;
class Image;
}  // namespace qm

class LogServerManager;

class HudMenu : public HudPart {
 public:
  qm::Handle<qm::Entity> btn_Menu;
  qm::Handle<qm::Entity> btn_MenuClose;  // the dimmed backdrop: a touch closes the menu
  qm::Handle<qm::Entity> btn_RotateWheel;
  qm::Handle<qm::Entity> btn_Change;
  qm::Handle<qm::Entity> btn_Double;
  qm::Handle<qm::Entity> btn_Shop;
  qm::Handle<qm::Entity> btn_BuyGold;
  qm::Handle<qm::Entity> btn_Setting;
  qm::Handle<qm::Entity> btn_SignIn;
  qm::Handle<qm::Entity> btn_DailyAD;
  qm::Handle<qm::Entity> btn_Mission;
  qm::Handle<qm::Entity> btn_Charts;
  qm::Handle<qm::Image> redPoint1;
  qm::Handle<qm::Image> redPoint2;
  bool isOpen = false;      // out
  bool MenuIsOpen = false;  // moving

  // Popup openers; most do nothing until the merge tutorial is done.
  void ClickRotateWheel();
  void ClickChange();
  void ClickDouble();
  void ClickShop();
  void ClickBuyGold();
  void ClickSetting();
  void ClickSignIn();
  void ClickDailyAD();
  void ClickRank();
  void ClickTask();
  void ClickCharts();
  void ClickMission();
  void ClickMenu();
  void CloseMenu();

  // The wheel button's look: grey below gun level 7; else white with its "Free" marker while
  // video spins are left, and the shop's "Free" marker shown.
  void UnlockRotate();
  // Hides the daily-gift button once every gift of the day is taken.
  void SetDailyAd();
  // Shows or hides both sign-in red points.
  void SetRedPoint(bool Open);

 private:
  // Most openers: nothing during the tutorial; else the click, the popup, the menu closed
  // when `closesMenu`, and the attribution hook when there is one.
  void Open(ComPanelType panelType, bool closesMenu, void (LogServerManager::*hook)());
  // The menu slides out (+178) over its backdrop, or back in.
  void SlideMenu(bool out);
};
