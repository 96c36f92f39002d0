/*
 * Settles the reward at once while the stars appear in a chain. VictoryEntrance reads the two goal
 * flags from the game manager and lets ShowGoal add the diamonds; meanwhile the end of each pop
 * leads to SecondStar and then ThirdStar. Those read the flags again, so the flags must hold until
 * the third star starts. In the tutorial, TutorialVictory must set them before VictoryEntrance
 * runs.
 */
#include "battle/popups/SettleMentPanelStar.h"

#include "battle/UIManager.h"
#include "framework/GameManager.h"
#include "framework/SaveDataCom.h"
#include "platform/ui/UI.h"

namespace {
const qm::Color kGoalGold = qm::Color::FromBytes(228, 202, 3);
constexpr int kStarDiamonds = 4;
constexpr int kNoGoalDiamonds = 2;

// Dereferences Instance without a test, so callers check it first; ShowGoal relies on the check in
// VictoryEntrance.
GameManager& StarGame() { return *GameManager::Instance; }
}  // namespace

void SettleMentPanelStar::InitVariant() {
  if (LevelData) {
    if (ErXingText) ErXingText->text = "Headshot " + std::to_string(LevelData->ShotHeadCount) + " enemies";
    if (SanXingText) SanXingText->text = "Kill " + std::to_string(LevelData->LianShaCount) + " enemies in a row";
  }
  Show(GetButton, true);
  if (SaveDataCom::Instance().HaveComputeEnterGame) Show(ThreeTimeButton, true);
}

void SettleMentPanelStar::TutorialVictory() {
  if (ErXingText) ErXingText->text = "Insist on not dying once";
  if (SanXingText) SanXingText->text = "Kill all enemies two minute";
  ShowGraphic(DiamondImage.get(), false);
  ShowGraphic(DiamondCount.get(), false);
  Show(ThreeTimeButton, false);
  if (GameManager::Instance) StarGame().NumberTwoStar = StarGame().NumberThreeStar = true;
  if (GetButton) GetButton->transform()->SetLocalPosition({-4, -475, 0});
}

void SettleMentPanelStar::PlayStar() {
  if (audioSource && !SaveDataCom::Instance().MuteEffect) audioSource->PlayOnce(StarSound);
}

void SettleMentPanelStar::PopStar(qm::Image* star, std::function<void()> then) {
  // A missing star image still runs `then` at once, so the stars after it are not lost.
  if (!star) {
    if (then) then();
    return;
  }
  star->entity()->SetShown(true);
  PlayStar();
  auto pop = qm::TweenScale(star->transform(), 1.0f, 0.5f).Easing(qm::Ease::InOutElastic);
  if (then) pop.WhenDone(std::move(then));
  qm::TweenFade(star, 1.0f, 0.5f);
}

void SettleMentPanelStar::ShowGoal(bool met, qm::Text* caption, qm::Image* band, qm::Image* star) {
  if (met) {
    if (caption) caption->color = kGoalGold;
    // The payment happens here, before the star pops, so a second call for the same goal would pay
    // again. The tutorial turns the caption gold but adds neither diamonds nor a star.
    if (!InTutorialScene()) {
      StarGame().DiamondCount += kStarDiamonds;
      if (UIManager* hud = UIManager::GetInstance()) hud->StarCount += 1;
    }
    return;
  }
  ShowGraphic(band, false);
  ShowGraphic(star, false);
  if (caption) caption->color = qm::Color::white();
}

void SettleMentPanelStar::VictoryEntrance() {
  if (!GameManager::Instance) return;
  if (HuYiXing) {
    qm::TweenScale(HuYiXing->transform(), 1.0f, 0.3f).Easing(qm::Ease::InOutElastic);
    qm::TweenFade(HuYiXing.get(), 1.0f, 0.3f);
  }
  // The callback runs when the 0.5 s pop ends, so it tests a handle instead of trusting a raw
  // pointer to the panel.
  qm::Handle<SettleMentPanelStar> self(this);
  PopStar(YiXingStar.get(), [self] {
    if (self) self->SecondStar();
  });
  const bool two = StarGame().NumberTwoStar, three = StarGame().NumberThreeStar;
  ShowGoal(two, ErXingText.get(), HuErXing.get(), ErXingStar.get());
  ShowGoal(three, SanXingText.get(), HuSanXing.get(), SanXingStar.get());
  if (DiamondCount) DiamondCount->text = "x " + std::to_string(StarGame().DiamondCount);
  // Outside the tutorial, both goals met add 4 + 4 = 8 diamonds, one adds 4, and a win with
  // neither adds 2.
  if (two || three) return;
  if (!InTutorialScene()) StarGame().DiamondCount += kNoGoalDiamonds;
  if (DiamondCount) DiamondCount->text = "x 2";
}

void SettleMentPanelStar::SecondStar() {
  if (!GameManager::Instance || !StarGame().NumberTwoStar) {
    ThirdStar();
    return;
  }
  if (HuErXing) {
    HuErXing->entity()->SetShown(true);
    qm::TweenScaleX(HuErXing->transform(), 1, 0.4f).Easing(qm::Ease::OutSine);
  }
  qm::Handle<SettleMentPanelStar> self(this);
  PopStar(ErXingStar.get(), [self] {
    if (self) self->ThirdStar();
  });
}

// The third star takes the second band when the second goal was missed.
void SettleMentPanelStar::ThirdStar() {
  if (!GameManager::Instance || !StarGame().NumberThreeStar) return;
  // The third band starts at the middle star, so growing it without the second would leave a gap
  // in the line.
  const bool secondShown = HuErXing && HuErXing->entity()->shownSelf();
  qm::Image* band = secondShown ? HuSanXing.get() : HuErXing.get();
  if (band) {
    band->entity()->SetShown(true);
    qm::TweenScaleX(band->transform(), 1, secondShown ? 0.5f : 0.4f).Easing(qm::Ease::OutSine);
  }
  PopStar(SanXingStar.get(), nullptr);
}

void SettleMentPanelStar::FinalDefeatFace() {
  Show(homeButton, true);
  Show(restartButton, true);
  ShowGraphic(FailText.get(), true);
  ShowGraphic(CurrentScoreText.get(), true);
}
