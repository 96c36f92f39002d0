// Template of the battle's result screen in its plain and its star variant: the revive
// offer, the victory with its reward, the final defeat, and the star variant's goals.
#include "battle/popups/Popups.h"

#include <string>

#include "battle/popups/SettleMentPanel.h"
#include "battle/popups/SettleMentPanelStar.h"
#include "framework/popups/CnText.h"
#include "framework/popups/RegisterPopup.h"
#include "merge/PopupCalls.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Image;
using qm::Text;
using qm::Transform;
using qm::Vec2;

const Vec2 kResultSize{920, 1300};

// The defeat content: the revive offer with its countdown digit and bar, and the final
// defeat's place.
void BuildDefeat(Transform* c, SettleMentBase* panel) {
  Entity* common = Rect("CommonCon", c, {900, 900}, {0, -60});
  panel->CommonCon = common;
  Transform* t = common->transform();
  Entity* headline = Rect("HeadLine", t, {700, 80}, {0, 330});
  Cn(BoldLabel(headline, 54, kPopupTitle), "复活？")->text = "Revive?";
  panel->HeadLine = headline;
  Entity* digitBack = Rect("Clock", t, {260, 260}, {0, 120});
  Picture(digitBack, "UI/dial_halo", false);
  panel->DaoJiShiText = BoldLabel(Rect("DaoJiShiText", digitBack->transform(), {260, 260}), 150);
  panel->DaoJiShiText->text = "3";
  qm::Slider* slider = ProgressBar("countDownSlider", t, {600, 36}, {0, -60});
  slider->SetValue(1);
  panel->countDownSlider = slider;
  panel->movieButton = CnVideoButton("movieButton", t, {460, 140}, {0, -220}, "Revive", "复活");
  panel->Movie = panel->movieButton->transform()->Find("Play")->entity();  // the button's video mark
  panel->SKIP = Hidden(CnButton("SKIP", t, "UI/btn_grey", {240, 90}, {0, -370}, "Skip", "跳过", 36));
}

// The victory content: its title, the level, the reward and the ways to take it.
void BuildVictory(Transform* c, SettleMentBase* panel, float titleScale) {
  Entity* victory = Hidden(Rect("Vectory", c, {900, 1000}, {0, -60}));
  panel->Vectory = victory;
  Transform* t = victory->transform();
  Entity* bg = Rect("VectoryBg", t, {760, 220}, {0, 380});
  Picture(bg, "UI/victory_banner_gold", false);
  bg->transform()->SetLocalScale({titleScale, titleScale, titleScale});
  panel->VectoryBg = bg;
  Entity* title = Rect("VectoryWenZi", t, {600, 120}, {0, 390});
  Cn(BoldLabel(title, 90, kPopupTitle), "胜利")->text = "VICTORY";
  title->transform()->SetLocalScale({titleScale, titleScale, titleScale});
  panel->VectoryWenZi = title;
  Entity* reward = Rect("Reward", t, {400, 120}, {0, -80});
  panel->DiamondImage = Picture(Rect("DiamondImage", reward->transform(), {110, 110}, {-80, 0}), "UI/diamond", false);
  panel->DiamondCount = BoldLabel(Rect("DiamondCount", reward->transform(), {200, 90}, {70, 0}), 64);
  // The endless result writes its own label on this button.
  panel->ThreeTimeButton = VideoButton("ThreeTimeButton", t, {460, 140}, {0, -250}, InRunLanguage("Double", "双倍"));
  panel->GetButton = CnButton("GetButton", t, "UI/btn_orange", {340, 120}, {0, -410}, "Collect", "领取");
}

// Title, level number, both contents and the buttons outside them.
template <class Panel>
Panel* BuildResultFrame(PopupFrame& frame, float titleScale) {
  Transform* c = frame.content;
  auto* panel = frame.root->Add<Panel>();
  panel->TryAgaainnText = PopupTitle(c, kResultSize, "TRY AGAIN");
  // The level number under the title shows on the star screen's final defeat only: the
  // other faces carry the level in their own labels.
  panel->CurrentScoreText = BoldLabel(Rect("CurrentScoreText", c, {300, 70}, {0, 470}), 50, kPopupText);
  panel->CurrentScoreText->entity()->SetShown(false);
  panel->MaxScoreText = Label(Rect("MaxScoreText", c, {300, 50}, {0, 420}), 34, kPopupText);
  BuildDefeat(c, panel);
  BuildVictory(c, panel, titleScale);
  panel->homeButton = Hidden(CnButton("homeButton", c, "UI/btn_blue", {300, 110}, {-190, -560}, "Home", "主页"));
  panel->restartButton = Hidden(CnButton("restartButton", c, "UI/btn_orange", {300, 110}, {190, -560}, "Retry", "重试"));
  panel->NextLevel = Hidden(CnButton("NextLevel", c, "UI/btn_orange", {300, 110}, {0, -560}, "Next", "下一关"));
  return panel;
}

