// Templates of the battle's popups: the result screen in its plain and its star variant,
// the pause dialog, the endless break and the home-or-continue dialog; the battle's panel
// lists.
#include "scenes/BattlePanels.h"

#include <string>

#include "battle/EndlessPanel.h"
#include "battle/MinLevelPanel.h"
#include "battle/PausePanel.h"
#include "battle/SettleMentPanel.h"
#include "battle/SettleMentPanelStar.h"
#include "merge/PopupCalls.h"
#include "scenes/FrameworkTemplates.h"
#include "scenes/MergePanels.h"
#include "scenes/PopupBuild.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

// Registration and loading both use this constant. The star screen needs a path of its own because
// the plain one already holds the `SettleMentPanel` kind.
const std::string kStarResult = "Panels/Star/SettleMentPanel";
const Vec2 kResultSize{920, 1300};

// Returns the entity it was given, so a widget can be built, hidden and stored in a field in one
// expression.
Entity* Hidden(Entity* e) {
  e->SetActive(false);
  return e;
}

// The defeat content: the revive offer with its countdown digit and bar, and the final
// defeat's place.
void BuildDefeat(Transform* c, SettleMentBase* panel) {
  // This content starts active while the victory content starts hidden, so a fresh result screen
  // shows the revive offer until its panel decides otherwise.
  Entity* common = Rect("CommonCon", c, {900, 900}, {0, -60});
  panel->CommonCon = common;
  Transform* t = common->transform();
  Entity* headline = Rect("HeadLine", t, {700, 80}, {0, 330});
  BoldLabel(headline, 54, kPopupTitle)->text = "Revive?";
  panel->HeadLine = headline;
  Entity* digitBack = Rect("Clock", t, {260, 260}, {0, 120});
  Picture(digitBack, "UI/dial_halo", false);
  // The digit "3" and the full bar further down are the countdown's starting look; nothing here
  // makes them run.
  panel->DaoJiShiText = BoldLabel(Rect("DaoJiShiText", digitBack->transform(), {260, 260}), 150);
  panel->DaoJiShiText->text = "3";
  Entity* bar = Rect("countDownSlider", t, {600, 36}, {0, -60});
  Picture(Stretched("Background", bar->transform()), "UI/slider_track", false);
  Entity* fill = Stretched("Fill", bar->transform());
  Picture(fill, "UI/slider_fill", false);
  auto* slider = bar->AddComponent<qm::Slider>();
  // The slider is only a read-out of the time left, so the player must not be able to drag it.
  slider->interactable = false;
  slider->fillRect = fill->uiTransform();
  slider->SetValue(1);
  panel->countDownSlider = slider;
  panel->movieButton = VideoButton("movieButton", t, {460, 140}, {0, -220}, "Revive");
  Entity* movie = Rect("Movie", t, {90, 90}, {-300, -220});
  Picture(movie, "Icon/Play", false);
  panel->Movie = movie;
  // Starts hidden in the row at y = -370. The plain screen's merge hint and the star screen's fail
  // text use the same row, so showing one of them together with this button makes them overlap.
  panel->SKIP = Hidden(TextButton("SKIP", t, "UI/btn_grey", {240, 90}, {0, -370}, "Skip", 36));
}

// The victory content: its title, the level, the reward and the ways to take it.
void BuildVictory(Transform* c, SettleMentBase* panel, float titleScale) {
  // Must be filled even though it starts hidden: both result builders later reach through
  // `panel->Vectory` to add their own widgets to it.
  Entity* victory = Hidden(Rect("Vectory", c, {900, 1000}, {0, -60}));
  panel->Vectory = victory;
  Transform* t = victory->transform();
  Entity* bg = Rect("VectoryBg", t, {760, 220}, {0, 380});
  Picture(bg, "UI/victory_banner_gold", false);
  // With a `titleScale` of 0 the banner and the title start shrunk to nothing and stay unseen
  // until something scales them up; with 1 they have full size from the start.
  bg->transform()->SetLocalScale({titleScale, titleScale, titleScale});
  panel->VectoryBg = bg;
  Entity* title = Rect("VectoryWenZi", t, {600, 120}, {0, 390});
  BoldLabel(title, 90, kPopupTitle)->text = "VICTORY";
  title->transform()->SetLocalScale({titleScale, titleScale, titleScale});
  panel->VectoryWenZi = title;
  Entity* reward = Rect("Reward", t, {400, 120}, {0, -80});
  panel->DiamondImage = Picture(Rect("DiamondImage", reward->transform(), {110, 110}, {-80, 0}), "UI/diamond", false);
  panel->DiamondCount = BoldLabel(Rect("DiamondCount", reward->transform(), {200, 90}, {70, 0}), 64);
  panel->ThreeTimeButton = VideoButton("ThreeTimeButton", t, {460, 140}, {0, -250}, "Double");
  panel->GetButton = TextButton("GetButton", t, "UI/btn_orange", {340, 120}, {0, -410}, "Collect");
}

