// The merge screen's HUD, on "Canvas/Compose": coins, diamonds, income per second, the
// income and speed multipliers, player level and experience, the quick buy, the speed-up
// button's countdown, the roaming air-drop button and the sign-in red points; the stamina
// meter, the battle launches and what a return from battle pays, the campaign level label,
// the endless countdown and the dragon. It binds the HUD buttons, redraws its read-outs when
// the refresh events arrive and computes the income per second that the coin tick pays. It
// starts after the controller and the board.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/BuffCardPool.h"
#include "framework/ComPanelType.h"
#include "framework/QuickBuyPool.h"
#include "framework/Subscriptions.h"
#include "merge/PopupCalls.h"
#include "platform/DateTime.h"
#include "platform/Math.h"
#include "platform/Script.h"
#include "platform/Assets.h"
#include "platform/Tween.h"

namespace qm {
class Entity;
class Image;
class Slider;
class Text;
}  // namespace qm

class ComposeUIManager : public qm::Script {
 public:
  // Read-outs.
  qm::Handle<qm::Text> text_Gold;
  qm::Handle<qm::Text> text_Diamond;
  qm::Handle<qm::Text> text_GoldSecond;
  qm::Handle<qm::Text> text_Income;
  qm::Handle<qm::Text> text_Speed;
  qm::Handle<qm::Text> text_Level;
  qm::Handle<qm::Text> text_BuyMoney;
  qm::Handle<qm::Text> text_SpeedButton;
  qm::Handle<qm::Text> HighKill;
  qm::Handle<qm::Slider> LevelSlider;

  // Buttons (their objects).
  qm::Handle<qm::Entity> btn_Buy;
  qm::Handle<qm::Entity> btn_Airdrop;
  qm::Handle<qm::Entity> btn_CunQian;
  qm::Handle<qm::Entity> btn_Menu;
  qm::Handle<qm::Entity> btn_MenuClose;
  qm::Handle<qm::Entity> btn_RotateWheel;
  qm::Handle<qm::Entity> btn_Change;
  qm::Handle<qm::Entity> btn_Start;
  qm::Handle<qm::Entity> btn_StartEndless;
  qm::Handle<qm::Entity> btn_Book;
  qm::Handle<qm::Entity> btn_DistanceRace;
  qm::Handle<qm::Entity> btn_Double;
  qm::Handle<qm::Entity> btn_Shop;
  qm::Handle<qm::Entity> btn_BuyGold;
  qm::Handle<qm::Entity> btn_Setting;
  qm::Handle<qm::Entity> btn_SignIn;
  qm::Handle<qm::Entity> btn_DailyAD;
  qm::Handle<qm::Entity> btn_Mission;
  qm::Handle<qm::Entity> btn_Charts;
  qm::Handle<qm::Entity> btn_AddTiLi;
  qm::Handle<qm::Entity> btn_Dragon;
  qm::Handle<qm::Entity> btn_Rank;
  qm::Handle<qm::Entity> btn_Task;

  // The piggy bank: claims left, its filling, the "full" animation and the kill count.
  qm::Handle<qm::Text> KillRewardNumText;
  qm::Handle<qm::Image> CunQianImage;
  qm::Handle<qm::Entity> CunQianMovieImage;
  qm::Handle<qm::Text> KillNumText;
  // The piggy video the piggy popup asked for, paid here once; set when it is paid, for the
  // popup to close.
  popup::VideoOffer CunQianVideo;
  bool CunQianPaid = false;

  // Stamina: the meter (its canvas sorts it above the popups during the "+N"), the
  // countdown to the next point, the "+N" / "-5" picture and label.
  qm::Handle<qm::Entity> TiLiDisplay;
  qm::Handle<qm::Text> TiLiText;
  qm::Handle<qm::Text> LastTime;
  qm::Handle<qm::Image> TiLiTweenImage;
  qm::Handle<qm::Text> TiLiTweenText;
  int totalsecond = 300;  // seconds per point
  qm::TimeSpan m_timeSpan;
  bool UpdateTimeText = false;
  float time = 0;
  bool isClickFire = false;  // a launch is under way

  // Campaign level label.
  qm::Handle<qm::Text> text_NowGameLevel;
  qm::Handle<qm::Text> text_NowGameLevelForZh;
  qm::Handle<qm::Entity> StartImage;

  // Endless countdown.
  qm::Handle<qm::Text> EndlessTime;
  qm::Handle<qm::Entity> EndlessImage;
  std::vector<qm::Handle<qm::Entity>> Endless_en;
  qm::TimeSpan m_EndlesstimeSpan;
  bool UpdateEndlessTimeText = false;
  float Endlesstime = 0;

  float TimeInLevel = 0;  // seconds of the battle just left, paid as income
  qm::Handle<qm::Image> image_DragonHP;

  qm::Handle<qm::Image> redPoint1;
  qm::Handle<qm::Image> redPoint2;
  qm::Handle<qm::Entity> LastPosObj;  // the far end of the air-drop button's path
  qm::Handle<qm::Entity> jianTou1;
  qm::Handle<qm::Entity> jianTou2;
  qm::Handle<qm::Image> recyleButtonImage;  // handed to the controller
  std::vector<qm::Prefab> PanelList;        // handed to the controller
  std::vector<qm::Sprite> RankSpriteList;   // the badge of each rank

