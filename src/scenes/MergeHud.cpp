#include "scenes/MergeHud.h"

#include <string>

#include "framework/GainLabel.h"
#include "framework/SetFlowTexMaterial.h"
#include "merge/AirDrop.h"
#include "merge/ComposeGameController.h"
#include "merge/ComposeUIManager.h"
#include "merge/Droppable.h"
#include "platform/Engine.h"
#include "scenes/HudMarkers.h"
#include "scenes/MergePanels.h"
#include "framework/popups/CnText.h"
#include "framework/popups/UiBuild.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

const Color kGold = Color::FromBytes(255, 214, 90);
const Color kPale = Color::FromBytes(235, 240, 255);
constexpr float kSideX = 468;
constexpr float kSideButton = 120;
constexpr float kMenuClosedX = -598;  // only the handle shows at the left edge

Entity* RoundButton(const char* name, Transform* parent, const std::string& sprite, Vec2 at,
                        float size = kSideButton) {
  Entity* button = Rect(name, parent, {size, size}, at);
  Picture(button, sprite, true);
  return button;
}

// A notice dot in the top right corner of `button`, hidden until there is news.
Image* RedPoint(const char* name, Entity* button) {
  const Vec2 size = button->uiTransform()->size();
  Entity* dot = Rect(name, button->transform(), {36, 36}, {size.x / 2 - 12, size.y / 2 - 12});
  Image* image = Picture(dot, "UI/redpoint", false);
  dot->SetShown(false);
  return image;
}

// The stamina meter with its countdown and its "+N" / "-5", and the plus that opens the
// refill. The meter's canvas lifts it above the popups while a refill rises into it.
void BuildStamina(Transform* top, ComposeUIManager* hud) {
  Entity* display = Rect("TiLiDisplay", top, {200, 76}, {340, 42});
  auto* canvas = display->Add<qm::Canvas>();
  canvas->ownDrawOrder = true;
  canvas->drawOrder = 1;
  display->Add<qm::AlphaGroup>();  // takes no touches during the merge tutorial
  Transform* d = display->transform();
  Picture(Stretched("Back", d), "UI/bar_black", false);
  Picture(Rect("Icon", d, {64, 64}, {-80, 0}), "UI/stamina_bolt_yellow", false);
  hud->TiLiText = BoldLabel(Rect("TiLiText", d, {140, 60}, {25, 0}), 40);
  hud->LastTime = BoldLabel(Rect("LastTime", d, {140, 34}, {25, -48}), 26, kPale);
  Entity* image = Rect("TiLiTweenImage", d, {56, 56}, {-20, -60});
  hud->TiLiTweenImage = Picture(image, "UI/stamina_bolt_yellow", false);
  image->SetShown(false);
  Entity* text = Rect("TiLiTweenText", d, {100, 56}, {45, -60});
  hud->TiLiTweenText = BoldLabel(text, 40, Color::FromBytes(120, 255, 90));
  text->SetShown(false);
  hud->TiLiDisplay = display;
  hud->btn_AddTiLi = RoundButton("btn_AddTiLi", top, "UI/btn_stamina_add", {485, 42}, 70);
}

// Coins, diamonds and the stamina on the first row; income per second, player level
// and the experience bar on the second.
void BuildTopBar(Transform* parent, ComposeUIManager* hud, ComposeGameController* controller) {
  Entity* top = Rect("Top", parent, {1080, 184}, {0, 868});
  Picture(top, "UI/top_bar_dark", false);
  Transform* t = top->transform();

  Picture(Rect("CoinBar", t, {400, 76}, {-295, 42}), "UI/bar_black", false);
  Entity* coins = Rect("coinsImage", t, {96, 96}, {-470, 42});
  Picture(coins, "UI/coin", false);
  hud->text_Gold = BoldLabel(Rect("text_Gold", t, {250, 70}, {-300, 42}), 46);
  hud->text_Gold->entity()->Add<qm::Canvas>();  // the fly-in draws it above the popups
  hud->btn_BuyGold = RoundButton("btn_BuyGold", t, "UI/btn_add_gold", {-130, 42}, 62);

  Picture(Rect("DiamondBar", t, {260, 76}, {90, 42}), "UI/bar_black", false);
  Entity* diamonds = Rect("diamondImage", t, {90, 90}, {-30, 42});
  Picture(diamonds, "UI/diamond", false);
  hud->text_Diamond = BoldLabel(Rect("text_Diamond", t, {180, 70}, {110, 42}), 46);
  hud->text_Diamond->entity()->Add<qm::Canvas>();

  BuildStamina(t, hud);

  Picture(Rect("IncomeBar", t, {400, 60}, {-295, -46}), "UI/bar_black", false);
  Picture(Rect("IncomeIcon", t, {56, 56}, {-470, -46}), "UI/coin", false);
  hud->text_GoldSecond = BoldLabel(Rect("text_GoldSecond", t, {300, 56}, {-285, -46}), 38, kGold);

  Entity* levelIcon = Rect("LevelIcon", t, {84, 84}, {30, -46});
  Picture(levelIcon, "Icon/Star_yellow", false);
  hud->text_Level = BoldLabel(Rect("text_Level", levelIcon->transform(), {84, 84}), 34, Color::FromBytes(60, 40, 0));

  hud->LevelSlider = ProgressBar("LevelSlider", t, {360, 34}, {270, -46});

  // The "+N" of a payout rises under its read-out and fades away.
  Entity* goldAdd = Rect("GoldAddText", t, {300, 60}, {-295, -118});
  Text* goldAddText = BoldLabel(goldAdd, 40, kGold);
  goldAdd->Add<GainLabel>()->rise = 12;
  goldAdd->SetShown(false);
  Entity* diamondAdd = Rect("DiamondAddText", t, {300, 60}, {130, -118});
  Text* diamondAddText = BoldLabel(diamondAdd, 40, Color::FromBytes(190, 160, 255));
  diamondAdd->Add<GainLabel>()->rise = 12;
  diamondAdd->SetShown(false);

  controller->coinsImage = coins->transform();
  controller->diamondImage = diamonds->transform();
  controller->GoldAddText = goldAddText;
  controller->DiamondAddText = diamondAddText;
}