// Title, level number, both contents and the buttons outside them.
template <class Panel>
Panel* BuildResultFrame(PopupFrame& frame, float titleScale) {
  // The panel component is added before the contents because the builders store their widgets in
  // it. `Panel` must derive from `SettleMentBase`, the type both content builders take.
  Transform* c = frame.content;
  auto* panel = frame.root->AddComponent<Panel>();
  panel->TryAgaainnText = PopupTitle(c, kResultSize, "TRY AGAIN");
  panel->CurrentScoreText = BoldLabel(Rect("CurrentScoreText", c, {300, 70}, {0, 470}), 50, kPopupText);
  panel->MaxScoreText = Label(Rect("MaxScoreText", c, {300, 50}, {0, 420}), 34, kPopupText);
  BuildDefeat(c, panel);
  BuildVictory(c, panel, titleScale);
  panel->homeButton = Hidden(TextButton("homeButton", c, "UI/btn_blue", {300, 110}, {-190, -560}, "Home"));
  panel->restartButton = Hidden(TextButton("restartButton", c, "UI/btn_orange", {300, 110}, {190, -560}, "Retry"));
  // Next stands in the middle, from x = -150 to 150, while Home ends at -40 and Retry begins at
  // 40. It would cover part of both, so it is not meant to be shown beside them.
  panel->NextLevel = Hidden(TextButton("NextLevel", c, "UI/btn_orange", {300, 110}, {0, -560}, "Next"));
  return panel;
}

// Adds to the common frame what only the plain screen has: the merge hint, a separate final defeat
// face, the level on the victory side and a second collect button. The scale of 0 leaves the
// victory title collapsed at first.
Entity* BuildPlainResult(Transform* parent) {
  PopupFrame frame = MakePopup("SettleMentPanel", parent, kResultSize, false);
  auto* panel = BuildResultFrame<SettleMentPanel>(frame, 0);
  Transform* common = panel->CommonCon->transform();
  Entity* meger = Rect("MegerText", common, {760, 60}, {0, -370});
  Label(meger, 32, kPopupText)->text = "Merge stronger guns to win";
  panel->MegerText = meger;
  // The final defeat face lies inside `CommonCon`, over the revive offer: its title spans y = 135
  // to 225, while the clock spans -10 to 250. The offer's widgets have to be hidden when this face
  // is shown.
  Entity* fail = Hidden(Rect("Fail", common, {900, 700}));
  Transform* f = fail->transform();
  BoldLabel(Rect("Title", f, {700, 90}, {0, 180}), 70, kPopupTitle)->text = "FAILED";
  panel->FailLevelText = BoldLabel(Rect("FailLevelText", f, {500, 70}, {0, 60}), 48, kPopupText);
  panel->FailHomeButton = TextButton("FailHomeButton", f, "UI/btn_blue", {300, 120}, {-180, -200}, "Home");
  panel->ChangeAgain = TextButton("ChangeAgain", f, "UI/btn_orange", {300, 120}, {180, -200}, "Retry");
  panel->Fail = fail;
  Transform* v = panel->Vectory->transform();
  panel->VLevelText = BoldLabel(Rect("VLevelText", v, {500, 70}, {0, 240}), 48, kPopupText);
  // Has the same place, size and text as `GetButton`, so just one of the two should be active at a
  // time.
  panel->GetButton1 = Hidden(TextButton("GetButton1", v, "UI/btn_orange", {340, 120}, {0, -410}, "Collect"));
  panel->DiamondCount->text = "x1";
  return frame.root;
}

// One star goal: its band (scaled flat in x until awarded) and star (scaled and faded out).
void StarSlot(Transform* parent, const char* band, const char* star, float x, qm::Handle<Image>& bandOut,
              qm::Handle<Image>& starOut) {
  // The outputs are references to handles because each goal has its own named fields in the panel,
  // not a list. The band stays active and is unseen only through its clear colour and its zero
  // width, so an award has to restore both.
  Entity* b = Rect(band, parent, {220, 60}, {x, 0});
  Image* bandImage = Picture(b, "UI/star_band_gold", false);
  bandImage->color = Color(1, 1, 1, 0);
  b->transform()->SetLocalScale({0, 1, 1});
  bandOut = bandImage;
  Entity* s = Rect(star, parent, {150, 150}, {x, 30});
  Image* starImage = Picture(s, "Icon/Star_yellow", false);
  starImage->color = Color(1, 1, 1, 0);
  s->transform()->SetLocalScale({0, 0, 0});
  // The star is put away in three ways: clear, scaled to nothing and inactive. All three must be
  // undone before it can be seen.
  s->SetActive(false);
  starOut = starImage;
}

