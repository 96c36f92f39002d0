// Template of the shop: the two tabs, each a scrolled list, and its two row templates.
#include "merge/popups/Popups.h"

#include <string>

#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/popups/StorePanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// The same keys register the row builders and load the templates below, so both uses must stay in
// step.
const std::string kWeaponItem = std::string(kPanelFolder) + "StorePanel/WeaponItem";
const std::string kPrivilegeItem = std::string(kPanelFolder) + "StorePanel/PrivilegeItem";
constexpr Vec2 kRowSize{940, 176};
constexpr float kRowSpacing = 12;  // rows 188 units apart
// At 188 units a row, the 1290 units of height show nearly seven rows at once.
constexpr Vec2 kListSize{960, 1290};

// A price child of a row's button: its icon and its label, hidden until it applies.
Entity* PriceChild(const char* name, Transform* button, const char* icon, const char* label, bool shown) {
  // The names given here are looked up by path in the tabs, such as
  // BuyButton/CoinsImage/BuyMoneyText; renaming a child means changing its path constant as well.
  Entity* child = Rect(name, button, {220, 100});
  Picture(Rect("Icon", child->transform(), {56, 56}, {-74, 0}), icon, false)->preserveAspect = true;
  Text* text = BoldLabel(Rect(label, child->transform(), {150, 70}, {30, 0}), 36);
  // Coin prices grow with each purchase, so a long one shrinks to stay inside the 150-unit label.
  text->shrinkToFit = true;
  child->SetShown(shown);
  return child;
}

Entity* RowButton(Transform* row) {
  // The face image sits on the same entity as the button, because the gun tab finds both under
  // kButton: BindBuy takes the Button, and ShowOffer swaps the sprite of the Image.
  Entity* button = Rect("BuyButton", row, {240, 110}, {330, 0});
  Image* face = Picture(button, "UI/btn_buy_gold", true);
  face->type = Image::Type::Sliced;
  button->Add<qm::Button>()->faceGraphic = face;
  return button;
}

// One gun level: its level-band frame with the gun, its level, its name, the discount badge,
// the button with its three price children and the lock overlay.
Entity* BuildWeaponItem(Transform* parent) {
  Entity* row = Rect("WeaponItem", parent, kRowSize);
  Picture(row, "UI/row_panel_dark", false)->type = Image::Type::Sliced;
  Transform* t = row->transform();
  // This frame and the gun picture are only starting values; SetWeaponPanel replaces them for each
  // gun level. The gun picture stays when Sprite_Gun has no entry for the row.
  Picture(Rect("IDBG", t, {150, 150}, {-380, 0}), "UI/level_frame_1", false);
  Picture(Rect("Icon", t, {124, 124}, {-380, 0}), "ComResources/Gun/1", false)->preserveAspect = true;
  // The dot and the ID label share one place and size, so the level number sits inside the dot.
  Entity* badge = Rect("LevelBg", t, {56, 56}, {-322, 56});
  Picture(badge, "UI/level_dot", false);
  BoldLabel(Rect("ID", t, {56, 56}, {-322, 56}), 30);
  LeftLabel("ItemName", t, {420, 64}, {-60, 30}, 40, kPopupText);
  // Hidden at first; ShowDiscount turns it on once it knows the row's price and the card.
  Entity* discount = Rect("DiscountBg", t, {300, 50}, {-130, -40});
  Picture(discount, "UI/title_ribbon_red", false)->type = Image::Type::Sliced;
  BoldLabel(Rect("Text", discount->transform(), {290, 46}), 28);
  discount->SetShown(false);

  Transform* button = RowButton(t)->transform();
  // The three price children lie at the same place on the button and all start hidden, so
  // ShowOffer has to show the one that applies. With two shown they would overlap, and btnClick
  // would take the first in its order of coins, diamonds, free.
  PriceChild("CoinsImage", button, "UI/coin", "BuyMoneyText", false);
  PriceChild("DiamondImage", button, "UI/diamond", "BuyDiamondText", false);
  // ShowOffer writes no text for a free offer, so this label gets its final wording here.
  Entity* free = PriceChild("FreeImage", button, "UI/video_icon", "Text", false);
  Cn(free->transform()->Find("Text")->entity()->Get<Text>(), "免费")->text = "Free";

  // Stretched over the whole row, with the padlock at x 330, the same centre as the buy button.
  Entity* locked = Stretched("Unlocked", t);
  Picture(locked, "UI/row_backdrop", false)->color = Color(0, 0, 0, 0.45f);
  Picture(Rect("Lock", locked->transform(), {90, 90}, {330, 0}), "Icon/Lock", false);
  locked->SetShown(false);
  return row;
}