Entity* BuildPlainResult(Transform* parent) {
  PopupFrame frame = MakePopup("SettleMentPanel", parent, kResultSize, false);
  auto* panel = BuildResultFrame<SettleMentPanel>(frame, 0);
  Transform* common = panel->CommonCon->transform();
  Entity* meger = Rect("MegerText", common, {760, 60}, {0, -370});
  Cn(Label(meger, 32, kPopupText), "合成更强的枪，赢下战斗")->text = "Merge stronger guns to win";
  panel->MegerText = meger;
  // The final defeat lies over the revive offer and its spent countdown.
  Entity* fail = Hidden(Rect("Fail", common, {900, 900}));
  Picture(fail, "UI/popup_panel_blue", true)->type = Image::Type::Sliced;
  Transform* f = fail->transform();
  CnBold("Title", f, {700, 90}, {0, 180}, 70, "FAILED", "失败", kPopupTitle);
  panel->FailLevelText = BoldLabel(Rect("FailLevelText", f, {500, 70}, {0, 60}), 48, kPopupText);
  panel->FailHomeButton = CnButton("FailHomeButton", f, "UI/btn_blue", {300, 120}, {-180, -200}, "Home", "主页");
  panel->ChangeAgain = CnButton("ChangeAgain", f, "UI/btn_orange", {300, 120}, {180, -200}, "Retry", "重试");
  panel->Fail = fail;
  Transform* v = panel->Vectory->transform();
  panel->VLevelText = BoldLabel(Rect("VLevelText", v, {500, 70}, {0, 240}), 48, kPopupText);
  panel->GetButton1 = Hidden(CnButton("GetButton1", v, "UI/btn_orange", {340, 120}, {0, -410}, "Collect", "领取"));
  panel->DiamondCount->text = "x1";
  return frame.root;
}

constexpr float kStarX[] = {-250, 0, 250};
constexpr float kStarLineY = -70;  // the line of stars earned, under the stars

// A part of the line of stars earned, scaled flat until awarded; the first one also fades in.
Image* StarBand(Transform* parent, const char* name, Vec2 size, Vec2 at, Vec2 pivot, bool fadesIn) {
  Entity* b = Rect(name, parent, size, at);
  b->uiTransform()->SetPivot(pivot);
  Image* image = Picture(b, "UI/slider_fill", false);  // the line is a bar that fills
  if (fadesIn) image->color = Color(1, 1, 1, 0);
  b->transform()->SetLocalScale({0, 1, 1});
  return image;
}

// A star of a goal, scaled and faded out until awarded.
Image* StarImage(Transform* parent, const char* name, float x) {
  Entity* s = Rect(name, parent, {150, 150}, {x, 30});
  Image* starImage = Picture(s, "Icon/Star_yellow", false);
  starImage->color = Color(1, 1, 1, 0);
  s->transform()->SetLocalScale({0, 0, 0});
  s->SetShown(false);
  return starImage;
}

// The three stars over a line that fills as they are earned: its start under the first
// star, then one band for each further star earned.
void StarRow(Transform* parent, SettleMentPanelStar* panel) {
  const float span = kStarX[1] - kStarX[0];
  Picture(Rect("Line", parent, {kStarX[2] - kStarX[0], 16}, {0, kStarLineY}), "UI/slider_track", false);
  panel->HuYiXing = StarBand(parent, "HuYiXing", {70, 16}, {kStarX[0], kStarLineY}, {0.5f, 0.5f}, true);
  panel->HuErXing = StarBand(parent, "HuErXing", {span, 16}, {kStarX[0], kStarLineY}, {0, 0.5f}, false);
  panel->HuSanXing = StarBand(parent, "HuSanXing", {span, 16}, {kStarX[1], kStarLineY}, {0, 0.5f}, false);
  panel->YiXingStar = StarImage(parent, "YiXingStar", kStarX[0]);
  panel->ErXingStar = StarImage(parent, "ErXingStar", kStarX[1]);
  panel->SanXingStar = StarImage(parent, "SanXingStar", kStarX[2]);
}

Entity* BuildStarResult(Transform* parent) {
  PopupFrame frame = MakePopup("SettleMentPanel", parent, kResultSize, false);
  auto* panel = BuildResultFrame<SettleMentPanelStar>(frame, 1);
  Transform* v = panel->Vectory->transform();
  Entity* stars = Rect("Stars", v, {900, 200}, {0, 180});
  StarRow(stars->transform(), panel);
  panel->ErXingText = Label(Rect("ErXingText", v, {760, 50}, {0, 50}), 34);
  panel->ErXingText->text = "Headshot enemies";
  panel->SanXingText = Label(Rect("SanXingText", v, {760, 50}, {0, 0}), 34);
  panel->SanXingText->text = "Kill enemies in a row";
  panel->FailText = CnBold("FailText", panel->CommonCon->transform(), {700, 80}, {0, -370}, 50, "FAILED", "失败",
                           kPopupTitle);
  panel->FailText->entity()->SetShown(false);
  panel->ThreeTimeButton->SetShown(false);  // shown once the merge tutorial is done
  // The scene's own binding of the retry on the final defeat face.
  popup::OnPress<SettleMentBase>(panel->restartButton, panel, &SettleMentBase::Restart);
  panel->audioSource = frame.root->Add<qm::SoundPlayer>();
  panel->StarSound = qm::Assets::LoadSoundClip("ComResources/Audio/Star");
  return frame.root;
}

}  // namespace

void RegisterSettleMentPopup() {
  RegisterPopup(ComPanelType::SettleMentPanel, BuildPlainResult);
  qm::Assets::RegisterTemplate(kStarResultTemplate, BuildStarResult);
}

}  // namespace game
