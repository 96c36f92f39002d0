/*
 * Builds the battle's HUD canvas in code and returns the `UIManager` that sits on it. The manager
 * is added to the canvas before the builders run, because they make their widgets under the canvas
 * and store handles to them in its fields. The arrows are an exception: they get no field and
 * carry their own `TestArrow`. Many widgets that depend on the state of play start hidden, shrunk
 * to nothing or fully clear. Positions are offsets in canvas units with y upward.
 */
#include "scenes/BattleHud.h"

#include <string>

#include "battle/CrosshairStyle.h"
#include "battle/PlayerDamageAnim.h"
#include "battle/TestArrow.h"
#include "battle/UIManager.h"
#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "framework/popups/UiBuild.h"
#include "platform/Engine.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;
using qm::Vec3;

const Color kRed(0.95f, 0.2f, 0.15f);
const Color kWhite(1, 1, 1, 0.95f);

// A plain coloured rectangle without a picture. It ignores the pointer, so the scope's bands and
// the shade over a boost button do not take presses meant for what lies beneath them.
Image* Flat(Entity* go, Color color) {
  auto* image = go->Add<Image>();
  image->color = color;
  image->takesPointer = false;
  return image;
}

// A bar set: four children up, right, down, left (or the four corners) at `at`, each a
// crosshair picture in `color`. A corner piece is drawn for the upper left and turned to
// its corner.
Entity* Bars(const char* name, Transform* parent, const Vec3* at, Color color, const char* corner = nullptr) {
  // The order of `at` must match the names and turns below: up, right, down, left for bars, but
  // upper left, upper right, lower left, lower right for corners. A set in another order would put
  // pieces on the wrong side or turn them the wrong way.
  Entity* set = Rect(name, parent, {300, 300});
  static const char* kBarNames[] = {"up", "right", "down", "left"};
  static const char* kCornerNames[] = {"upleft", "upright", "downleft", "downright"};
  // Degrees, anticlockwise when positive: -90 carries the upper left (-29, 29) to (29, 29), the
  // upper right; 90 carries it to (-29, -29), the lower left; 180 carries it to (29, -29), the
  // lower right.
  static const float kCornerTurn[] = {0, -90, 90, 180};
  for (int i = 0; i < 4; ++i) {
    // The up and down bars stand 10 wide and 40 high, the side ones lie 40 by 10, so each bar
    // points at the middle.
    const bool upright = !corner && (i == 0 || i == 2);
    Vec2 size = corner ? Vec2{24, 24} : (upright ? Vec2{10, 40} : Vec2{40, 10});
    Entity* bar = Rect(corner ? kCornerNames[i] : kBarNames[i], set->transform(), size, {at[i].x, at[i].y});
    Picture(bar, corner ? corner : "UI/crosshair_bar", false)->color = color;
    if (corner) bar->transform()->SetLocalEulerAngles({0, 0, kCornerTurn[i]});
  }
  return set;
}

// With a null `label` no "Text" child is made, which is why both label lines test for it. The
// second line finds the child by the name the first one gave it, so the two names must agree.
Entity* Button(const char* name, Transform* parent, const std::string& sprite, Vec2 size, Vec2 at, const char* label) {
  Entity* b = Rect(name, parent, size, at);
  Picture(b, sprite, true);
  if (label) BoldLabel(Rect("Text", b->transform(), size), 34);
  if (label) b->transform()->Find("Text")->entity()->Get<Text>()->text = label;
  return b;
}