  // Found under btn_Buy when the HUD starts: "Name", "LevelBg/Text", "Image_Buy".
  qm::Handle<qm::Text> text_Name;
  qm::Handle<qm::Text> text_Lv;
  qm::Handle<qm::Image> Icon;

  std::shared_ptr<const CompoundInterface::BuffCardPool> cardPool;
  std::shared_ptr<const CompoundInterface::BowsPool> bowsPool;
  std::shared_ptr<const CompoundInterface::QuickBuyPool> quickPool;
  std::vector<CompoundInterface::BuffCard> card1List;  // income cards, in table order

  // Quick-buy weights of the coin levels, highest level first.
  static constexpr std::array<double, 5> biNum = {19.644020080566406, 9.330883979797363, 4.432157516479492,
                                                  2.105268955230713, 1.0};
  double totalMoney = 0;
  int LastDiamondCount = 0;
  std::string incomecolorText1, incomecolorText2, speedcolorText1, speedcolorText2;
  qm::Vec3 vec12{1.2f, 1.2f, 1.2f};
  qm::Vec3 AirdropInitPos;
  qm::Vec3 AirdropLastPos;
  qm::Tween AirMovetween;

  // Side menu.
  bool isOpen = false;      // out
  bool MenuIsOpen = false;  // moving

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnAppFocus(bool hasFocus) override;
  void OnDestroy() override;

  // Income per second: writes ComposeGameController::TotalMoney and the record's
  // IncomeForSecond.
  void FreshRevenue();
  void FreshCoins();
  void FreshDiamond();
  void FreshIncome();
  void FreshSpeedy();
  void FreshExpSlider(float value, bool levelUp);
  // The gun the quick buy offers (NowRandomGun).
  void GetFreshItem();
  void FreshBuyItem();
  void ClickBuy();
  void ChangeBuySprite(bool Big);
  void FreshSpeedTime();
  void AirdropMove();
  void CloseAirDrop();
  void OpenRewardPanel(int i);
  void SetRedPoint(bool Open);
  // The task button by phase: 0 hidden; 1 mark "1"; 2 mark "2"; 3 no mark.
  void ShowRankTask(int phase);
  // The rank button: hidden for index 0, else badge index - 1 with "redPoint" or "info".
  void ShowRank(int index, bool dot);
  void OpenPanel(ComPanelType panelType);

  // The wheel button's look: grey below gun level 7; else white with its "Free" marker while
  // video spins are left, and the shop's "Free" marker shown.
  void UnlockRotate();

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
  void ClickAirdrop();
  void ClickAddTiLi();
  void ClickMenu();
  void CloseMenu();
  void ClickStartDis() {}

  // The piggy bank: its read-out (also the day reset of its claims), its button and its
  // payout for a watched piggy video.
  void CheckCunQianGuan();
  void GetCunQianReward();
  void CunQianRewardCallBack();
  // The piggy popup's video button (reward code 15).
  void AskCunQianVideo();
  // Hides the daily-gift button once every gift of the day is taken.
  void SetDailyAd();

  // Battle launches: the campaign at NowLevel (the battle tutorial before the merge
  // tutorial is done), the endless mode for 5 stamina, the collection book.
  void ClickStartGame();
  void ClickEndlessMode();
  void ClickBookMode();
  // mode "wujin" endless, "tujian" collection book, anything else the campaign.
  void GoGameScene(const std::string& mode);

  // Stamina.
  void CostTiLi(int n);
  void ResetTiLiTimes();
  // Points missing while `span` is left until the meter is full; the time to the next point.
  [[nodiscard]] int CheckTimes(qm::TimeSpan span) const;
  [[nodiscard]] qm::TimeSpan CheckTime(qm::TimeSpan span) const;
  // Listener of FreshTiLi: the "+N" of a refill.
  void PlayAddTiLiTween();
  void SetTiLiDisplay(bool b);
  // The points regained by the clock since the meter was last seen.
  void CatchUpTiLi();

  // What the screen pays when it starts after a battle: the battle's diamonds, the coins
  // of the battle's seconds.
  void PayBattleReturn();
  void ShowNowGameLevel();
  void CheckEndlessMode();

  // Dragon: its button, the reward once its hit points are gone, its information.
  void SetDragonButton();
  void GetDragonReward();
  void ClickDragon();

 private:
  bool TutorialDone() const;
  void Bind();
  void Listen();
  void Pop(qm::Transform* label, float up, float down);
  void PlayStartBtnAnimation(qm::Entity* obj);
  void PlayStartBtnAnimation2(qm::Entity* obj);
  void JianTouTween1();
  void JianTouTween2();
  void PlayClick();
  void SlideMenu(bool out);
  qm::Routine SetSpeedButtonShow();
  void UpdatePulse();
  void UpdateTiLiTime();
  void UpdateEndlessTime();
  // Both stamina animation widgets back at their rest positions.
  void RestTiLiTween();
  qm::Routine waitToCloseAirbutton();

  Subscriptions events_;
  // Start-button pulse: two pulses on real time, a rest of 2 s of game time.
  qm::Handle<qm::Entity> pulseObj_;
  int pulseCount_ = 0;
  float pulseRest_ = 0;
  bool canPulse_ = true;
  // Rest positions of the stamina animation widgets.
  qm::Vec3 tiLiImageRest_, tiLiTextRest_;
  bool tiLiRestKnown_ = false;
};