// One card: its picture with the percent, name, description, the button with its price and
// the bought and locked marks.
Entity* BuildPrivilegeItem(Transform* parent) {
  Entity* row = Rect("PrivilegeItem", parent, kRowSize);
  Transform* t = row->transform();
  Picture(Stretched("bg", t), "UI/card_income_panel_yellow", false)->type = Image::Type::Sliced;
  Entity* icon = Rect("Icon", t, {140, 140}, {-380, 0});
  Picture(icon, "UI/level_dot", false);
  BoldLabel(Rect("Text", icon->transform(), {140, 60}), 40);
  LeftLabel("ItemName", t, {440, 60}, {-70, 34}, 40);
  LeftLabel("DescText", t, {440, 50}, {-70, -34}, 30, kPopupText);
  Transform* button = RowButton(t)->transform();
  // Shown from the start, unlike on a gun row, because coins are the only price a card has.
  PriceChild("CoinsImage", button, "UI/coin", "BuyMoneyText", true);
  // Takes the same place and width as the buy button.
  Entity* bought = Rect("HaveBuyText", t, {240, 80}, {330, 0});
  Cn(BoldLabel(bought, 40, kPopupTitle), "已拥有")->text = "Owned";
  bought->SetShown(false);
  Entity* cantBuy = Rect("CantBuy", t, {240, 80}, {330, -70});
  Cn(BoldLabel(cantBuy, 30, kPopupText), "需先购买上一张卡")->text = "Buy the card before";
  cantBuy->SetShown(false);
  return row;
}

// A tab page: a masked viewport (pivot at its top) scrolling a column of rows.
Entity* ListPage(const char* name, const char* contentName, Transform* parent, qm::Handle<Transform>* content) {
  // The top edge lies at 1290 / 2 - 90 = 555 and the page runs down to -735. The tab buttons, 100
  // high around 640, end at 590, which leaves 35 units between them and the list.
  return ScrollColumn(name, contentName, parent, kListSize, kListSize.y / 2 - 90, kRowSize.x, kRowSpacing, content);
}

Entity* BuildStorePanel(Transform* parent) {
  const Vec2 size{1000, 1620};
  PopupFrame frame = MakePopup("StorePanel", parent, size, false);
  Transform* c = frame.content;
  CnTitle(c, 745, "Shop", "商店");
  // One component carries both tabs and the shared pictures, so every binding below is set on it,
  // whichever base class declares the field.
  auto* panel = frame.root->Add<StorePanel>();
  panel->btn_Weapon = CnButton("btn_Weapon", c, "UI/btn_tab_orange", {300, 100}, {-170, 640}, "Guns", "枪械");
  panel->btn_Privilege = CnButton("btn_Privilege", c, "UI/btn_tab_grey", {300, 100}, {170, 640}, "Cards", "特权卡");
  panel->btn_Close = CornerClose("btn_Close", c, size);
  // ListPage gives back the page, which the tab switch shows and hides, and fills in the content,
  // which receives the rows and is moved to scroll.
  panel->WeaponPanel = ListPage("WeaponPanel", "weaponContent", c, &panel->weaponContent);
  panel->PrivilegePanel = ListPage("PrivilegePanel", "privilegeContent", c, &panel->privilegeContent);
  panel->WeaponItem = qm::Assets::LoadTemplate(kWeaponItem);
  panel->PrivilegeItem = qm::Assets::LoadTemplate(kPrivilegeItem);
  // This is also the picture RowButton starts with, so a new row whose look is Look::Keep stays
  // gold.
  panel->GoldSprite = qm::Assets::LoadSprite("UI/btn_buy_gold");
  panel->DiamondSprite = qm::Assets::LoadSprite("UI/btn_diamond_blue");
  panel->AdSprite = qm::Assets::LoadSprite("UI/btn_green");
  panel->LockSprite = qm::Assets::LoadSprite("UI/btn_disabled_grey");
  panel->LockSprite1 = qm::Assets::LoadSprite("UI/btn_lock_grey");
  // The tab buttons are made with these same pictures, guns orange and cards grey, which agrees
  // with WhitchPanel starting at 1; ChangePanel swaps them later.
  panel->ChooseSprite = qm::Assets::LoadSprite("UI/btn_tab_orange");
  panel->UnchooseSprite = qm::Assets::LoadSprite("UI/btn_tab_grey");
  panel->Card1Sprite = qm::Assets::LoadSprite("UI/card_income_panel_yellow");
  panel->Card2Sprite = qm::Assets::LoadSprite("UI/card_discount_panel_purple");
  return frame.root;
}

}  // namespace

// Registration only stores the builders under their keys. BuildStorePanel loads both row templates
// by key, so they have to be registered by the time the panel is built.
void RegisterStorePopup() {
  qm::Assets::RegisterTemplate(kWeaponItem, BuildWeaponItem);
  qm::Assets::RegisterTemplate(kPrivilegeItem, BuildPrivilegeItem);
  qm::Assets::RegisterTemplate(std::string(kPanelFolder) + "StorePanel", BuildStorePanel);
}

}  // namespace game