// The income and speed multipliers under the top bar.
void BuildMultipliers(Transform* parent, ComposeUIManager* hud) {
  Entity* row = Rect("Multipliers", parent, {1080, 56}, {0, 705});
  Transform* t = row->transform();
  Picture(Rect("IncomeTag", t, {280, 50}, {-370, 0}), "UI/bar_black", false);
  hud->text_Income = BoldLabel(Rect("text_Income", t, {270, 50}, {-370, 0}), 30, kPale);
  Picture(Rect("SpeedTag", t, {260, 50}, {-90, 0}), "UI/bar_black", false);
  hud->text_Speed = BoldLabel(Rect("text_Speed", t, {250, 50}, {-90, 0}), 30, kPale);
}

// The endless mode's countdown on its button's top edge, and its "ready" badge in either
// language in the same place.
void BuildEndlessCountdown(Transform* endless, ComposeUIManager* hud) {
  constexpr float y = kSideButton / 2 - 8;
  hud->EndlessTime = BoldLabel(Rect("EndlessTime", endless, {160, 36}, {0, y}), 26, kGold);
  Entity* zh = Rect("EndlessImage", endless, {120, 40}, {0, y});
  Picture(zh, "UI/ready_banner_green", false);
  Label(Rect("Text", zh->transform(), {120, 40}), 26)->text = "已开启";
  zh->SetShown(false);
  hud->EndlessImage = zh;
  Entity* en = Rect("Endless_en", endless, {120, 40}, {0, y});
  Picture(en, "UI/ready_banner_green", false);
  Label(Rect("Text", en->transform(), {120, 40}), 26)->text = "READY";
  en->SetShown(false);
  hud->Endless_en.emplace_back(en);
}

// The dragon beside the showcase: its face, the health bar, its name (child 2, hidden with the
// reward), the reward's glow and chest (children 3 and 4, hidden) and its information
// (child 5, hidden).
void BuildDragon(Transform* parent, ComposeUIManager* hud) {
  Entity* dragon = Rect("btn_Dragon", parent, {150, 150}, {290, 680});
  Picture(dragon, "UI/btn_dragon_red", true);
  auto* canvas = dragon->Add<qm::Canvas>();
  canvas->ownDrawOrder = true;
  canvas->drawOrder = 0;
  Transform* t = dragon->transform();
  Picture(Rect("Face", t, {120, 120}), "UI/dragon_head_red", false);
  Entity* bar = Rect("HpBar", t, {130, 20}, {0, -85});
  Picture(bar, "UI/bar_black", false);
  Entity* fill = Stretched("Fill", bar->transform());
  Image* hp = Picture(fill, "UI/bar_fill_red", false);
  hp->type = Image::Type::Filled;
  hud->image_DragonHP = hp;
  BoldLabel(Rect("Name", t, {150, 36}, {0, 90}), 28, kGold)->text = "BOSS";
  Entity* glow = Rect("Glow", t, {220, 220});
  Picture(glow, "UI/reward_glow_gold", false);
  glow->SetShown(false);
  Entity* chest = Rect("Chest", t, {110, 110});
  Picture(chest, "UI/diamond_chest", false);
  chest->SetShown(false);
  Entity* info = Rect("Info", t, {420, 160}, {-150, -170});
  Picture(info, "UI/tip_panel_dark", false)->type = Image::Type::Sliced;
  Text* text = Label(Rect("Text", info->transform(), {400, 150}), 28, kPale);
  text->text = "Kill the dragon in battle: 500 diamonds";
  info->SetShown(false);
  hud->btn_Dragon = dragon;
}