// Builds on the same frame as the plain screen and under the same root name, but with the star
// goals in the victory content and the banner and title at full size.
Entity* BuildStarResult(Transform* parent) {
  PopupFrame frame = MakePopup("SettleMentPanel", parent, kResultSize, false);
  auto* panel = BuildResultFrame<SettleMentPanelStar>(frame, 1);
  Transform* v = panel->Vectory->transform();
  Entity* stars = Rect("Stars", v, {900, 200}, {0, 180});
  Transform* s = stars->transform();
  // The slots are 250 apart and the bands 220 wide, which leaves 30 between neighbours. The order
  // runs from the first star on the left to the third on the right.
  StarSlot(s, "HuYiXing", "YiXingStar", -250, panel->HuYiXing, panel->YiXingStar);
  StarSlot(s, "HuErXing", "ErXingStar", 0, panel->HuErXing, panel->ErXingStar);
  StarSlot(s, "HuSanXing", "SanXingStar", 250, panel->HuSanXing, panel->SanXingStar);
  // The second and third goals get a line of text; the first has none.
  panel->ErXingText = Label(Rect("ErXingText", v, {760, 50}, {0, 50}), 34);
  panel->ErXingText->text = "Headshot enemies";
  panel->SanXingText = Label(Rect("SanXingText", v, {760, 50}, {0, 0}), 34);
  panel->SanXingText->text = "Kill enemies in a row";
  panel->FailText = BoldLabel(Rect("FailText", panel->CommonCon->transform(), {700, 80}, {0, -370}), 50, kPopupTitle);
  panel->FailText->text = "FAILED";
  // The field holds the text component, so hiding goes through its entity.
  panel->FailText->entity()->SetActive(false);
  panel->ThreeTimeButton->SetActive(false);  // shown once the merge tutorial is done
  // The scene's own binding of the retry on the final defeat face.
  popup::OnPress<SettleMentBase>(panel->restartButton, panel, &SettleMentBase::Restart);
  panel->audioSource = frame.root->AddComponent<qm::AudioSource>();
  panel->StarSound = qm::Assets::LoadAudioClip("ComResources/Audio/Star");
  return frame.root;
}

// A small dialog of `title` with a home and a continue button bound to the panel's fields.
template <class Panel>
Panel* TwoButtonDialog(Transform* parent, const char* title, const char* home, qm::Handle<Entity> Panel::*homeField,
                       const char* resume, qm::Handle<Entity> Panel::*resumeField) {
  // The member pointers tell the compiler which `Panel` is meant. Both fields must be declared in
  // the panel class itself: a pointer to an inherited field has the base class's type, and the
  // base would be deduced in its place.
  const Vec2 size{820, 700};
  // The root is named after the panel's own `kKind`, so each class passed here must define it.
  PopupFrame frame = MakePopup(ToString(Panel::kKind).c_str(), parent, size, false);
  PopupTitle(frame.content, size, title);
  auto* panel = frame.root->AddComponent<Panel>();
  // Writing through the member pointer lets each panel keep its own field names, such as
  // `homeButton` in one and `btn_home` in another.
  panel->*homeField = TextButton(home, frame.content, "UI/btn_blue", {300, 120}, {-180, -200}, "Home");
  panel->*resumeField = TextButton(resume, frame.content, "UI/btn_green", {300, 120}, {180, -200}, "Continue");
  return panel;
}

Entity* BuildPausePanel(Transform* parent) {
  auto* panel = TwoButtonDialog(parent, "PAUSED", "homeButton", &PausePanel::homeButton, "continueButton",
                                &PausePanel::continueButton);
  // The level line starts without text and fills the space between the title and the buttons; the
  // other two dialogs leave that space empty.
  panel->CurrentLevel = BoldLabel(Rect("CurrentLevel", panel->content(), {600, 90}, {0, 60}), 64, kPopupText);
  return panel->entity();
}

Entity* BuildEndlessPanel(Transform* parent) {
  return TwoButtonDialog(parent, "BREAK", "homeButton", &EndlessPanel::homeButton, "continueButton",
                         &EndlessPanel::continueButton)
      ->entity();
}

Entity* BuildMinLevelPanel(Transform* parent) {
  return TwoButtonDialog(parent, "LEAVE?", "btn_home", &MinLevelPanel::btn_home, "btn_continue",
                         &MinLevelPanel::btn_continue)
      ->entity();
}

}  // namespace

// Hands over the builder functions without calling them here. This has to run before
// BattlePanelList, which loads the same panels by name.
void RegisterBattlePopups() {
  RegisterPopup(ComPanelType::SettleMentPanel, BuildPlainResult);
  qm::Assets::RegisterPrefab(kStarResult, BuildStarResult);
  RegisterPopup(ComPanelType::PausePanel, BuildPausePanel);
  RegisterPopup(ComPanelType::EndlessPanel, BuildEndlessPanel);
  RegisterPopup(ComPanelType::MinLevelPanel, BuildMinLevelPanel);
}

std::vector<qm::Prefab> BattlePanelList(bool starResult) {
  std::vector<qm::Prefab> list = {qm::Assets::LoadPrefab(kTipsPanelTemplate), qm::Assets::LoadPrefab(kJuHuaPanelTemplate)};
  // Exactly one result screen goes into the list: the star variant by its own path, or the plain
  // one by the panel folder and its kind's name.
  list.push_back(qm::Assets::LoadPrefab(starResult ? kStarResult : kPanelFolder + ToString(ComPanelType::SettleMentPanel)));
  for (ComPanelType kind : {ComPanelType::PausePanel, ComPanelType::EndlessPanel, ComPanelType::MinLevelPanel})
    list.push_back(qm::Assets::LoadPrefab(kPanelFolder + ToString(kind)));
  return list;
}

}  // namespace game