void BuildCrosshair(Transform* parent, UIManager* hud) {
  Transform* t = Rect("Crosshair", parent, {400, 400})->transform();
  const Vec3 corners[4] = {{-29, 29, 0}, {29, 29, 0}, {-29, -29, 0}, {29, -29, 0}};
  hud->NoAimer = Bars("NoAimer", t, CrosshairStyle::RestSpread, kWhite);
  hud->Aimer = Bars("Aimer", t, CrosshairStyle::RestSpread, kRed);
  hud->Aimer2 = Bars("Aimer2", t, corners, kRed, "UI/crosshair_tick");
  hud->SanDanNoAimer = Bars("SanDanNoAimer", t, CrosshairStyle::ScatterRest, kWhite, "UI/crosshair_corner");
  hud->SanDanAimer = Bars("SanDanAimer", t, CrosshairStyle::ScatterRest, kRed, "UI/crosshair_corner");
  hud->Aimer3 = Bars("Aimer3", t, corners, kRed, "UI/crosshair_tick");
  Entity* released = Rect("AimerTaiQi", t, {52, 52});
  Picture(released, "UI/crosshair_idle", false)->color = kWhite;
  hud->AimerTaiQi = released;
  // With `NoAimer` on its own line below, every bar set starts hidden, which leaves `AimerTaiQi`
  // as the one crosshair picture showing at first.
  for (Entity* e : {hud->Aimer.get(), hud->Aimer2.get(), hud->SanDanAimer.get(), hud->Aimer3.get(), hud->SanDanNoAimer.get()})
    e->SetShown(false);
  hud->NoAimer->SetShown(false);
  // The scope: a dark frame round a clear circle with a fine cross.
  Entity* scope = Stretched("JvJiAim", parent);
  // The lens is 1080 across and so reaches y = 540. The bands are 420 high and centred at 750 and
  // -750, so the upper one runs from 540 to 960 and meets the lens without a gap. The cross is 900
  // long and stops 90 short of the lens's edge at each end.
  Picture(Rect("Lens", scope->transform(), {1080, 1080}), "UI/scope_ring_black", false);
  Flat(Rect("Top", scope->transform(), {1080, 420}, {0, 750}), Color(0, 0, 0, 1));
  Flat(Rect("Bottom", scope->transform(), {1080, 420}, {0, -750}), Color(0, 0, 0, 1));
  Flat(Rect("CrossH", scope->transform(), {900, 3}), Color(0, 0, 0, 1));
  Flat(Rect("CrossV", scope->transform(), {3, 900}), Color(0, 0, 0, 1));
  scope->SetShown(false);
  hud->JvJiAim = scope;
}

void BuildTopBar(Transform* parent, UIManager* hud) {
  Transform* main = Stretched("MainUI", parent)->transform();
  Entity* hpBack = Rect("HpBar", main, {420, 40}, {-250, 860});
  Picture(hpBack, "UI/bar_black", false);
  Entity* hpFill = Rect("PlayerBlood", hpBack->transform(), {410, 30});
  Image* fill = Picture(hpFill, "UI/bar_red_fill", false);
  // The bar is shortened through the image's fill, so its rectangle, and the 5 wide border it
  // leaves inside the back, stay as they are.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  hud->PlayerBlood = fill;
  hud->PlayerBloodText = BoldLabel(Rect("PlayerBloodText", hpBack->transform(), {200, 40}), 30);
  hud->PlayerBloodText->text = "300";

  Entity* corpse = Rect("Corpse", main, {360, 90}, {300, 860});
  Entity* bg = Rect("bg", corpse->transform(), {360, 90});
  Picture(bg, "UI/bar_black", false);
  // The two count labels get no field in the manager, so code that writes them has only the names
  // and the nesting to go by; keep both when changing this part.
  Entity* message = Rect("CorpseMessage", bg->transform(), {360, 90});
  BoldLabel(Rect("number", message->transform(), {260, 80}, {20, 0}), 50);
  BoldLabel(Rect("totalNum", message->transform(), {100, 80}, {150, 0}), 40);
  Picture(Rect("skull", message->transform(), {60, 60}, {-140, 0}), "UI/skull_white", false);

  Entity* ammo = Rect("Ammo", main, {300, 90}, {360, -700});
  hud->CurrentBulletCount = BoldLabel(Rect("CurrentBulletCount", ammo->transform(), {150, 90}, {-60, 0}), 64);
  hud->AllBulletCount = BoldLabel(Rect("AllBulletCount", ammo->transform(), {150, 90}, {70, -8}), 40);
}