// The right-hand column, each caption under its own button, and the roaming air drop over
// the showcase.
void BuildSideButtons(Transform* parent, ComposeUIManager* hud) {
  hud->btn_RotateWheel = RoundButton("btn_RotateWheel", parent, "UI/btn_wheel_purple", {kSideX, 640});
  AddWheelButtonParts(hud->btn_RotateWheel.get());
  hud->btn_DailyAD = RoundButton("btn_DailyAD", parent, "UI/btn_video_green", {kSideX, 474});
  Entity* endless = RoundButton("btn_StartEndless", parent, "UI/btn_endless_battle_red", {kSideX, 328});
  hud->btn_StartEndless = endless;
  hud->HighKill = BoldLabel(Rect("HighKill", endless->transform(), {140, 36}, {0, -kSideButton / 2 - 18}), 28, kPale);
  BuildEndlessCountdown(endless->transform(), hud);
  hud->btn_Book = RoundButton("btn_Book", parent, "UI/btn_collection_trophy_blue", {kSideX, 164});
  hud->btn_Change = RoundButton("btn_Change", parent, "UI/btn_change_arrow_orange", {-420, 200}, 110);

  Entity* airdrop = Rect("btn_Airdrop", parent, {140, 140}, {-330, 560});
  Picture(airdrop, "UI/airdrop_crate", true);
  Entity* show = Rect("AirDropShow", airdrop->transform(), {140, 140});
  auto* visual = show->Add<AirDrop>();
  Entity* parachute = Rect("Parachute", show->transform(), {160, 110}, {0, 90});
  Picture(parachute, "UI/parachute_glow", false);
  Entity* crate = Rect("Crate", show->transform(), {120, 120});
  Picture(crate, "UI/airdrop_crate", false);
  visual->parachute = parachute->uiTransform();
  visual->crate = crate->uiTransform();
  airdrop->SetShown(false);
  hud->btn_Airdrop = airdrop;
  hud->LastPosObj = Rect("LastPosObj", parent, {10, 10}, {330, 560});
  BuildPiggyBank(parent, hud);
}

// The side menu: a strip at the left edge that slides out over a dimmed backdrop.
void BuildMenu(Transform* parent, ComposeUIManager* hud) {
  Entity* close = Stretched("btn_MenuClose", parent);
  Image* backdrop = Picture(close, "UI/menu_backdrop", true);
  backdrop->color = Color(0, 0, 0, 0);
  close->SetShown(false);
  hud->btn_MenuClose = close;

  Entity* menu = Rect("btn_Menu", parent, {240, 600}, {kMenuClosedX, 430});
  Picture(menu, "UI/menu_panel_dark", true);
  Transform* t = menu->transform();
  Entity* handle = Rect("Handle", t, {62, 150}, {89, 0});
  Picture(handle, "UI/btn_menu_list_orange", true);
  hud->redPoint2 = RedPoint("redPoint2", handle);
  struct Item {
    const char* name;
    const char* sprite;
    qm::Handle<Entity> ComposeUIManager::*field;
  };
  const Item items[] = {
      {"btn_SignIn", "UI/btn_signin", &ComposeUIManager::btn_SignIn},
      {"btn_Mission", "UI/btn_mission_blue", &ComposeUIManager::btn_Mission},
      {"btn_Task", "UI/btn_task_target_red", &ComposeUIManager::btn_Task},
      {"btn_Rank", "UI/btn_rank_gold", &ComposeUIManager::btn_Rank},
      {"btn_Charts", "UI/btn_charts_trophy_purple", &ComposeUIManager::btn_Charts},
      {"btn_Setting", "UI/btn_settings_grey", &ComposeUIManager::btn_Setting},
  };
  float y = 237;
  for (const Item& item : items) {
    hud->*item.field = RoundButton(item.name, t, item.sprite, {-30, y}, 84);
    y -= 95;
  }
  hud->redPoint1 = RedPoint("redPoint1", hud->btn_SignIn.get());
  AddTaskButtonParts(hud->btn_Task.get());
  AddRankButtonParts(hud->btn_Rank.get());
  for (int i = 1; i <= 10; ++i) hud->RankSpriteList.push_back(qm::Assets::LoadSprite("Icon/Rank_" + std::to_string(i)));
  hud->btn_Menu = menu;
}