// A boost panel, hidden until the battle shows it: its button, the free and video looks,
// the running look with the countdown bar over it.
Entity* BoostPanel(const char* name, Transform* parent, Vec2 at, const char* buttonName, const char* sprite,
                   qm::Handle<Entity>* button, qm::Handle<Image>* slide) {
  // The button and the countdown image go out through pointers because each boost has its own
  // fields in the manager. The free label and the video icon start shown inside the hidden panel,
  // while the running look and the bar are hidden on their own, so showing the panel presents the
  // offer and not a running boost.
  Entity* panel = Rect(name, parent, {160, 160}, at);
  *button = Button(buttonName, panel->transform(), sprite, {150, 150}, {}, nullptr);
  Entity* free = Rect("active", panel->transform(), {120, 40}, {0, -60});
  Cn(BoldLabel(free, 30), "免费")->text = "FREE";
  Picture(Rect("ad", panel->transform(), {56, 56}, {50, 50}), "UI/icon_video", false);
  Entity* used = Rect("btn_Used", panel->transform(), {150, 150});
  Flat(used, Color(0, 0, 0, 0.45f));
  used->SetShown(false);
  Entity* bar = Rect("Slide", panel->transform(), {150, 150});
  Image* fill = Flat(bar, Color(1, 0.8f, 0.2f, 0.5f));
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Vertical;
  *slide = fill;
  bar->SetShown(false);
  panel->SetShown(false);
  return panel;
}

void BuildButtons(Transform* parent, UIManager* hud) {
  Entity* reloadPanel = Rect("ReloadPanel", parent, {170, 170}, {390, -840});
  hud->ReloadBullet = Button("ReloadBullet", reloadPanel->transform(), "UI/btn_reload_orange", {160, 160}, {}, nullptr);
  hud->GamePause = Button("GamePause", parent, "UI/btn_pause_dark", {100, 100}, {-470, 760}, nullptr);
  // The two vibration buttons share one place and size, so swapping them looks like one button
  // changing its picture. Neither is hidden here.
  hud->ShakeButtonOpen = Button("ShakeButtonOpen", parent, "UI/btn_vibrate_green", {100, 100}, {-360, 760}, nullptr);
  hud->ShakeButtonStop = Button("ShakeButtonStop", parent, "UI/btn_vibrate_grey", {100, 100}, {-360, 760}, nullptr);
  // The boost panels are 160 high and their centres 180 apart, which leaves 20 between them.
  hud->JiLiPanel = BoostPanel("JiLiPanel", parent, {-400, -560}, "JiLiBtn", "UI/btn_gatling_orange", &hud->JiLiBtn,
                              &hud->JiLiSlide);
  hud->DefensePanel = BoostPanel("DefensePanel", parent, {-400, -740}, "Btn_UseDefense", "UI/btn_drone_blue",
                                 &hud->Btn_UseDefense, &hud->DefenseSlide);
}

void BuildPopups(Transform* parent, UIManager* hud) {
  Entity* baoTou = Rect("BaoTou", parent, {420, 140}, {0, 380});
  Picture(baoTou, "UI/headshot_banner_red", false);
  Cn(BoldLabel(Rect("Text", baoTou->transform(), {420, 140}), 64), "爆头")->text = "HEADSHOT";
  baoTou->SetShown(false);
  hud->BaoTou = baoTou;

  Entity* streak = Rect("LianShaObj", parent, {640, 120}, {0, 520});
  Picture(streak, "UI/streak_banner_gold", false);
  for (int i = 0; i < 8; ++i) {
    // The icons are 70 apart and centred on the banner: the first at -245, the last at -245 + 70 *
    // 7 = 245. Each is named by its index and appended in that order, so names and list positions
    // agree.
    Entity* icon = Rect(std::to_string(i).c_str(), streak->transform(), {64, 64}, {-245.0f + 70.0f * i, 0});
    Picture(icon, "UI/skull_red", false);
    icon->SetShown(false);
    hud->LianSha.emplace_back(icon);
  }
  streak->SetShown(false);
  hud->LianShaObj = streak;

  // Two red glows over the view, clear until a hit flashes them.
  for (const char* name : {"DamagePanel", "DamagePanel2"}) {
    const bool first = std::string(name) == "DamagePanel";
    Entity* flash = Stretched(name, parent);
    Image* overlay = Picture(flash, "UI/damage_flash_red", false);
    overlay->color = Color(1, 1, 1, 0);
    // The glow stretches over the view even while it is clear, so it must let presses through to
    // the buttons.
    overlay->takesPointer = false;
    auto* anim = flash->Add<PlayerDamageAnim>();
    anim->damage_Image = overlay;
    (first ? hud->DamagePanel : hud->DamagePanel2) = flash;
  }
}

// The off-screen arrows at the left and right edges, hidden until a bandit is out of view.
void BuildArrows(Transform* pool) {
  for (const char* name : {TestArrow::kLeftContainer, "RightArrow"}) {
    // The left name comes from `TestArrow` itself, so both places use the same one; here it
    // chooses the edge, x = -470 or 470.
    const bool left = std::string(name) == TestArrow::kLeftContainer;
    Entity* container = Rect(name, pool, {120, 120}, {left ? -470.0f : 470.0f, 0});
    // Hidden by a zero scale and not by SetShown, so the container and the arrow in it remain
    // shown entities and appear as soon as the scale is raised.
    container->transform()->SetLocalScale({0, 0, 0});
    Entity* arrow = Rect("Arrow", container->transform(), {90, 90});
    Picture(arrow, "UI/icon_arrow_red", false)->takesPointer = false;
    // The picture points right; turned a quarter it points up, the arrow's rest direction.
    arrow->transform()->SetLocalEulerAngles({0, 0, 90});
    arrow->Add<TestArrow>();
  }
}

// The enemy progress bar under the top bar: hidden, since nothing in the game fills it.
void BuildEnemyProgress(Transform* parent, UIManager* hud) {
  // At y = 790 and 24 high its top is 802, under the kill counter's lower edge at 815. Its left
  // end at -300 clears the vibration buttons, which end at -310.
  qm::Slider* bar = ProgressBar("EnemyProgress", parent, {600, 24}, {0, 790});
  bar->entity()->SetShown(false);
  hud->EnemyProgress = bar;
}

}  // namespace

UIManager* BuildBattleHud() {
  Entity* canvas = Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  canvas->Add<qm::SoundPlayer>()->clip = qm::Assets::LoadSoundClip("ComResources/Audio/Click");
  auto* hud = canvas->Add<UIManager>();
  Transform* c = canvas->transform();
  Entity* touch = Stretched("TouchPanel", c);
  // The clear image draws nothing; it gives the touch panel a surface for the pointer. It is made
  // before the crosshair and the buttons and is the canvas's first child.
  auto* catcher = touch->Add<Image>();
  catcher->color = Color(0, 0, 0, 0);
  hud->TouchPanel = touch;
  BuildCrosshair(c, hud);
  BuildTopBar(c, hud);
  BuildButtons(c, hud);
  BuildPopups(c, hud);
  BuildEnemyProgress(c, hud);
  BuildArrows(Stretched("ArrowPool", c)->transform());
  Entity* popups = Stretched("PopUpWindows", c);
  auto* popupCanvas = popups->Add<qm::Canvas>();
  // The popup layer has a draw order of its own, so its place over the HUD does not hang on the
  // order of the builders above.
  popupCanvas->ownDrawOrder = true;
  popupCanvas->drawOrder = 10;
  hud->ButtonClickSound = qm::Assets::LoadSoundClip("ComResources/Audio/Click");
  hud->JiShaClickSound = qm::Assets::LoadSoundClip("ComResources/Audio/Medal");
  return hud;
}

}  // namespace game