// The start button "StartButton" with its two arrows, above the bottom bar.
void BuildStart(Transform* parent, ComposeUIManager* hud) {
  constexpr float y = -715;
  hud->btn_Start = RoundButton("StartButton", parent, "UI/btn_wide_orange", {0, y}, 110);
  hud->btn_Start->uiTransform()->SetSize({440, 110});
  // The label and the level side by side, centred together: "START 0007", "开始 「第6关」",
  // and "START" alone before the first campaign level.
  Entity* row = Stretched("Labels", hud->btn_Start->transform());
  auto* layout = row->Add<qm::RowLayout>();
  layout->spacing = 12;
  layout->childAlign = qm::Align::Center;
  Transform* start = row->transform();
  Cn(BoldLabel(Rect("Text", start, {170, 80}), 50), "开始")->text = "START";
  hud->text_NowGameLevel = BoldLabel(Rect("text_NowGameLevel", start, {120, 60}), 40, kGold);
  hud->text_NowGameLevel->entity()->SetShown(false);
  Entity* zh = Rect("StartImage", start, {230, 80});
  zh->SetShown(false);
  hud->StartImage = zh;
  Text* zhLevel = BoldLabel(Rect("text_NowGameLevelForZh", zh->transform(), {230, 80}), 36);
  zhLevel->shrinkToFit = true;  // long level numbers shrink rather than run into the label
  zhLevel->shrinkToFitMin = 24;
  hud->text_NowGameLevelForZh = zhLevel;
  hud->jianTou1 = Rect("jianTou1", parent, {60, 60}, {-300, y});
  Picture(hud->jianTou1.get(), "UI/jiantou_arrow_orange", false);
  hud->jianTou1->transform()->SetLocalEulerAngles({0, 0, 90});  // pointing at the button
  hud->jianTou2 = Rect("jianTou2", parent, {60, 60}, {293, y});
  Picture(hud->jianTou2.get(), "UI/jiantou_arrow_orange", false);
  hud->jianTou2->transform()->SetLocalEulerAngles({0, 0, -90});
}

// "BottomButtonBar": recycle, the quick buy "AddButton" with its gun and price, the speed-up
// with its countdown, the shop.
void BuildBottomBar(Transform* parent, ComposeUIManager* hud) {
  Entity* bottom = Rect("BottomButtonBar", parent, {1080, 180}, {0, -870});
  Picture(bottom, "UI/bottom_bar_dark", false);
  Transform* t = bottom->transform();

  Entity* recycle = Rect("RecycleButton", t, {150, 150}, {-445, 0});
  Image* recycleImage = Picture(recycle, "UI/btn_recycle", true);
  recycleImage->color = Color::FromBytes(255, 255, 255, 200);
  recycle->Add<CompoundInterface::Droppable>();
  hud->recyleButtonImage = recycleImage;

  Entity* buy = Rect("AddButton", t, {330, 160}, {-170, 0});
  Transform* b = buy->transform();
  Entity* face = Stretched("Image", b);
  Picture(face, "UI/btn_buy_green", true);
  face->Add<SetFlowTexMaterial>();
  Image* gun = Picture(Rect("Image_Buy", b, {120, 120}, {-95, 6}), "ComResources/Gun/1", false);
  gun->preserveAspect = true;
  Entity* level = Rect("LevelBg", b, {96, 40}, {-95, 58});
  Picture(level, "UI/bar_black", false);
  BoldLabel(Rect("Text", level->transform(), {96, 40}), 26);
  BoldLabel(Rect("Name", b, {190, 44}, {60, 36}), 28);
  Picture(Rect("CoinIcon", b, {44, 44}, {-10, -34}), "UI/coin", false);
  hud->text_BuyMoney = BoldLabel(Rect("Text", b, {160, 56}, {80, -34}), 38);
  hud->btn_Buy = buy;

  Entity* speed = RoundButton("btn_Double", t, "UI/btn_speed_blue", {85, 0}, 150);
  hud->text_SpeedButton = BoldLabel(Rect("text_SpeedButton", speed->transform(), {150, 50}, {0, -52}), 34);
  hud->btn_Double = speed;
  hud->btn_Shop = RoundButton("btn_Shop", t, "UI/btn_shop_orange", {260, 0}, 150);
  AddFreeMarker(hud->btn_Shop.get());
}

}  // namespace

ComposeUIManager* BuildMergeHud(Entity* compose, Transform* ui, ComposeGameController* controller) {
  // Fields first: the component wakes when the scene builder is done.
  auto* hud = compose->Add<ComposeUIManager>();
  BuildMultipliers(ui, hud);
  BuildSideButtons(ui, hud);
  BuildStart(ui, hud);
  BuildBottomBar(ui, hud);
  BuildDragon(ui, hud);
  BuildTopBar(ui, hud, controller);
  BuildMenu(ui, hud);
  hud->PanelList = MergePanelList();
  return hud;
}

}  // namespace game
